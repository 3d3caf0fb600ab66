// The story's pictures: the speech bubble, the versus banner, the impact behind the defeat texts, the ending's
// confetti and the signature on the trophy mail (main atlas), and the scenes' whole pictures: the two intro
// pictures, game over, the ending with its newspapers, and the trophy mail in its three versions.
#pragma once

#include "core/Atlas.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace bake::story {

// Every story frame of the main atlas, in a fixed order.
std::vector<Frame> frames(const std::filesystem::path& root);

// The names of the whole pictures this module bakes into assets/pictures.
const std::vector<std::string>& pictureNames();

// Bakes the named pictures (all of them when `names` is empty) into assets/pictures.
void bakePictures(const std::filesystem::path& root, const std::vector<std::string>& names);

// docs/sheets/story-*.png.
void drawSheets(const std::filesystem::path& root);

}  // namespace bake::story
