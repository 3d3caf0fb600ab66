#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brodek {

struct GameConfig;

// Where a screen wants the game to go next.
enum class ScreenTarget { Intro, Next, Retry, Menu, Win, Lose };

std::string_view targetName(ScreenTarget target);
std::optional<ScreenTarget> parseTarget(std::string_view name);

// The run's counters on "next": two round wins advance the stage (skipping the clone's scripted arrival outside
// story and in the transformed costume; outside story the next fight is a single round), two round losses restart
// the stage, anything else plays the next round.
void applyStageRules(GameConfig& config);

// "retry": the lost stage again, from no rounds and without its opening talk.
void prepareRetry(GameConfig& config);

// The run's earnings (twice getMoneyFromTotalPoints) on "menu" and "lose": paid once per run, except that a run
// retried after that payment is paid what its new total is worth beyond what was paid already, never less than 0.
// Returns what was added to the money.
std::int64_t payRunEarnings(GameConfig& config);

// The payment at the knock-out that wins the story's last stage: the run's earnings less what a loss before its
// retry has already paid, never less than 0; the run then counts as paid, so the "menu" after the ending adds
// nothing.
std::int64_t payFinalWinEarnings(GameConfig& config);

}  // namespace brodek
