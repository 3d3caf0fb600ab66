/*
 * Draws a box of text from a layout that is built on first use and kept until the text or box
 * changes. Setters drop the cached layout and raster, layout() rebuilds the first and render the
 * second. With a bitmap font, render sends one quad per glyph from the font's textures; with a
 * vector face it paints all glyphs into one texture and draws that as a single quad.
 */
#include "engine/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Painter.hpp"
#include "engine/Utf8.hpp"

namespace engine {

namespace {
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
}  // namespace

// Valid for one layout and one scale; render makes a new one when the scale changes.
struct TextField::Raster {
  std::shared_ptr<TextureSource> texture;
  Rect area;  // in the field's space
  float scale = 0;
};

TextField::TextField(const FontLibrary& fonts, float width, float height, std::string text, TextFormat format)
    : fonts_(fonts), w_(width), h_(height), text_(std::move(text)), format_(std::move(format)) {}

TextField::~TextField() = default;

// The raster is painted from the layout, so both go together. Whatever changes an input of
// layoutText has to call this.
void TextField::invalidate() {
  layout_.reset();
  raster_.reset();
}

void TextField::setText(std::string text) {
  // Setting the same text again keeps both caches, so it costs no new layout.
  if (text == text_) return;
  text_ = std::move(text);
  invalidate();
}

void TextField::setFormat(TextFormat format) {
  format_ = std::move(format);
  invalidate();
}

void TextField::setMarkup(bool on) {
  if (on == markup_) return;
  markup_ = on;
  invalidate();
}

void TextField::setBoxSize(float width, float height) {
  w_ = width, h_ = height;
  invalidate();
}

// The reference holds only until the next invalidate.
const TextLayout& TextField::layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>(layoutText(fonts_, text_, format_, w_, h_, markup_));
  return *layout_;
}

// Works from the laid-out lines: a wrap reads as a line feed, and lines that did not fit the box
// height are left out.
std::string TextField::plainText() const {
  std::string out;
  const auto& l = layout();
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    if (i) out += '\n';
    out += l.lines[i];
  }
  return out;
}

namespace {
std::uint32_t rgbaPixel(std::uint32_t rgb, unsigned coverage) {
  // Premultiplied, in memory order R, G, B, A.
  std::uint32_t r = ((rgb >> 16) & 0xFF) * coverage / 255, g = ((rgb >> 8) & 0xFF) * coverage / 255,
                b = (rgb & 0xFF) * coverage / 255;
  return r | (g << 8) | (b << 16) | (coverage << 24);
}
}  // namespace

