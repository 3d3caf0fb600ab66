#include "engine/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Painter.hpp"
#include "engine/Utf8.hpp"

namespace engine {

namespace {

struct Styled {
  char32_t cp;
  std::uint32_t color;
  float size;
};

std::string attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    std::size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && tag[p] == ' ') ++p;
      char quote = p < tag.size() && (tag[p] == '\'' || tag[p] == '"') ? tag[p] : 0;
      if (quote) ++p;
      std::size_t end = p;
      while (end < tag.size() && (quote ? tag[end] != quote : tag[end] != ' ' && tag[end] != '>')) ++end;
      return std::string(tag.substr(p, end - p));
    }
    at = p;
  }
  return {};
}

// Splits marked-up text into characters with their colour and size.
std::vector<Styled> parse(std::string_view text, const TextFormat& f, float baseSize, bool markup) {
  std::vector<Styled> out;
  struct Style {
    std::uint32_t color;
    float size;
  };
  std::vector<Style> stack{{f.color, baseSize}};
  auto cps = utf8::decode(text);
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (markup && c == '<') {
      std::size_t end = i;
      while (end < cps.size() && cps[end] != '>') ++end;
      if (end < cps.size()) {
        std::string tag = utf8::toLower(utf8::encode(std::u32string_view(cps).substr(i + 1, end - i - 1)));
        std::string raw = utf8::encode(std::u32string_view(cps).substr(i + 1, end - i - 1));
        if (tag.starts_with("font")) {
          Style s = stack.back();
          std::string color = attribute(raw, "color");
          if (color.starts_with('#'))
            s.color = static_cast<std::uint32_t>(std::strtoul(color.c_str() + 1, nullptr, 16));
          std::string size = attribute(raw, "size");
          if (!size.empty()) s.size = std::strtof(size.c_str(), nullptr);
          stack.push_back(s);
        } else if (tag.starts_with("/font")) {
          if (stack.size() > 1) stack.pop_back();
        } else if (tag.starts_with("br")) {
          out.push_back({'\n', stack.back().color, stack.back().size});
        }
        i = end;
        continue;
      }
    }
    if (markup && c == '&') {
      static constexpr std::pair<std::u32string_view, char32_t> entities[] = {
          {U"&amp;", '&'}, {U"&lt;", '<'}, {U"&gt;", '>'}, {U"&quot;", '"'}, {U"&apos;", '\''}, {U"&nbsp;", 0xA0}};
      bool matched = false;
      for (auto& [name, value] : entities) {
        if (std::u32string_view(cps).substr(i, name.size()) == name) {
          out.push_back({value, stack.back().color, stack.back().size});
          i += name.size() - 1;
          matched = true;
          break;
        }
      }
      if (matched) continue;
    }
    if (c == '\r') continue;
    out.push_back({c, stack.back().color, stack.back().size});
  }
  return out;
}

struct Metrics {
  const BitmapFont* bitmap = nullptr;
  const VectorFace* face = nullptr;
  float nativeSize() const { return bitmap ? bitmap->size() : 12; }
  float advance(char32_t c, float size) const {
    if (bitmap) {
      const Glyph* g = bitmap->glyph(c);
      return g ? g->xAdvance * size / bitmap->size() : 0;
    }
    return face ? face->advance(c, size) : 0;
  }
  float kerning(char32_t a, char32_t b, float size) const {
    if (bitmap) return bitmap->kerning(a, b) * size / bitmap->size();
    return face ? face->kerning(a, b, size) : 0;
  }
  float lineHeight(float size) const {
    if (bitmap) return bitmap->lineHeight() * size / bitmap->size();
    return face ? face->metrics(size).lineHeight : size;
  }
  float ascent(float size) const {
    if (bitmap) return bitmap->baseline() * size / bitmap->size();
    return face ? face->metrics(size).ascender : size;
  }
};

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

}  // namespace

