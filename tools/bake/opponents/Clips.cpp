/*
 * Builds the pieces shared by all opponents that need no pose type: the launch's box table, and
 * the portraits and super faces, painted one canvas each and appended to the caller's sprites.
 */
#include "Clips.hpp"

namespace bake::opponents {

// Row i goes with picture i of `launched`, the hurt pose and then its six turned copies, so a
// picture added there needs a row here.
const std::vector<std::vector<Box>>& launchBoxes() {
  static const std::vector<std::vector<Box>> boxes = {
      {body(0, 0, 31, 100)},  {body(0, 0, 40, 100)},   {body(0, 0, 50, 90)}, {body(0, 0, 50, 90)},
      {body(0, -10, 70, 80)}, {body(0, -20, 100, 60)}, {body(0, 0, 100, 60)}};
  return boxes;
}

std::shared_ptr<Canvas> picture(int w, int h, const Art& art, const std::function<void(Figure&)>& draw) {
  auto c = std::make_shared<Canvas>(w, h, 0, 0, true);
  Figure f(*c, art);
  draw(f);
  f.paint();
  return c;
}

void addFaces(std::vector<Sprite>& out, const Art& art, const std::function<void(Figure&, bool)>& portrait,
              const SuperFace& super) {
  out.push_back({"cara_ok", picture(128, 128, art, [&](Figure& f) { portrait(f, false); })});
  out.push_back({"cara_ko", picture(128, 128, art, [&](Figure& f) { portrait(f, true); })});
  for (int lang = 0; lang < 2; ++lang) {
    auto c = picture(176, 80, art, [&](Figure& f) {
      f.part(star(super.burstX, 40, 40, 26, 14), "burst", 3);
      super.head(f);
    });
    // The word goes on after `picture` has painted the figure, so it lies over the burst and head.
    lettering(*c, art.materials, super.words[std::size_t(lang)], super.x, 44, super.size[std::size_t(lang)], -8);
    out.push_back({numbered("super_face_", lang), c});
  }
}

}  // namespace bake::opponents
