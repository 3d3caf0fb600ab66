// The two bitmap fonts, the three typefaces with their licences, and the scan-line overlays.
#pragma once

#include <filesystem>
#include <string>

namespace bake::fonts {

// Writes assets/fonts/brodekfont.{png,json} from a typeface in assets/fonts and smallfont.{png,json} from the
// hand-set letters of art/fonts/smallfont.txt.
void bakeFonts(const std::filesystem::path& root);
// Writes assets/pictures/NAME.png, NAME PixelTrama or PixelTrama2.
void bakeScanLines(const std::filesystem::path& root, const std::string& name);

}  // namespace bake::fonts
