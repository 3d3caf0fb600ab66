/*
 * Turns stage and costume names into their positions in the fixed lists by exact, case-sensitive
 * match, and derives the prefix of a costume's frame names from its id.
 */
#include "texts/Ids.hpp"

#include <algorithm>
#include <cctype>

namespace brodek {

namespace {
template <std::size_t N>
std::optional<int> indexIn(const std::array<std::string_view, N>& list, std::string_view name) {
  auto found = std::find(list.begin(), list.end(), name);
  if (found == list.end()) return std::nullopt;
  return static_cast<int>(found - list.begin());
}
}  // namespace

std::optional<int> stageIndex(std::string_view stageKey) { return indexIn(kStageList, stageKey); }
std::optional<int> skinIndex(std::string_view skinId) { return indexIn(kSkinList, skinId); }

std::string texturePrefix(std::string_view skinId) {
  std::string prefix(skinId);
  // The cast keeps std::tolower defined where plain char is signed and the byte is negative; an
  // empty id comes back empty.
  if (!prefix.empty()) prefix[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(prefix[0])));
  return prefix;
}

}  // namespace brodek
