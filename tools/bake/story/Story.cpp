#include "Story.hpp"

namespace bake::story {

std::vector<Frame> frames(const std::filesystem::path&) { return {}; }

const std::vector<std::string>& pictureNames() {
  static const std::vector<std::string> names = {"Intro0",    "Intro1",     "LoseImg",     "WinImg",
                                                 "NewsImg",   "NewsImgENG", "ZevorarMail", "ZevorarMailCensored",
                                                 "ZevorarENG"};
  return names;
}

void bakePictures(const std::filesystem::path&, const std::vector<std::string>&) {}

void drawSheets(const std::filesystem::path&) {}

}  // namespace bake::story