void TextField::render(RenderState& s) {
  const TextLayout& l = layout();
  if (l.glyphs.empty()) return;
  if (const BitmapFont* font = fonts_.bitmapFont(format_.font)) {
    std::vector<Vertex> v;
    std::vector<std::uint16_t> idx;
    const TextureSource* source = nullptr;
    auto flush = [&] {
      if (!v.empty()) s.painter.drawTriangles(source, v, idx, s.blend);
      v.clear();
      idx.clear();
    };
    for (const PlacedGlyph& pg : l.glyphs) {
      const Glyph* g = font->glyph(pg.id);
      if (!g || g->width <= 0 || g->height <= 0) continue;
      // Flushing comes before source changes, since the waiting quads belong to the old texture.
      // The size limit keeps indices within 16 bits: a batch ends at 60004 vertices at most.
      if (source != g->texture.source() || v.size() > 60000) flush();
      source = g->texture.source();
      // pg.y is the baseline, while yOffset counts from the top of the line. With pg.y 100,
      // baseline 20, yOffset 5 and scale 2, the glyph's top is 100 - 40 + 10 = 70.
      float x0 = pg.x + g->xOffset * pg.scale, y0 = pg.y - font->baseline() * pg.scale + g->yOffset * pg.scale;
      float x1 = x0 + g->width * pg.scale, y1 = y0 + g->height * pg.scale;
      const Rect& r = g->texture.region();
      std::uint32_t c = premultiplied(pg.color, s.alpha);
      auto at = [&](float x, float y, float u, float vv) {
        Point p = s.matrix.apply({x, y});
        v.push_back({p.x, p.y, u, vv, c});
      };
      auto base = static_cast<std::uint16_t>(v.size());
      at(x0, y0, r.x, r.y), at(x1, y0, r.right(), r.y), at(x0, y1, r.x, r.bottom()), at(x1, y1, r.right(), r.bottom());
      for (int k : {0, 1, 2, 1, 3, 2}) idx.push_back(static_cast<std::uint16_t>(base + k));
    }
    flush();
    return;
  }
  const VectorFace* face = fonts_.face(format_.font);
  if (!face) return;
  // Rasterise at the output's resolution: device pixels per unit of this field's own space.
  float scale = s.painter.pixelsPerUnit() * std::sqrt(std::abs(s.matrix.a * s.matrix.d - s.matrix.b * s.matrix.c));
  // A matrix that flattens the field gives 0, which would also be a divisor below.
  if (scale <= 0) return;
  if (!raster_ || std::abs(raster_->scale - scale) > 0.01f) {
    raster_ = std::make_unique<Raster>();
    raster_->scale = scale;
    float maxSize = 0;
    for (auto& g : l.glyphs) maxSize = std::max(maxSize, g.size);
    // Glyph ink can reach outside the layout's bounds, so the picture gets room around them.
    float margin = maxSize * 0.5f + 2;
    Rect area{l.bounds.x - margin, l.bounds.y - margin, l.bounds.width + 2 * margin, l.bounds.height + 2 * margin};
    int pw = std::max(1, static_cast<int>(std::ceil(area.width * scale)));
    int ph = std::max(1, static_cast<int>(std::ceil(area.height * scale)));
    // The area grows to whole pixels so that the texture is not stretched: 10.2 units at scale 2
    // need 21 pixels, which cover 10.5 units.
    raster_->area = {area.x, area.y, pw / scale, ph / scale};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pw) * ph, 0);
    for (const PlacedGlyph& pg : l.glyphs) {
      if (isBlank(pg.id)) continue;
      VectorFace::Bitmap bm = face->rasterise(pg.id, pg.size * scale);
      int ox = static_cast<int>(std::lround((pg.x - area.x) * scale)) + bm.left;
      int oy = static_cast<int>(std::lround((pg.y - area.y) * scale)) - bm.top;
      for (int row = 0; row < bm.height; ++row) {
        int py = oy + row;
        if (py < 0 || py >= ph) continue;
        for (int col = 0; col < bm.width; ++col) {
          int px = ox + col;
          unsigned cov = bm.coverage[static_cast<std::size_t>(row) * bm.width + col];
          if (px < 0 || px >= pw || cov == 0) continue;
          std::uint32_t& dst = pixels[static_cast<std::size_t>(py) * pw + px];
          // The top byte is the coverage already there. Where glyphs overlap the stronger one
          // wins, so joined edges do not add up.
          if ((dst >> 24) < cov) dst = rgbaPixel(pg.color, cov);
        }
      }
    }
    raster_->texture = s.painter.textures().fromPixels(pw, ph, pixels);
  }
  const Rect& a = raster_->area;
  const TextureSource* src = raster_->texture.get();
  float tw = static_cast<float>(src->width()), th = static_cast<float>(src->height());
  // The glyph colours are already in the pixels, so only alpha is applied here and a fade needs no
  // new raster.
  std::uint32_t c = premultiplied(0xFFFFFF, s.alpha);
  auto at = [&](float x, float y, float u, float vv) {
    Point p = s.matrix.apply({x, y});
    return Vertex{p.x, p.y, u, vv, c};
  };
  Vertex v[4] = {at(a.x, a.y, 0, 0), at(a.right(), a.y, tw, 0), at(a.x, a.bottom(), 0, th),
                 at(a.right(), a.bottom(), tw, th)};
  // Unrotated text lands on whole output pixels, so that each of its pixels is drawn once, unblurred.
  if (s.matrix.b == 0 && s.matrix.c == 0) {
    float ppu = s.painter.pixelsPerUnit();
    // The shift comes from the top-left corner and moves all four, so the size stays. At 2 pixels
    // per unit, x = 10.3 goes to 10.5.
    float dx = std::round(v[0].x * ppu) / ppu - v[0].x, dy = std::round(v[0].y * ppu) / ppu - v[0].y;
    for (auto& corner : v) corner.x += dx, corner.y += dy;
  }
  s.painter.drawQuad(src, v, s.blend);
}

}  // namespace engine
