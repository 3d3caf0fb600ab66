/*
 * Answers small questions about the text records: a costume's intro line, its price, which tip to
 * show and where an achievement's row is.
 */
#include "texts/Records.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brodek {

const std::string* IntroRecord::costumeLine(std::string_view skinId) const {
  auto index = skinIndex(skinId);
  if (!index || costumeLines[static_cast<std::size_t>(*index)].empty()) return nullptr;
  return &costumeLines[static_cast<std::size_t>(*index)];
}

bool IntroRecord::takeCostumeLine(std::string_view skinId) {
  const std::string* line = costumeLine(skinId);
  if (!line) return false;
  fraseIntro6 = *line;
  return true;
}

std::optional<int> SkinRecord::price() const {
  // The empty test is needed because all_of is true for no characters and stoi throws on an empty
  // string; "750" gives 750, "logro" gives nullopt.
  if (unlock.empty() || !std::all_of(unlock.begin(), unlock.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(unlock);
}

std::size_t pickTipIndex(std::size_t tipCount, bool transformationLearned, double random) {
  constexpr std::size_t lastPlainTip = 8;
  if (tipCount == 0) return 0;
  std::size_t highest = transformationLearned ? tipCount - 1 : std::min(lastPlainTip, tipCount - 1);
  // Rounds to nearest, so both end tips get half the share of the others: with highest 8, 0.05
  // gives 0.9 and then 0, while 0.07 gives 1.06 and then 1.
  auto index = static_cast<std::size_t>(std::floor(random * static_cast<double>(highest) + 0.5));
  return std::min(index, highest);
}

// A linear walk, so the first row added wins if a key repeats.
const UnlockableRow* UnlockablesTable::find(std::string_view key) const {
  auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Entry& e) { return e.first == key; });
  return found == rows_.end() ? nullptr : &found->second;
}

const UnlockableRow& UnlockablesTable::at(std::string_view key) const {
  if (const UnlockableRow* row = find(key)) return *row;
  throw std::out_of_range("no unlockable named " + std::string(key));
}

}  // namespace brodek
