#include "Fonts.hpp"

namespace bake::fonts {

void bakeFonts(const std::filesystem::path&) {}
void bakeScanLines(const std::filesystem::path&, const std::string&) {}

}  // namespace bake::fonts
