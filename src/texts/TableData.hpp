#pragma once

// What the two language tables share: every number, icon, sheet and price. Each language supplies
// only its words, so the two can never disagree on a figure.

#include <array>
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

// The keys in the order of the achievements list within each category.
extern const std::array<std::string_view, kUnlockableCount> kUnlockableKeys;

void fillUnlockables(UnlockablesTable& table, const std::array<UnlockableWords, kUnlockableCount>& words);
// `groupTags` are the words of the eight exclusion groups; `extra` is row 28's unread note.
void fillMasteries(MasteryTable& table, const std::array<MasteryWords, kMasteryCount>& words,
                   const std::array<std::string_view, kMasteryGroupCount>& groupTags, std::string_view extra);
void fillSkins(std::array<SkinRecord, kSkinCount>& skins, const std::array<SkinWords, kSkinCount>& words);
// Every opponent's four shown names are the same word.
void fillDialogueNames(std::array<DialogueRecord, kStageCount>& records,
                       const std::array<std::string_view, kStageCount>& names);

}  // namespace brodek::tables
