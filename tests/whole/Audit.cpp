/*
 * Walks a display tree and reports, as lines of text, what it lacks and where its letters collide,
 * and, as rectangles, what can be pressed. The searches are recursive helpers that append to a
 * caller's vector, with thin public functions to start them. The collision check works in two
 * passes: collectDrawn flattens the tree into text fields and covering pictures numbered in
 * drawing order, then touchingLetters compares letter boxes within each field and between fields.
 * All boxes are brought to stage units first, so fields under different scales can be compared.
 */
#include "whole/Audit.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "engine/Utf8.hpp"

namespace brodek::whole {

namespace {

// Where an object sits, by the names of its ancestors.
std::string pathOf(const engine::DisplayObject& obj) {
  // Names are gathered from the parent up to the root and then written in reverse, giving paths
  // such as game/box/blank. Unnamed ancestors are left out, and an unnamed object itself shows as
  // a question mark.
  std::vector<const std::string*> names;
  for (const engine::DisplayObject* o = obj.parent(); o; o = o->parent()) {
    if (!o->name().empty()) names.push_back(&o->name());
  }
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path.append(**it).append("/");
  return path.append(obj.name().empty() ? "?" : obj.name());
}

void audit(const engine::DisplayObject& obj, const engine::FontLibrary& fonts, std::vector<std::string>& out) {
  if (const auto* clip = dynamic_cast<const engine::Clip*>(&obj)) {
    if (clip->numFrames() == 0) out.push_back(pathOf(obj).append(": no frames"));
    for (int i = 0; i < clip->numFrames(); ++i) {
      if (!clip->frameTexture(i)) {
        std::string fault = pathOf(obj);
        fault.append(": frame ").append(std::to_string(i)).append(" of ").append(std::to_string(clip->numFrames()));
        out.push_back(fault.append(" has no picture"));
        // The first frame without a picture is enough; a clip gives at most one such line.
        break;
      }
    }
  } else if (const auto* image = dynamic_cast<const engine::Image*>(&obj)) {
    if (!image->texture()) out.push_back(pathOf(obj).append(": no picture"));
  } else if (const auto* field = dynamic_cast<const engine::TextField*>(&obj)) {
    std::string shown;
    // The laid-out lines are what is checked against the font, while the message below quotes the
    // field's own text.
    for (const std::string& line : field->layout().lines) shown += line;
    if (std::string lacking = lettersMissing(fonts, field->format().font, shown); !lacking.empty()) {
      std::string fault = pathOf(obj);
      fault.append(" \"").append(field->text()).append("\": ").append(lacking);
      out.push_back(std::move(fault));
    }
  }
  // Not part of the chain above, so an object that was already judged as one of those kinds still
  // has its children visited if it is also a container.
  if (const auto* box = dynamic_cast<const engine::Container*>(&obj)) {
    for (const auto& child : box->children()) audit(*child, fonts, out);
  }
}

void collectPressable(const engine::DisplayObject& obj, bool heard, engine::Point stage,
                      std::vector<engine::Rect>& out) {
  // A hidden or untouchable object cuts off everything below it, even children with listeners of
  // their own.
  if (!obj.visible || !obj.touchable) return;
  // Passed down by value: a listener on an ancestor counts for the whole branch below it but not
  // for its siblings.
  heard = heard || obj.hasEventListener(engine::events::Touch);
  const auto* box = dynamic_cast<const engine::Container*>(&obj);
  if (!box) {
    engine::Rect r = obj.bounds(nullptr);
    // Partly visible boxes are kept and returned whole, not clipped to the stage. A box that only
    // meets the edge is left out.
    if (heard && r.width > 0 && r.height > 0 && r.x < stage.x && r.y < stage.y && r.x + r.width > 0 &&
        r.y + r.height > 0) {
      out.push_back(r);
    }
    return;
  }
  for (const auto& child : box->children()) collectPressable(*child, heard, stage, out);
}

// ---- letters that touch

constexpr float kStageWidth = 768, kStageHeight = 448;
constexpr float kAir = 2;        // the least room between letters that are not neighbours on a line, in stage pixels
constexpr unsigned kInked = 64;  // a rasterised pixel this covered is ink; fainter ones are the edges' blur
constexpr float kShownAlpha = 0.05f;  // anything fainter is not seen

// One character can yield several of these, all with the same line and id, since an accent has a
// box apart from its letter.
struct Letter {
  engine::Rect box;  // inked, in stage units
  int line = 0;
  char32_t id = 0;
};

struct ShownField {
  const engine::TextField* field;
  std::vector<Letter> letters;
  engine::Rect ink;   // of all its letters
  std::size_t order;  // in drawing order, among everything drawn
};

// The parent is kept so that a field's own frame can be told from another widget's picture.
struct Cover {
  engine::Rect box;
  std::size_t order;
  const engine::Container* parent;
};

// The inked boxes of a typeface's letter drawn at a pixel size, from its pen position and baseline, in pixels: one
// for each band of rows with ink, so that an accent or a dot has a box of its own over the letter's.
const std::vector<engine::Rect>& vectorInk(const engine::VectorFace& face, char32_t id, float pixelSize) {
  // Kept across calls because the same letters are measured again on each look at a screen. Map
  // entries do not move when others are added, so the returned reference survives later
  // insertions.
  static std::map<std::tuple<const engine::VectorFace*, char32_t, long>, std::vector<engine::Rect>> known;
  // Sizes are told apart in steps of 1/64 pixel: 10 and 10.004 both round to 640 and share an
  // entry, which keeps float noise from filling the map.
  const auto key = std::make_tuple(&face, id, std::lround(pixelSize * 64));
  if (auto it = known.find(key); it != known.end()) return it->second;
  const engine::VectorFace::Bitmap bm = face.rasterise(id, pixelSize);
  std::vector<engine::Rect> bands;
  // A top of -1 means no band is open. left and right start beyond the opposite edges so that the
  // first inked pixel sets both.
  int top = -1, left = bm.width, right = -1;
  // Ends the open band before row end and resets for the next one; without an open band it does
  // nothing. With bm.top at 10, ink in rows 2 to 4 closes at row 5 and gives y = -8 and height 3,
  // so it lies above the baseline.
  auto close = [&](int end) {
    if (top < 0) return;
    bands.push_back({static_cast<float>(bm.left + left), static_cast<float>(top - bm.top),
                     static_cast<float>(right - left + 1), static_cast<float>(end - top)});
    top = -1, left = bm.width, right = -1;
  };
  for (int row = 0; row < bm.height; ++row) {
    bool inked = false;
    for (int col = 0; col < bm.width; ++col) {
      if (bm.coverage[static_cast<std::size_t>(row) * bm.width + col] < kInked) continue;
      inked = true;
      left = std::min(left, col), right = std::max(right, col);
    }
    if (inked && top < 0) top = row;
    if (!inked) close(row);
  }
  // Ink that reaches the last row has no blank row after it to close its band.
  close(bm.height);
  return known.emplace(key, std::move(bands)).first->second;
}

std::vector<Letter> lettersOf(const engine::TextField& field, const engine::FontLibrary& fonts,
                              const engine::Matrix& toStage) {
  std::vector<Letter> out;
  const engine::BitmapFont* bitmap = fonts.bitmapFont(field.format().font);
  const engine::VectorFace* face = bitmap ? nullptr : fonts.face(field.format().font);
  // The square root of the determinant is the average scale: 2 for a plain doubling, and also 2
  // for 4 across by 1 down. A zero scale returns early below, which also keeps the later divisions
  // by it valid.
  const float pixels = std::sqrt(std::abs(toStage.a * toStage.d - toStage.b * toStage.c));
  if ((!bitmap && !face) || pixels <= 0) return out;
  for (const engine::PlacedGlyph& g : field.layout().glyphs) {
    if (g.id == ' ' || g.id == '\t' || g.id == 0xA0 || g.id == 0x3000) continue;
    if (bitmap) {
      const engine::Glyph* glyph = bitmap->glyph(g.id);
      if (!glyph || glyph->width <= 0 || glyph->height <= 0) continue;
      // Glyph offsets count from the top of the line, while g.y is the baseline, so the font's
      // baseline is subtracted. With an offset of 2, a baseline of 10 and scale 1, the box starts
      // 8 above g.y.
      const engine::Rect box{g.x + glyph->xOffset * g.scale, g.y + (glyph->yOffset - bitmap->baseline()) * g.scale,
                             glyph->width * g.scale, glyph->height * g.scale};
      out.push_back({toStage.transform(box), g.line, g.id});
      continue;
    }
    for (const engine::Rect& ink : vectorInk(*face, g.id, g.size * pixels)) {
      // The letter is rasterised at its size on the stage, then divided back into field units
      // because toStage scales it again. At scale 2, a size 7 letter is drawn at 14; ink 6 pixels
      // wide becomes 3 units and ends up as 6 on the stage.
      const engine::Rect box{g.x + ink.x / pixels, g.y + ink.y / pixels, ink.width / pixels, ink.height / pixels};
      out.push_back({toStage.transform(box), g.line, g.id});
    }
  }
  return out;
}

// Walks what is drawn, in drawing order: the text fields with their letters, and the pictures and fills that may hide
// what was drawn before them.
void collectDrawn(const engine::DisplayObject& obj, const engine::FontLibrary& fonts, const engine::Matrix& parent,
                  float alpha, std::vector<ShownField>& fields, std::vector<Cover>& covers, std::size_t& order) {
  if (!obj.visible) return;
  // Alpha multiplies down the tree, so two nested objects at 0.2 come to 0.04 and the whole branch
  // is skipped as unseen.
  alpha *= obj.alpha();
  if (alpha < kShownAlpha) return;
  const engine::Matrix m = parent * obj.transformationMatrix();
  // Counted before the children are visited, so a larger number means drawn later.
  ++order;
  if (const auto* field = dynamic_cast<const engine::TextField*>(&obj)) {
    ShownField shown{field, lettersOf(*field, fonts, m), {}, order};
    for (const Letter& l : shown.letters) shown.ink = shown.ink.united(l.box);
    if (!shown.letters.empty()) fields.push_back(std::move(shown));
    return;
  }
  if (const auto* box = dynamic_cast<const engine::Container*>(&obj)) {
    for (const auto& child : box->children()) collectDrawn(*child, fonts, m, alpha, fields, covers, order);
    return;
  }
  const bool paints = dynamic_cast<const engine::Image*>(&obj) || dynamic_cast<const engine::Quad*>(&obj);
  const bool blended = obj.blendMode != engine::BlendMode::Auto && obj.blendMode != engine::BlendMode::Normal;
  // Only a picture or fill that is at least half opaque and normally blended can hide text;
  // through anything else the letters below still show.
  if (!paints || blended || alpha < 0.5f) return;
  covers.push_back({m.transform(obj.localBounds()), order, obj.parent()});
}

// How far apart two boxes are along each axis; negative where they overlap.
float gapX(const engine::Rect& a, const engine::Rect& b) { return std::max(a.x - b.right(), b.x - a.right()); }
float gapY(const engine::Rect& a, const engine::Rect& b) { return std::max(a.y - b.bottom(), b.y - a.bottom()); }
// Both axes must be closer than kAir, and a gap of exactly 2 is enough room. Boxes spanning 0 to
// 10 and 11 to 20 down the page have a gap of 1 and touch if they are also close sideways.
bool touch(const engine::Rect& a, const engine::Rect& b) { return gapX(a, b) < kAir && gapY(a, b) < kAir; }

bool onStage(const engine::Rect& r) {
  return r.right() > 0 && r.x < kStageWidth && r.bottom() > 0 && r.y < kStageHeight;
}

std::string quoted(const engine::TextField& field) {
  std::string text = field.plainText();
  // Keeps each fault on a single line: two lines of text read as "CAMION|MAESTRÍA".
  std::replace(text.begin(), text.end(), '\n', '|');
  return "\"" + text + "\"";
}

std::string letter(char32_t c) {
  std::string s;
  engine::utf8::append(s, c);
  return s;
}

}  // namespace

std::vector<std::string> touchingLetters(const engine::DisplayObject& root, const engine::FontLibrary& fonts) {
  std::vector<ShownField> fields;
  std::vector<Cover> covers;
  std::size_t order = 0;
  // collectDrawn applies the root's own matrix, so it must start from the parent's; starting from
  // the root's would apply it twice.
  const engine::Matrix above = root.parent() ? root.parent()->transformationMatrixTo(nullptr) : engine::Matrix{};
  collectDrawn(root, fonts, above, 1, fields, covers, order);
  std::vector<std::string> out;
  // The lines of one field, each pair of lines once.
  for (const ShownField& f : fields) {
    std::set<std::pair<int, int>> told;
    for (std::size_t i = 0; i < f.letters.size(); ++i) {
      for (std::size_t j = i + 1; j < f.letters.size(); ++j) {
        const Letter &a = f.letters[i], &b = f.letters[j];
        // The insertion stands last so that only pairs that really touch are recorded. Placed
        // earlier, it would mark a pair as told at its first letters, and a later contact would be
        // lost.
        if (a.line == b.line || !touch(a.box, b.box) || !told.insert({a.line, b.line}).second) continue;
        out.push_back(pathOf(*f.field) + " " + quoted(*f.field) + ": lines " + std::to_string(a.line + 1) + " and " +
                      std::to_string(b.line + 1) + " touch at " + letter(a.id) + " and " + letter(b.id));
      }
    }
  }
  // Two fields over one another, unless a cover lies between them where they meet.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (std::size_t k = i + 1; k < fields.size(); ++k) {
      const ShownField &f = fields[i], &g = fields[k];
      // A cheap test first: if the boxes around all the letters are apart, no two letters can
      // touch, and the letter by letter search is skipped.
      if (!onStage(f.ink) || !onStage(g.ink) || !touch(f.ink, g.ink)) continue;
      if (f.field->plainText() == g.field->plainText()) continue;
      const Letter* met[2] = {nullptr, nullptr};
      for (const Letter& a : f.letters) {
        for (const Letter& b : g.letters) {
          // The inner loop runs on, so the message names the first touching letter of the earlier
          // field and the last letter of the later field that it meets.
          if (touch(a.box, b.box) && onStage(a.box)) met[0] = &a, met[1] = &b;
        }
        if (met[0]) break;
      }
      if (!met[0]) continue;
      const engine::Point at = met[0]->box.center();
      // A picture of the first field's own widget (a frame, a border) hides nothing of it; another widget's
      // background, or a pop-up's dim, drawn between the two, does.
      const bool covered = std::any_of(covers.begin(), covers.end(), [&](const Cover& c) {
        // fields is in drawing order, so f lies below g, and only something drawn between them can
        // hide f. The cover is tested at one point, the middle of the letter that was met.
        return c.order > f.order && c.order < g.order && c.parent != f.field->parent() && c.box.contains(at);
      });
      if (covered) continue;
      out.push_back(pathOf(*f.field) + " " + quoted(*f.field) + " touches " + pathOf(*g.field) + " " +
                    quoted(*g.field) + " at " + letter(met[0]->id) + " and " + letter(met[1]->id));
    }
  }
  return out;
}

