#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/Ids.hpp"

namespace brodek {

// The hero's monologue in the story's intro scene.
struct IntroRecord {
  std::string fraseIntro1, fraseIntro2, fraseIntro3, fraseIntro4, fraseIntro5;
  std::string fraseIntro6;                           // the scene writes the worn costume's line here
  std::string fraseIntro7;                           // never shown
  std::array<std::string, kSkinCount> costumeLines;  // by skin index; SkinBrodek has none

  // The line of a costume, or nullptr when it has none.
  const std::string* costumeLine(std::string_view skinId) const;
  // What the intro scene does before the hero's sixth line: copies the worn costume's line into fraseIntro6.
  // False (and fraseIntro6 untouched) for a costume without a line, whose intro ends after the fifth.
  bool takeCostumeLine(std::string_view skinId);
};

// One achievement.
struct UnlockableRow {
  std::string name;
  bool unlocked = false;
  std::string description;
  std::string reward;
  std::string icon;
  int category = 0;
  int zovozevado = 0;
  bool logro = true;
  std::string extra3;
};

// The achievements by unlock key, in a fixed order that the achievements list walks.
class UnlockablesTable {
 public:
  using Entry = std::pair<std::string, UnlockableRow>;

  void add(std::string key, UnlockableRow row) { rows_.emplace_back(std::move(key), std::move(row)); }
  const UnlockableRow* find(std::string_view key) const;
  const UnlockableRow& at(std::string_view key) const;  // every key the game grants has a row
  std::size_t size() const { return rows_.size(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<Entry> rows_;
};

// One mastery; its index in the table is its mastery id.
struct MasteryRow {
  int nivel = 1;
  std::string nombre;
  std::string description;
  int precio = 0;
  std::string similares;  // masteries with equal, non-empty tags exclude each other
  std::string m_ex3;
};

using MasteryTable = std::vector<MasteryRow>;

inline constexpr int kMasteryCount = 32;  // row 0 the empty slot, 1..30 the masteries, 31 the transcendence
inline constexpr int kTranscendenceId = 31;

// One costume.
struct SkinRecord {
  std::string name;
  std::string atlas;  // the name of the atlas getter that holds its frames
  std::string description;
  std::string unlock;  // "logro", or the price in digits
  std::string longDescription;

  // The price as a number, or nullopt for a costume won by an achievement.
  std::optional<int> price() const;
};

// The index of the tip to show for a random fraction in [0, 1): the tips about the transformation (from index 9
// on) stay hidden until it is learned.
std::size_t pickTipIndex(std::size_t tipCount, bool transformationLearned, double random);

}  // namespace brodek
