#pragma once

// What the two language tables share: every number, icon, sheet and price. Each language supplies
// only its words, so the two can never disagree on a figure.

#include <array>
#include <span>
#include <string_view>

#include "texts/LangTable.hpp"

namespace brodek::tables {

inline constexpr int kUnlockableCount = 45;
inline constexpr int kMasteryGroupCount = 8;

struct UnlockableWords {
  std::string_view name, description, reward;
};
struct MasteryWords {
  std::string_view nombre, description;
};
struct SkinWords {
  std::string_view name, description;
};

// The keys in the Spanish table's order; the achievements list follows its table's order within each category. The
// words and the figures of every language are given in this order.
extern const std::array<std::string_view, kUnlockableCount> kUnlockableKeys;
// The English table lists "puntuacionAbsurda" before "RealPutoAmo"; every other row stands where it does in Spanish.
extern const std::array<std::string_view, kUnlockableCount> kEnglishUnlockableOrder;

inline constexpr int kGameModeCount = 3;

// Everything one language says; the table is made from it the same way for every language.
struct LanguageWords {
  void (*texts)(TextStrings&);
  void (*intro)(IntroRecord&);
  const std::array<UnlockableWords, kUnlockableCount>& unlockables;       // in the order of kUnlockableKeys
  const std::array<std::string_view, kUnlockableCount>& unlockableOrder;  // the order the table lists its rows in
  const std::array<MasteryWords, kMasteryCount>& masteries;
  const std::array<std::string_view, kMasteryGroupCount>& masteryGroups;  // the eight exclusion groups' words
  std::string_view masteryNote;                                           // row 28's unread note
  const std::array<SkinWords, kSkinCount>& skins;
  const std::array<std::string_view, kStageCount>& opponentNames;  // each opponent's four shown names
  std::span<const std::string_view> tips;
  const std::array<std::string_view, kGameModeCount>& gameModes;
};

// Throws std::invalid_argument when the unlockables order does not name every key exactly once.
LangTable makeTable(const LanguageWords& words);

}  // namespace brodek::tables
