/*
 * Advances the run's round and stage counters and works out its payments, all in the shared
 * GameConfig. prepareRetry and the two payment functions work together through
 * zovozevadoRecibidos, retriedSincePayment and runEarningsPaid.
 */
#include "core/StageRules.hpp"

#include <algorithm>
#include <array>

#include "core/GameConfig.hpp"

namespace brodek {

namespace {
// Indexed by ScreenTarget, so the order must follow the enum.
constexpr std::array<std::string_view, 6> kTargetNames{"intro", "next", "retry", "menu", "win", "lose"};
}

std::string_view targetName(ScreenTarget target) { return kTargetNames[static_cast<std::size_t>(target)]; }

std::optional<ScreenTarget> parseTarget(std::string_view name) {
  auto found = std::find(kTargetNames.begin(), kTargetNames.end(), name);
  if (found == kTargetNames.end()) return std::nullopt;
  return static_cast<ScreenTarget>(found - kTargetNames.begin());
}

void applyStageRules(GameConfig& c) {
  if (c.roundWins >= 2) {
    ++c.stageNum;
    c.lastStageScore = c.totalPoints;
    bool transformed = c.currentSkinId() == "SkinTransform";
    if (c.stageNum == kCloneIntroStage && (transformed || c.currentGameMode != GameMode::Story)) ++c.stageNum;
    // Recorded before the wrap to 0 below, which would otherwise hide the last stage reached.
    c.maxStageNum = std::max(c.maxStageNum, c.stageNum);
    c.enemySuperPoints = 0;
    c.roundLoses = 0;
    if (c.currentGameMode == GameMode::Story) {
      c.roundWins = 0;
      c.heroSuperPoints = 0;
    } else {
      if (c.currentGameMode == GameMode::Mastery) ++c.stageMaestriaNum;
      // One win and one loss each, so the next round decides the fight either way.
      c.roundWins = 1;
      c.roundLoses = 1;
    }
    if (c.stageNum >= kStageCount) c.stageNum = 0;
  } else if (c.roundLoses >= 2) {
    c.roundLoses = 0;
    c.roundWins = 0;
  }
}

void prepareRetry(GameConfig& c) {
  c.skipDialogue = true;
  c.roundLoses = 0;
  c.roundWins = 0;
  if (c.zovozevadoRecibidos) c.retriedSincePayment = true;
}

// If 100 was paid and a retry brings the earnings to 160, 60 more is paid; without a retry a
// second call pays 0. The first payment does not subtract runEarningsPaid, so that field must be 0
// when a run begins.
std::int64_t payRunEarnings(GameConfig& c) {
  std::int64_t earnings = 2 * c.getMoneyFromTotalPoints();
  std::int64_t paid = 0;
  if (!c.zovozevadoRecibidos) {
    paid = earnings;
  } else if (c.retriedSincePayment) {
    paid = std::max<std::int64_t>(earnings - c.runEarningsPaid, 0);
  }
  c.dedezuded += paid;
  c.runEarningsPaid += paid;
  c.zovozevadoRecibidos = true;
  c.retriedSincePayment = false;
  return paid;
}

// Subtracts what was paid whether or not a retry is marked, so a repeated call with the same total
// pays 0.
std::int64_t payFinalWinEarnings(GameConfig& c) {
  std::int64_t paid = std::max<std::int64_t>(2 * c.getMoneyFromTotalPoints() - c.runEarningsPaid, 0);
  c.dedezuded += paid;
  c.runEarningsPaid += paid;
  c.zovozevadoRecibidos = true;
  c.retriedSincePayment = false;
  return paid;
}

}  // namespace brodek
