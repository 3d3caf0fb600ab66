#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brodek {

inline constexpr int kStageCount = 8;
inline constexpr int kSkinCount = 20;
inline constexpr int kCloneIntroStage = 5;
inline constexpr int kFinalStage = 7;

// Stage keys in story order; index 5 is the clone's scripted arrival.
inline constexpr std::array<std::string_view, kStageCount> kStageList{"tarvil",    "kranzer",      "nefira", "orvano",
                                                                      "danKorvel", "br0dek_intro", "br0dek", "kedorb"};

// The opponent of each stage; the scripted stage and the next one share the clone.
inline constexpr std::array<std::string_view, kStageCount> kEnemyIdList{"Tarvil",    "Kranzer", "Nefira", "Orvano",
                                                                        "DanKorvel", "Br0dek",  "Br0dek", "Kedorb"};

// The costumes in the order of the costume grid.
inline constexpr std::array<std::string_view, kSkinCount> kSkinList{
    "SkinBrodek",    "SkinQuenzo",    "SkinVelmar",    "SkinFV",     "SkinTanga",   "SkinPresident", "SkinChef",
    "SkinReportero", "SkinZapoloBoy", "SkinAfricano",  "SkinVorlen", "SkinDunvara", "SkinRiruraduz", "SkinRyu",
    "SkinCyborg",    "SkinKen",       "SkinBatBrodek", "SkinOtaku",  "SkinKing",    "SkinTransform"};

std::optional<int> stageIndex(std::string_view stageKey);
std::optional<int> skinIndex(std::string_view skinId);

// "SkinChef" -> "skinChef": the costume's frames are named after it.
std::string texturePrefix(std::string_view skinId);

}  // namespace brodek
