#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// The file of a line `#include "file"`, or nothing for any other line.
std::string quotedInclude(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return {};
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
  const std::size_t open = line.find_first_not_of(" \t", at + 7);
  if (open == std::string::npos || line[open] != '"') return {};
  const std::size_t close = line.find('"', open + 1);
  return close == std::string::npos ? std::string{} : line.substr(open + 1, close - open - 1);
}

// Each folder of src/ may include only itself and the folders below it; the root's files (the application) sit on
// top, and the platform sees the engine alone.
TEST(Layers, IncludesPointDown) {
  const char* root = std::getenv("BRODEK_SOURCE_DIR");
  if (!root) GTEST_SKIP() << "BRODEK_SOURCE_DIR is not set";
  const std::filesystem::path src = std::filesystem::path(root) / "src";
  const std::map<std::string, int> rank{{"engine", 0},  {"texts", 1},   {"core", 2},
                                        {"objects", 3}, {"screens", 4}, {"", 5}};
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    ++files;
    const auto relative = entry.path().lexically_relative(src);
    const std::string folder = relative.has_parent_path() ? relative.begin()->string() : "";
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::string target = quotedInclude(line);
      if (target.empty()) continue;
      const auto slash = target.find('/');
      const std::string to = slash == std::string::npos ? "" : target.substr(0, slash);
      if (to == "platform") {
        EXPECT_TRUE(folder == "platform" || folder.empty()) << relative << " includes " << target;
        continue;
      }
      if (folder == "platform") {
        EXPECT_TRUE(to == "engine" || to == "platform") << relative << " includes " << target;
        continue;
      }
      // A file of the folder's own, written without its folder, is the only plain name allowed below the root.
      if (to.empty() && !folder.empty()) {
        EXPECT_TRUE(std::filesystem::exists(entry.path().parent_path() / target)) << relative << " includes " << target;
        continue;
      }
      auto from = rank.find(folder), into = rank.find(to);
      if (from == rank.end() || into == rank.end()) continue;
      EXPECT_LE(into->second, from->second) << relative << " includes " << target;
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
