#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

namespace brodek::whole {

// A player that knows nothing of the game: it taps what listens to touches and places it doesn't, holds several
// fingers, presses keys, leaves and comes back, waits, and turns the screen. Each game starts from a record of
// its own (a new game, a rich random one, or the one the last game left), and the whole game runs headless on the
// packaged assets. After every step it checks what must always hold (nothing asked for is missing from the
// packaged assets, no fight freezes, the balance never goes below zero); at the end of each game it checks that the
// record on disk loads again into the same state.
class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, std::filesystem::path folder);

  // Plays until `steps` frames have gone by, or until the first fault; returns the fault, empty when none.
  std::string play(std::int64_t steps);

  // What the play went through, for the log.
  std::int64_t stepsDone = 0;
  int games = 0;
  std::map<std::string, std::int64_t> stepsIn;  // by screen, and by fight mode and stage
  std::set<std::string> fights;                 // "mode/stage" of every fight that began
  std::int64_t longestStill = 0;                // longest stretch of unpaused fight frames without a change

  std::string summary() const;

 private:
  enum class Start { NewGame, RichRecord, LastRecord };
  void writeRecord(Start start);
  std::string playOneGame(std::int64_t steps);

  std::uint64_t seed_;
  std::mt19937_64 dice_;
  std::filesystem::path folder_;
};

}  // namespace brodek::whole
