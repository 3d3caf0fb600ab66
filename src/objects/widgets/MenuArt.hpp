#pragma once

// Small helpers shared by the menus' widgets: the first picture of a main-atlas prefix, text formats and a
// transparent hit area that gives a widget its touch box even before its picture is drawn.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/Filter.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"

namespace brodek::menu {

// The first frame of the main atlas whose name begins with the prefix, or none.
const engine::Texture* firstFrame(Services& s, std::string_view prefix);

// A picture of the main atlas; an empty image when the atlas lacks it.
engine::Image& addPicture(engine::Container& parent, Services& s, std::string_view prefix, float x = 0, float y = 0);

// A picture of the main atlas centred on the square of `side` whose top-left corner is (x, y), shrunk to fit it.
engine::Image& addCentredIcon(engine::Container& parent, Services& s, std::string_view prefix, float x, float y,
                              float side);

// A colour filter with the given adjustments, each left out when 0: how locked and dimmed pictures are shown.
std::shared_ptr<engine::Filter> adjusted(float saturation, float contrast, float brightness);

engine::TextFormat bitmapFormat(std::uint32_t color = 0xFFFF88, engine::HAlign h = engine::HAlign::Center,
                                engine::VAlign v = engine::VAlign::Center);
engine::TextFormat pressStart(float size, std::uint32_t color = 0xFFFFFF, engine::HAlign h = engine::HAlign::Left,
                              engine::VAlign v = engine::VAlign::Top);

engine::TextField& addText(engine::Container& parent, Services& s, float w, float h, std::string text,
                           engine::TextFormat format, float x = 0, float y = 0);

// Draws a bitmap-font field's one line a little under the font's own size when it is wider than `room`, so that it
// keeps clear of what is drawn beside it; a text that fits is drawn at the font's own size.
void fitToRoom(engine::TextField& field, Services& s, float room);

// Where a field's letters are inked, in its own units: the glyph pictures of a bitmap font, or a typeface's glyphs as
// they are rasterised for the menus' view (two pixels a unit), accents set over capitals included. Empty without
// letters.
engine::Rect inkOf(const engine::TextField& field, Services& s);

// A fully transparent rectangle: it takes touches but draws nothing.
engine::Quad& addHitArea(engine::Container& parent, float x, float y, float w, float h);

// The back button of the top right corner, named "backButton": its picture, and around it a transparent area of a
// thumb's size that reaches the view's edges, so a press in the corner never misses it.
engine::Container& addBackButton(engine::Container& parent, Services& s);

// A widget builds its children when it joins the stage; when it leaves, it drops its listeners and children and
// `forget` clears the pointers it kept into them, so a widget taken off the stage holds nothing that dangles.
void buildOnStage(engine::Container& widget, std::function<void()> build, std::function<void()> forget = {});

// Capitals of a Spanish or English text (ASCII and the accented letters of Latin-1).
std::string upper(std::string_view text);

// The touch position in menu units (stage units halved).
inline engine::Point menuPoint(const engine::Touch& t) { return {t.global.x / 2, t.global.y / 2}; }

}  // namespace brodek::menu
