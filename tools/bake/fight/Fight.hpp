// The fight's own pictures in the main atlas: the count-in and the knock-out banner, hit splashes, block sparks,
// dust, dash puffs, shadows and the thrown money, the head-up display's frame and bars, the touch buttons' icons,
// the pause menu's plates and window, and the tutorial's hints.
#pragma once

#include "core/Atlas.hpp"

#include <filesystem>
#include <vector>

namespace bake::fight {

// Every fight frame, in a fixed order.
std::vector<Frame> frames(const std::filesystem::path& root);

// docs/sheets/fight-art.png: every frame on its canvas, a row per picture family.
void drawSheet(const std::filesystem::path& root);

}  // namespace bake::fight
