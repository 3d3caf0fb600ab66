/*
 * Checks, from tables of cases, how a fight's result moves the game to its next stage and how much
 * money a run pays out. The stage tests load counters into a GameConfig, call applyStageRules()
 * and compare the counters afterwards. The earnings test replays the events of one run on a single
 * config, because what a step pays depends on what the earlier steps paid. A retry goes through
 * prepareRetry() and leaves the run open, while restartGameParameters() begins a new run.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.hpp"
#include "core/StageRules.hpp"

namespace brodek {
namespace {

// The five numbers the stage rules may change, bundled so that one comparison covers them and a
// forgotten one cannot slip by.
struct Counters {
  int stageNum, roundWins, roundLoses, maxStageNum, stageMaestriaNum;
  bool operator==(const Counters&) const = default;
};

// GoogleTest uses this to print both sides of a failed comparison. Without it the message would
// show raw bytes.
std::ostream& operator<<(std::ostream& out, const Counters& c) {
  return out << "stage " << c.stageNum << " wins " << c.roundWins << " loses " << c.roundLoses << " max "
             << c.maxStageNum << " mastery fight " << c.stageMaestriaNum;
}

struct StageCase {
  const char* name;
  GameMode mode;
  int skin;
  Counters before;
  Counters after;
};

TEST(StageRules, NextAppliesTheRulesOfEachMode) {
  // The costume number for which a story win at stage 4 goes straight to 6.
  constexpr int transform = 19;
  // Two round wins end a match. In story mode both round counters then return to 0. In training
  // and mastery a win takes one off the wins, 2 to 1, and leaves the losses alone. Stage 5 is
  // passed over in training, so 4 leads to 6. After stage 7 the number wraps to 0, yet in the
  // story and mastery cases the highest stage reached goes on to 8.
  const StageCase cases[] = {
      {"story win advances", GameMode::Story, 0, {0, 2, 1, 1, 1}, {1, 0, 0, 1, 1}},
      {"story win reaches the clone's arrival", GameMode::Story, 0, {4, 2, 0, 4, 1}, {5, 0, 0, 5, 1}},
      {"transformed costume skips the arrival", GameMode::Story, transform, {4, 2, 0, 4, 1}, {6, 0, 0, 6, 1}},
      {"story loss restarts the stage", GameMode::Story, 0, {3, 1, 2, 3, 1}, {3, 0, 0, 3, 1}},
      {"next round of a match", GameMode::Story, 0, {3, 1, 1, 3, 1}, {3, 1, 1, 3, 1}},
      {"last story stage wraps", GameMode::Story, 0, {7, 2, 0, 7, 1}, {0, 0, 0, 8, 1}},
      {"training skips the arrival", GameMode::Training, 0, {4, 2, 1, 1, 1}, {6, 1, 1, 6, 1}},
      {"training keeps a higher reach", GameMode::Training, 0, {1, 2, 1, 7, 1}, {2, 1, 1, 7, 1}},
      {"mastery wraps and counts the fight", GameMode::Mastery, 0, {7, 2, 1, 7, 7}, {0, 1, 1, 8, 8}},
  };
  for (const StageCase& c : cases) {
    TextTables texts;
    GameConfig config(texts);
    config.currentGameMode = c.mode;
    config.currentSkin = c.skin;
    config.stageNum = c.before.stageNum;
    config.roundWins = c.before.roundWins;
    config.roundLoses = c.before.roundLoses;
    config.maxStageNum = c.before.maxStageNum;
    config.stageMaestriaNum = c.before.stageMaestriaNum;
    config.totalPoints = 321;
    config.heroSuperPoints = config.enemySuperPoints = 50;
    // Taken from the counters before the call, since the rules change them.
    bool won = c.before.roundWins >= 2;
    applyStageRules(config);
    Counters after{config.stageNum, config.roundWins, config.roundLoses, config.maxStageNum, config.stageMaestriaNum};
    EXPECT_EQ(after, c.after) << c.name;
    // Points are carried over as the stage's score after a win. After a loss or an open match the
    // score stays 0.
    EXPECT_EQ(config.lastStageScore, won ? 321 : 0) << c.name;
    EXPECT_EQ(config.enemySuperPoints, won ? 0 : 50) << c.name;
    // A win empties the opponent's meter in every mode, but the hero's in story mode alone. The
    // hero keeps the 50 in training and mastery.
    EXPECT_EQ(config.heroSuperPoints, won && c.mode == GameMode::Story ? 0 : 50) << c.name;
  }
}

TEST(StageRules, RetryStartsTheStageAgainWithoutItsTalk) {
  TextTables texts;
  GameConfig config(texts);
  config.stageNum = 3;
  // Two losses make this a lost match, the state from which a retry is offered.
  config.roundLoses = 2;
  config.roundWins = 1;
  prepareRetry(config);
  applyStageRules(config);
  EXPECT_TRUE(config.skipDialogue);
  EXPECT_EQ(config.stageNum, 3);
  EXPECT_EQ(config.roundWins + config.roundLoses, 0);
}

TEST(StageRules, TargetsByName) {
  for (ScreenTarget t : {ScreenTarget::Intro, ScreenTarget::Next, ScreenTarget::Retry, ScreenTarget::Menu,
                         ScreenTarget::Win, ScreenTarget::Lose}) {
    // Turning each target into its name and back ties the two functions together: a new target
    // needs an entry in both.
    EXPECT_EQ(parseTarget(targetName(t)), t);
  }
  EXPECT_FALSE(parseTarget("credits"));
}

// A run's events and the money each payment adds.
enum class Step { Menu, Lose, Retry, FinalWin };
// `steps` and `paid` run in parallel: paid[i] belongs to steps[i], so both lists need the same
// length.
struct PaymentCase {
  const char* name;
  std::vector<std::pair<Step, int>> steps;  // the step and the run's points when it comes
  std::vector<std::int64_t> paid;           // money added at each step
};

TEST(Earnings, PaidOncePerRunAndRetriesPayOnlyTheirGain) {
  // The amounts fit 20 for every hundred points begun: 950 counts as ten hundreds and pays 200,
  // 262 as three and pays 60. After a retry, what was already paid is taken off. A loss at 3231
  // pays 660, and the win at 3722 is worth 760, so 100 is added. When the later result is worth
  // less, the step pays 0 and takes nothing back.
  const PaymentCase cases[] = {
      {"950 points pay 200", {{Step::Menu, 950}}, {200}},
      {"two menus pay once", {{Step::Menu, 950}, {Step::Menu, 950}}, {200, 0}},
      {"a lost mastery run at 262", {{Step::Menu, 262}}, {60}},
      {"a final win, then the ending's menu", {{Step::FinalWin, 1200}, {Step::Menu, 1200}}, {240, 0}},
      {"retry then a richer loss pays the gain",
       {{Step::Lose, 500}, {Step::Retry, 400}, {Step::Lose, 900}},
       {100, 0, 80}},
      {"retry then a poorer loss pays nothing",
       {{Step::Lose, 500}, {Step::Retry, 200}, {Step::Lose, 300}},
       {100, 0, 0}},
      {"the loss after a retry, then its menu",
       {{Step::Lose, 500}, {Step::Retry, 400}, {Step::Lose, 900}, {Step::Menu, 900}},
       {100, 0, 80, 0}},
      {"a retried run that wins is paid the rest of its worth",
       {{Step::Lose, 500}, {Step::Retry, 400}, {Step::FinalWin, 2000}, {Step::Menu, 2000}},
       {100, 0, 300, 0}},
      {"a loss at the last stage, retried and won",
       {{Step::Lose, 3231}, {Step::Retry, 3231}, {Step::FinalWin, 3722}},
       {660, 0, 100}},
      {"a retried win below the loss pays nothing",
       {{Step::Lose, 3000}, {Step::Retry, 2000}, {Step::FinalWin, 2000}},
       {600, 0, 0}},
      {"zero points still mark the run", {{Step::Menu, 0}, {Step::Menu, 5000}}, {0, 0}},
  };
  for (const PaymentCase& c : cases) {
    TextTables texts;
    GameConfig config(texts);
    // Clears the marks of earlier payments, so the first step of each case is met by an unpaid
    // run.
    config.restartGameParameters();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      auto [step, points] = c.steps[i];
      config.totalPoints = points;
      std::int64_t before = config.dedezuded;
      switch (step) {
        case Step::Menu:
        case Step::Lose:
          payRunEarnings(config);
          break;
        case Step::Retry:
          prepareRetry(config);
          break;
        case Step::FinalWin:
          payFinalWinEarnings(config);
          break;
      }
      // The difference over one step is compared and not the balance, so a wrong payment is
      // reported at the step where it happens.
      EXPECT_EQ(config.dedezuded - before, c.paid[i]) << c.name << ", step " << i;
    }
    // The same config goes on into a second run, which shows that the mark of payment ends with
    // the run and not with the config.
    config.restartGameParameters();
    config.totalPoints = 100;
    EXPECT_EQ(payRunEarnings(config), 20) << c.name << ": a new run is paid again";
  }
}

}  // namespace
}  // namespace brodek
