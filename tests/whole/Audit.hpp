#pragma once

#include <string>
#include <vector>

#include "engine/DisplayObject.hpp"
#include "engine/Fonts.hpp"
#include "engine/TextField.hpp"

namespace brodek::whole {

// What a tree shows without what it needs, one line each: a picture without its texture, a clip without frames or
// with a frame without its picture, a letter its font does not have. Hidden objects count too: they show later.
std::vector<std::string> auditTree(const engine::DisplayObject& root, const engine::FontLibrary& fonts);

// The shown, touchable pictures and texts that a touch listener on them or above them would hear, as far as they
// lie inside the stage of the given size, in stage units: what a player sees and may try to press.
std::vector<engine::Rect> pressable(const engine::DisplayObject& root, engine::Point stageSize);

// Letters that touch, one line each: where the inked box of a letter on one line of a text field comes closer than
// two pixels of the 768 by 448 stage to a letter on another line of that field, accents over capitals and
// descenders included; or where the letters of two shown fields come as close, unless a picture of another widget
// is drawn between them there (the back of a button laid over another, a pop-up's dim over a page). Fields that show
// the same text are copies laid over one another on purpose. Only what is drawn counts: shown and not transparent.
std::vector<std::string> touchingLetters(const engine::DisplayObject& root, const engine::FontLibrary& fonts);

// Where a shown field's letters are inked on the stage, as the check above measures them; empty without letters.
engine::Rect inkOnStage(const engine::TextField& field, const engine::FontLibrary& fonts);

// The characters of `text` that `font` (a bitmap font or a typeface) cannot draw, or the font itself when unknown.
std::string lettersMissing(const engine::FontLibrary& fonts, const std::string& font, const std::string& text);

}  // namespace brodek::whole