TextLayout layoutText(const FontLibrary& fonts, std::string_view text, const TextFormat& format, float width,
                      float height, bool markup) {
  TextLayout out;
  Metrics m{fonts.bitmapFont(format.font), fonts.face(format.font)};
  if (!m.bitmap && !m.face) return out;
  float baseSize = format.size <= 0 ? m.nativeSize() : format.size;
  std::vector<Styled> chars = parse(text, format, baseSize, markup);

  // Break into lines of character indices.
  struct Line {
    std::vector<std::size_t> chars;
    std::vector<float> xs;
    float width = 0;
    float size = 0;
  };
  std::vector<Line> lines(1);
  float x = 0;
  char32_t prev = 0;
  auto newLine = [&] {
    lines.emplace_back();
    x = 0;
    prev = 0;
  };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Styled& c = chars[i];
    if (c.cp == '\n') {
      lines.back().size = std::max(lines.back().size, c.size);
      newLine();
      continue;
    }
    float kern = format.kerning && prev ? m.kerning(prev, c.cp, c.size) : 0;
    float adv = m.advance(c.cp, c.size);
    Line* line = &lines.back();
    if (!isBlank(c.cp) && x + kern + adv > width + 0.01f && !line->chars.empty()) {
      // Wrap at the last blank of the line; a word without one breaks here.
      std::size_t cut = line->chars.size();
      for (std::size_t k = line->chars.size(); k-- > 0;) {
        if (isBlank(chars[line->chars[k]].cp)) {
          cut = k;
          break;
        }
      }
      Line carried;
      if (cut < line->chars.size()) {
        for (std::size_t k = cut + 1; k < line->chars.size(); ++k) carried.chars.push_back(line->chars[k]);
        line->chars.resize(cut);
        line->xs.resize(cut);
      }
      newLine();
      line = &lines.back();
      for (std::size_t idx : carried.chars) {
        float k2 = format.kerning && prev ? m.kerning(prev, chars[idx].cp, chars[idx].size) : 0;
        line->chars.push_back(idx);
        line->xs.push_back(x + k2);
        x += k2 + m.advance(chars[idx].cp, chars[idx].size);
        line->size = std::max(line->size, chars[idx].size);
        prev = chars[idx].cp;
      }
      kern = format.kerning && prev ? m.kerning(prev, c.cp, c.size) : 0;
    }
    line->chars.push_back(i);
    line->xs.push_back(x + kern);
    x += kern + adv;
    line->size = std::max(line->size, c.size);
    prev = c.cp;
  }
  for (auto& line : lines) {
    if (line.size == 0) line.size = baseSize;
    // The width ends at the last character that is not blank.
    line.width = 0;
    for (std::size_t k = line.chars.size(); k-- > 0;) {
      const Styled& c = chars[line.chars[k]];
      if (!isBlank(c.cp)) {
        line.width = line.xs[k] + m.advance(c.cp, c.size);
        break;
      }
    }
  }

  // Keep the lines that fit in the height.
  float y = 0;
  std::size_t shown = 0;
  std::vector<float> tops;
  for (auto& line : lines) {
    float lh = m.lineHeight(line.size);
    if (y + lh > height + 0.01f) break;
    tops.push_back(y);
    y += lh + format.leading;
    ++shown;
  }
  float textHeight = shown ? tops.back() + m.lineHeight(lines[shown - 1].size) : 0;
  float offsetY = format.vAlign == VAlign::Top      ? 0
                  : format.vAlign == VAlign::Center ? (height - textHeight) / 2
                                                    : height - textHeight;
  bool any = false;
  for (std::size_t li = 0; li < shown; ++li) {
    Line& line = lines[li];
    float offsetX = format.hAlign == HAlign::Left     ? 0
                    : format.hAlign == HAlign::Center ? (width - line.width) / 2
                                                      : width - line.width;
    float top = offsetY + tops[li];
    float baseline = top + m.ascent(line.size);
    std::string lineText;
    for (std::size_t k = 0; k < line.chars.size(); ++k) {
      const Styled& c = chars[line.chars[k]];
      utf8::append(lineText, c.cp);
      PlacedGlyph g;
      g.id = c.cp;
      g.x = offsetX + line.xs[k];
      g.y = baseline;
      g.size = c.size;
      g.scale = m.bitmap ? c.size / m.bitmap->size() : 1;
      g.color = c.color;
      g.line = static_cast<int>(li);
      out.glyphs.push_back(g);
    }
    out.lines.push_back(std::move(lineText));
    Rect r{offsetX, top, line.width, m.lineHeight(line.size)};
    out.bounds = any ? out.bounds.united(r) : r;
    any = true;
  }
  return out;
}

struct TextField::Raster {
  std::shared_ptr<TextureSource> texture;
  Rect area;  // in the field's space
  float scale = 0;
};

TextField::TextField(const FontLibrary& fonts, float width, float height, std::string text, TextFormat format)
    : fonts_(fonts), w_(width), h_(height), text_(std::move(text)), format_(std::move(format)) {}

TextField::~TextField() = default;

void TextField::invalidate() {
  layout_.reset();
  raster_.reset();
}

void TextField::setText(std::string text) {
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

const TextLayout& TextField::layout() const {
  if (!layout_) layout_ = std::make_unique<TextLayout>(layoutText(fonts_, text_, format_, w_, h_, markup_));
  return *layout_;
}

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
      if (source != g->texture.source() || v.size() > 60000) flush();
      source = g->texture.source();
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
  if (scale <= 0) return;
  if (!raster_ || std::abs(raster_->scale - scale) > 0.01f) {
    raster_ = std::make_unique<Raster>();
    raster_->scale = scale;
    float maxSize = 0;
    for (auto& g : l.glyphs) maxSize = std::max(maxSize, g.size);
    float margin = maxSize * 0.5f + 2;
    Rect area{l.bounds.x - margin, l.bounds.y - margin, l.bounds.width + 2 * margin, l.bounds.height + 2 * margin};
    int pw = std::max(1, static_cast<int>(std::ceil(area.width * scale)));
    int ph = std::max(1, static_cast<int>(std::ceil(area.height * scale)));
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
          if ((dst >> 24) < cov) dst = rgbaPixel(pg.color, cov);
        }
      }
    }
    raster_->texture = s.painter.textures().fromPixels(pw, ph, pixels);
  }
  const Rect& a = raster_->area;
  const TextureSource* src = raster_->texture.get();
  float tw = static_cast<float>(src->width()), th = static_cast<float>(src->height());
  std::uint32_t c = premultiplied(0xFFFFFF, s.alpha);
  auto at = [&](float x, float y, float u, float vv) {
    Point p = s.matrix.apply({x, y});
    return Vertex{p.x, p.y, u, vv, c};
  };
  Vertex v[4] = {at(a.x, a.y, 0, 0), at(a.right(), a.y, tw, 0), at(a.x, a.bottom(), 0, th),
                 at(a.right(), a.bottom(), tw, th)};
  s.painter.drawQuad(src, v, s.blend);
}

}  // namespace engine
