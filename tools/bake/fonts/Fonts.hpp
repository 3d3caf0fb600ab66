// The two bitmap fonts, the three typefaces with their licences, and the scan-line overlays.
#pragma once

#include <filesystem>
#include <string>

namespace bake::fonts {

// Writes assets/fonts/brodekfont.{png,json} and smallfont.{png,json} from the typefaces in assets/fonts.
void bakeFonts(const std::filesystem::path& root);
// Writes assets/pictures/NAME.png, NAME PixelTrama or PixelTrama2.
void bakeScanLines(const std::filesystem::path& root, const std::string& name);

}  // namespace bake::fonts
