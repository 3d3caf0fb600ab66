// The menus' own pictures in the main atlas: the title figure and its explosion, the logo, the main bar, the buttons
// in their five sizes, the pop-up backdrop, the menu frames, the play menu's cells and locks, the money counter, the
// achievement notice and cards, and the mastery board with an icon for every mastery.
#pragma once

#include "core/Atlas.hpp"

#include <filesystem>
#include <vector>

namespace bake::menus {

// Every menu frame, in a fixed order.
std::vector<Frame> frames(const std::filesystem::path& root);

// docs/sheets/menus-*.png: the frames on their canvases.
void drawSheets(const std::filesystem::path& root);

}  // namespace bake::menus
