// What every opponent's frames share: clips of key poses drawn on their canvases, the boxes of the clip tables for
// the contact sheets, and the faces (the portraits and the two super faces).
#pragma once

#include "Body.hpp"
#include "Sheet.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bake::opponents {

// Boxes in the fighter's space: x the centre, y the bottom (up negative), then the size.
inline Box body(double x, double y, double w, double h) { return {x, y, w, h, false}; }
inline Box attack(double x, double y, double w, double h) { return {x, y, w, h, true}; }

// The common canvas: 720 by 340 with the fighter's feet at (360, 310).
constexpr int kCanvasW = 720, kCanvasH = 340;
constexpr Pt kFeet{360, 310};

// A clip: its prefix, where the fighter's origin (his feet) stands on its canvas, one pose per picture, the boxes
// of each picture, and the canvas's size.
template <class P>
struct Clip {
  std::string prefix;
  Pt origin = kFeet;
  std::vector<P> poses;
  std::vector<std::vector<Box>> boxes;
  int w = kCanvasW, h = kCanvasH;
};

// The rig's pose inside a fighter's own pose row, or the pose itself.
inline Pose& bodyOf(Pose& p) { return p; }
template <class P>
Pose& bodyOf(P& p) {
  return p.body;
}

// `p` turned over by `spin` degrees and carried by `lift`, wearing `face`.
template <class P>
P turned(P p, double spin, Pt lift, const std::string& face) {
  Pose& b = bodyOf(p);
  b.spin = spin;
  b.lift = lift;
  b.face = face;
  return p;
}

// Down: flat on the back, not head-down; no lean, legs straight out, and the near hand across the chest, clear of
// the floor that the body turned over lies on.
template <class P>
P flatOnBack(P p) {
  Pose& b = bodyOf(p);
  b.lean = 6;
  b.head = 10;
  b.nearLeg = {{-3, -4}, 10};
  b.farLeg = {{3, -6}, 20};
  b.nearArm.wrist = b.hip + Pt{8, b.hip.y * 0.45};
  b.nearArm.angle = 90;
  return p;
}

// The launch, the same seven pictures for every fighter: thrown up from `hurt`, over onto his back through the
// six places of `carried`, out cold in the last.
template <class P>
std::vector<P> launched(const P& hurt, const std::array<Pt, 6>& carried) {
  static constexpr double spins[] = {-20, -45, -70, -90, -100, -95};
  std::vector<P> out{hurt};
  for (std::size_t i = 0; i < 6; ++i) out.push_back(turned(hurt, spins[i], carried[i], i == 5 ? "ko" : "hurt"));
  return out;
}
// Its boxes: he rises, turns over and comes down flat.
const std::vector<std::vector<Box>>& launchBoxes();

// The part of a canvas a contact sheet shows, from the fighter's origin; empty for all of it.
struct Shown {
  double dx = 0, dy = 0, w = 0, h = 0;
};

// Draws every picture of the clips with `draw(figure, pose, origin)`, paints it through the rig and records its
// boxes on the canvas.
template <class P, class Draw>
void drawClips(std::vector<Sprite>& out, Boxes& boxes, const std::vector<Clip<P>>& clips, const Art& art, Shown shown,
               Draw draw) {
  for (const auto& clip : clips)
    for (std::size_t i = 0; i < clip.poses.size(); ++i) {
      auto c = std::make_shared<Canvas>(clip.w, clip.h, 0, 0, true);
      Figure f(*c, art);
      draw(f, clip.poses[i], clip.origin);
      f.paint();
      const std::string name = numbered(clip.prefix, int(i));
      const Pt o = clip.origin;
      if (i < clip.boxes.size())
        for (auto b : clip.boxes[i]) boxes[name].push_back({o.x + b.x - b.w / 2, o.y + b.y - b.h, b.w, b.h, b.attack});
      View view;
      if (shown.w > 0) view = {o.x + shown.dx, o.y + shown.dy, shown.w, shown.h};
      out.push_back({name, c, view});
    }
}

// A picture of `w` by `h` drawn by `draw` and painted through the rig.
std::shared_ptr<Canvas> picture(int w, int h, const Art& art, const std::function<void(Figure&)>& draw);

// The super faces, "super_face_00" in Spanish and "super_face_01" in English: the shouting head drawn by `head`
// over a burst centred at `burstX`, and the Super's word lettered at (`x`, 44) in `size[lang]`.
struct SuperFace {
  std::function<void(Figure&)> head;
  std::array<std::string, 2> words;
  std::array<double, 2> size{15, 15};
  double burstX = 54, x = 124;
};
// Adds "cara_ok" and "cara_ko" (128 by 128, drawn by `portrait(figure, beaten)`) and the two super faces.
void addFaces(std::vector<Sprite>& out, const Art& art, const std::function<void(Figure&, bool)>& portrait,
              const SuperFace& super);

}  // namespace bake::opponents
