/*
 * Checks the rules behind three sub-screens by calling their class-level functions directly, with
 * no game, driver or touches. The picker and the board are tested as tables of arguments and
 * expected results. The achievement lists are read from a GameConfig built on the text tables,
 * whose unlock map and counter the test changes step by step, so its later checks rest on the
 * earlier unlocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameConfig.hpp"
#include "screens/menus/LogrosMenu.hpp"
#include "screens/menus/MaestriaMenu.hpp"
#include "screens/menus/TrainingMenu.hpp"
#include "texts/LangTable.hpp"

namespace brodek {
namespace {

TEST(TrainingPicker, StepsOverTheClonesStageAndWrapsAtTheBound) {
  struct Case {
    int bound, from;
    bool forward;
    int to;
  };
  // The bound is itself a choice: with 4, forward from 4 gives 0 and back from 0 gives 4. Index 5
  // is stepped over both ways, so with bound 5 forward from 4 gives 6, while back from 0 gives 4.
  const Case cases[] = {
      {1, 0, true, 1},  {1, 1, true, 0}, {1, 0, false, 1}, {4, 4, true, 0},  {4, 0, false, 4},
      {5, 4, true, 6},  {5, 6, true, 0}, {5, 0, false, 4}, {7, 6, false, 4}, {8, 7, true, 0},
      {8, 0, false, 7}, {1, 6, true, 0},  // a stored opponent beyond the bound steps on to the first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrainingMenu::stepEnemy(c.from, c.bound, c.forward), c.to)
        << "bound " << c.bound << " from " << c.from << (c.forward ? " forward" : " back");
  }
}

TEST(MasteryBoardLayout, HexagonsSitTwoARowAndTheTranscendenceAlone) {
  struct Case {
    int id, nivel;
    float x, y;
  };
  // Ids 1 and 2 share a height; id 3 sits midway between them, (12 + 94) / 2 = 53, and 22.5 lower.
  for (const Case& c :
       {Case{1, 1, 12, 32.5f}, Case{2, 1, 94, 32.5f}, Case{3, 1, 53, 55}, Case{7, 2, 53, 153}, Case{31, 6, 73, 643}}) {
    const engine::Point p = MaestriaMenu::hexagonPlace(c.id, c.nivel);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.id;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.id;
  }
  EXPECT_EQ(pasarATresCifras(7), "007");
  EXPECT_EQ(pasarATresCifras(31), "031");
}

TEST(AchievementsList, UnlockedNewestFirstThenLockedByCategory) {
  TextTables texts;
  GameConfig c{texts};
  c.language = "LangEN";
  c.setLanguage();
  const auto fresh = LogrosMenu::lockedOrder(c);
  EXPECT_TRUE(LogrosMenu::unlockedOrder(c).empty());
  ASSERT_EQ(fresh.size(), 45u);
  EXPECT_EQ(c.desbloqueablesList->at(fresh.front()).category, 1);
  // A, a costume purchase, B, C: listed C, B, A.
  c.unlockedLogros["UltraCombo"] = c.numUnlockedLogros++;
  c.unlockedLogros["SkinQuenzo"] = c.numUnlockedLogros++;
  c.unlockedLogros["PutoAmo"] = c.numUnlockedLogros++;
  c.unlockedLogros["coleccion1"] = c.numUnlockedLogros++;
  // The costume holds a number between two achievements, so the list must pass over it without
  // stopping there.
  EXPECT_EQ(LogrosMenu::unlockedOrder(c), (std::vector<std::string>{"coleccion1", "PutoAmo", "UltraCombo"}));
  // Taken from the held keys, whatever the next number says.
  for (int next : {1, 3}) {
    // Either value is no higher than a number already held, so counting down from it would lose
    // the newest unlocks.
    c.numUnlockedLogros = next;
    EXPECT_EQ(LogrosMenu::unlockedOrder(c), (std::vector<std::string>{"coleccion1", "PutoAmo", "UltraCombo"})) << next;
  }
  c.numUnlockedLogros = 5;
  int last = 0;
  for (const auto& key : LogrosMenu::lockedOrder(c)) {
    EXPECT_GE(c.desbloqueablesList->at(key).category, last) << key;
    last = c.desbloqueablesList->at(key).category;
  }
  // Within the scores and collections, each language lists its rows in its own table's order.
  for (auto [language, first, second] : {std::tuple{"LangEN", "puntuacionAbsurda", "RealPutoAmo"},
                                         std::tuple{"LangES", "RealPutoAmo", "puntuacionAbsurda"}}) {
    c.language = language;
    // Needed after each change of language, since the order checked below follows that language's
    // table.
    c.setLanguage();
    const auto locked = LogrosMenu::lockedOrder(c);
    const auto at = [&](std::string_view key) { return std::find(locked.begin(), locked.end(), key) - locked.begin(); };
    // Neighbours in both languages, with only their order swapped.
    EXPECT_EQ(at(first) + 1, at(second)) << language;
  }
}

}  // namespace
}  // namespace brodek
