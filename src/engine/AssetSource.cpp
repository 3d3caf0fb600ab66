/*
 * Looks up packaged files by binary search in a table that the constructor copies and sorts by
 * path; the file bytes themselves are not copied and must outlive the object.
 */
#include "engine/AssetSource.hpp"

#include <algorithm>

namespace engine {

EmbeddedAssets::EmbeddedAssets(std::span<const EmbeddedFile> files) : files_(files.begin(), files.end()) {
  std::sort(files_.begin(), files_.end(), [](auto& a, auto& b) { return a.path < b.path; });
}

std::optional<Bytes> EmbeddedAssets::bytes(std::string_view path) const {
  auto it =
      std::lower_bound(files_.begin(), files_.end(), path, [](auto& f, std::string_view p) { return f.path < p; });
  // lower_bound may land on the next higher path, so equality is tested.
  if (it == files_.end() || it->path != path) return std::nullopt;
  return it->data;
}

std::vector<std::string> EmbeddedAssets::list(std::string_view prefix) const {
  std::vector<std::string> out;
  auto it =
      std::lower_bound(files_.begin(), files_.end(), prefix, [](auto& f, std::string_view p) { return f.path < p; });
  // Sorting puts paths with a common prefix side by side, so the first mismatch ends the list.
  for (; it != files_.end() && it->path.starts_with(prefix); ++it) out.emplace_back(it->path);
  return out;
}

}  // namespace engine
