/*
 * Makes the small display objects the menus are composed of: the add functions create a child in
 * the given parent and return a reference to it. buildOnStage ties such children to the time a
 * widget spends on the stage, which is why a widget has to forget its pointers when it leaves. The
 * rest measures and shapes text and builds colour filters.
 */
#include "objects/widgets/MenuArt.hpp"

#include <algorithm>

namespace brodek::menu {

const engine::Texture* firstFrame(Services& s, std::string_view prefix) {
  auto frames = s.assets.getAtlas().textures(prefix);
  return frames.empty() ? nullptr : frames.front();
}

engine::Image& addPicture(engine::Container& parent, Services& s, std::string_view prefix, float x, float y) {
  auto& image = parent.add<engine::Image>(firstFrame(s, prefix));
  image.setName(std::string(prefix));
  image.setPosition(x, y);
  return image;
}

void buildOnStage(engine::Container& widget, std::function<void()> build, std::function<void()> forget) {
  widget.addEventListener(
      engine::events::AddedToStage, [build = std::move(build)](engine::Event&) { build(); }, widget.life());
  widget.addEventListener(
      engine::events::RemovedFromStage,
      [&widget, forget = std::move(forget)](engine::Event&) {
        // This drops the build listener above along with those the widget added itself, so a
        // widget put back on the stage stays empty unless buildOnStage is called on it again.
        widget.removeEventListeners();
        widget.removeChildren();
        if (forget) forget();
      },
      widget.life());
}

engine::Image& addCentredIcon(engine::Container& parent, Services& s, std::string_view prefix, float x, float y,
                              float side) {
  auto& img = addPicture(parent, s, prefix);
  const float w = img.width(), h = img.height();
  // The longer side decides the scale, and a smaller picture is never enlarged. With a side of 48,
  // a 96 by 48 picture gets scale 0.5 and is drawn 48 by 24, set 12 down to centre it.
  const float scale = (w > side || h > side) ? side / std::max(w, h) : 1;
  img.setScale(scale);
  img.setPosition(x + (side - w * scale) / 2, y + (side - h * scale) / 2);
  img.touchable = false;
  return img;
}

std::shared_ptr<engine::Filter> adjusted(float saturation, float contrast, float brightness) {
  // With all three values at 0 the result is still a filter, not null.
  auto f = std::make_shared<engine::ColorMatrixFilter>();
  if (saturation != 0) f->adjustSaturation(saturation);
  if (contrast != 0) f->adjustContrast(contrast);
  if (brightness != 0) f->adjustBrightness(brightness);
  return f;
}

engine::TextFormat bitmapFormat(std::uint32_t color, engine::HAlign h, engine::VAlign v) {
  return {.font = "brodekfont", .size = engine::TextFormat::nativeSize, .color = color, .hAlign = h, .vAlign = v};
}

engine::TextFormat pressStart(float size, std::uint32_t color, engine::HAlign h, engine::VAlign v) {
  return {.font = "fontPressStart", .size = size, .color = color, .hAlign = h, .vAlign = v};
}

engine::TextField& addText(engine::Container& parent, Services& s, float w, float h, std::string text,
                           engine::TextFormat format, float x, float y) {
  auto& field = parent.add<engine::TextField>(s.assets.fonts(), w, h, std::move(text), std::move(format));
  field.setPosition(x, y);
  field.touchable = false;
  return field;
}

void fitToRoom(engine::TextField& field, Services& s, float room) {
  auto format = field.format();
  format.size = engine::TextFormat::nativeSize;
  const engine::FontLibrary& fonts = s.assets.fonts();
  const float wide = engine::layoutText(fonts, field.text(), format, 100000, 1000, false).bounds.width;
  if (const engine::BitmapFont* font = fonts.bitmapFont(format.font); font && wide > room) {
    format.size = font->size() * room / wide;
  }
  field.setFormat(format);
}

engine::Rect inkOf(const engine::TextField& field, Services& s) {
  constexpr float pixels = 2;  // a menu unit on the stage
  const engine::FontLibrary& fonts = s.assets.fonts();
  const engine::BitmapFont* bitmap = fonts.bitmapFont(field.format().font);
  const engine::VectorFace* face = bitmap ? nullptr : fonts.face(field.format().font);
  engine::Rect ink;
  for (const engine::PlacedGlyph& g : field.layout().glyphs) {
    engine::Rect box;
    if (bitmap) {
      const engine::Glyph* glyph = bitmap->glyph(g.id);
      if (!glyph || glyph->width <= 0 || glyph->height <= 0) continue;
      // A bitmap glyph's yOffset counts down from the top of its cell while g.y is the baseline,
      // so the baseline is taken off: yOffset 2 with baseline 12 at scale 1 puts the top 10 above
      // g.y.
      box = {g.x + glyph->xOffset * g.scale, g.y + (glyph->yOffset - bitmap->baseline()) * g.scale,
             glyph->width * g.scale, glyph->height * g.scale};
    } else if (face) {
      const engine::VectorFace::Bitmap bm = face->rasterise(g.id, g.size * pixels);
      if (bm.width <= 0 || bm.height <= 0) continue;
      box = {g.x + static_cast<float>(bm.left) / pixels, g.y - static_cast<float>(bm.top) / pixels,
             static_cast<float>(bm.width) / pixels, static_cast<float>(bm.height) / pixels};
    }
    // The first box replaces the empty rectangle instead of being united with it, which could pull
    // the origin into the result.
    ink = ink.empty() ? box : ink.united(box);
  }
  return ink;
}

engine::Quad& addHitArea(engine::Container& parent, float x, float y, float w, float h) {
  auto& area = parent.add<engine::Quad>(w, h, 0x000000);
  area.setPosition(x, y);
  area.setAlpha(0);
  return area;
}

engine::Container& addBackButton(engine::Container& parent, Services& s) {
  constexpr float pictureX = 357;
  // 40 by 24: a thumb's size, and clear of the play menu's top right costume cell, which starts 25 units down.
  constexpr float areaX = 344, areaHeight = 24;
  auto& button = parent.add<engine::Container>();
  button.setName("backButton");
  addHitArea(button, areaX, 0, 384 - areaX, areaHeight);
  addPicture(button, s, "back_button", pictureX, 0);  // and the whole picture, which reaches a little lower
  return button;
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      auto d = static_cast<unsigned char>(out[i + 1]);
      // In UTF-8 these second bytes are à to þ, and their capitals lie 0x20 lower: ó, C3 B3,
      // becomes Ó, C3 93. B7 is the division sign and stays, as does ÿ, whose capital is outside
      // Latin-1.
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace brodek::menu