engine::Rect inkOnStage(const engine::TextField& field, const engine::FontLibrary& fonts) {
  engine::Rect ink;
  // Uses the same letter boxes as touchingLetters, so distances measured by a caller agree with
  // that check. Visibility is not looked at here.
  for (const Letter& l : lettersOf(field, fonts, field.transformationMatrixTo(nullptr))) ink = ink.united(l.box);
  return ink;
}

std::vector<engine::Rect> pressable(const engine::DisplayObject& root, engine::Point stageSize) {
  std::vector<engine::Rect> out;
  collectPressable(root, false, stageSize, out);
  return out;
}

std::string lettersMissing(const engine::FontLibrary& fonts, const std::string& font, const std::string& text) {
  const engine::BitmapFont* bitmap = fonts.bitmapFont(font);
  const engine::VectorFace* face = bitmap ? nullptr : fonts.face(font);
  // An unknown font is a fault only when there is something to write with it.
  if (!bitmap && !face) return text.empty() ? std::string() : std::string("no font ").append(font);
  // The set lists each missing letter once, in code point order, however often the text uses it.
  std::set<char32_t> lacking;
  for (char32_t c : engine::utf8::decode(text)) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    // A bitmap font takes precedence over a typeface of the same name, as it does in lettersOf, so
    // both checks judge the same font.
    if (bitmap ? !bitmap->glyph(c) : !face->hasGlyph(c)) lacking.insert(c);
  }
  if (lacking.empty()) return {};
  std::string list = font;
  list.append(" lacks");
  for (char32_t c : lacking) engine::utf8::append(list.append(" "), c);
  return list;
}

std::vector<std::string> auditTree(const engine::DisplayObject& root, const engine::FontLibrary& fonts) {
  std::vector<std::string> out;
  audit(root, fonts, out);
  return out;
}

}  // namespace brodek::whole
