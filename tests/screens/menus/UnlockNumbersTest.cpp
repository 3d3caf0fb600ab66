// Saved records whose unlock numbers do not fit together, loaded by the whole game and played by real touches: the
// achievements list shows every held achievement once, newest first, and the next purchase takes a number that no
// other unlock holds. A record that the game wrote itself loads as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Driver.hpp"
#include "Game.hpp"
#include "HeadlessPlatform.hpp"
#include "Startup.hpp"
#include "core/RecordFile.hpp"
#include "core/SavedRecord.hpp"
#include "engine/TextField.hpp"
#include "objects/widgets/LogroBox.hpp"
#include "screens/menus/LogrosMenu.hpp"
#include "screens/menus/MainMenu.hpp"
#include "screens/menus/PlayMenu.hpp"

namespace brodek {
namespace {

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct LoadedGame {
  drive::HeadlessPlatform platform{std::filesystem::temp_directory_path() /
                                   ("brodek-unlocks-" + std::to_string(::getpid()))};
  std::filesystem::path file = platform.saveFolder() / (std::string(kRecordStore) + ".json");
  std::unique_ptr<Startup> app;
  std::unique_ptr<drive::Driver> driver;
  std::string said;  // what the start told on stderr

  LoadedGame() { std::filesystem::remove(file); }
  ~LoadedGame() {
    driver.reset();
    app.reset();
    std::filesystem::remove_all(platform.saveFolder());
  }
  void start() {
    ::testing::internal::CaptureStderr();
    app = std::make_unique<Startup>(platform);
    said = ::testing::internal::GetCapturedStderr();
    driver = std::make_unique<drive::Driver>(*app);
    wait(320);  // the title, the reveal and the bar's slide
  }
  GameConfig& config() { return app->config(); }
  MainMenu& menu() { return *app->game().mainMenu; }
  void run(const std::string& command) { ASSERT_EQ(driver->run(command), "{}") << command; }
  void wait(int steps) { run("wait " + std::to_string(steps)); }
  void tap(const std::string& name) { run("tap " + name); }
};

struct Card {
  std::string key;
  bool unlocked;
};

// The cards of the list from the top, and whether the first heading shows.
std::vector<Card> listedCards(LogrosMenu& list, const std::string& firstHeading, bool& headingShown) {
  std::vector<Card> cards;
  headingShown = false;
  for (const auto& child : list.scroller->children()) {
    if (const auto* card = dynamic_cast<const LogroBox*>(child.get())) {
      EXPECT_TRUE(card->tipo() == "1" || card->tipo() == "unchecked") << card->tipo();
      cards.push_back({card->logro(), card->tipo() == "1"});
    } else if (const auto* text = dynamic_cast<const engine::TextField*>(child.get())) {
      if (text->text() == firstHeading) headingShown = text->visible;
    }
  }
  return cards;
}

TEST(UnlockNumbers, EveryHeldAchievementIsListedAndTheNextPurchaseTakesAFreeNumber) {
  // Held in this order, with a costume bought and one won between them.
  const std::string played =
      R"("DerrotaAposta": 1, "PutoAmo": 2, "SkinChef": 3, "logroSkinRyu": 4, "SkinRyu": 1, "UltraCombo": 5)";
  const std::vector<std::string> playedList{"UltraCombo", "logroSkinRyu", "PutoAmo", "DerrotaAposta"};
  struct Case {
    std::string fields;  // the record's other fields; every record also holds money, a language and no tutorial
    std::vector<std::string> newestFirst;
    int next;
    bool told;
  };
  const Case cases[] = {
      {R"("unlockedLogros": {)" + played + "}", playedList, 6, true},
      {R"("unlockedLogros": {)" + played + R"(}, "numUnlockedLogros": null)", playedList, 6, true},
      {R"("unlockedLogros": {)" + played + R"(}, "numUnlockedLogros": "x")", playedList, 6, true},
      {R"("unlockedLogros": {)" + played + R"(}, "numUnlockedLogros": 3.5)", playedList, 6, true},
      {R"("unlockedLogros": {)" + played + R"(}, "numUnlockedLogros": 0)", playedList, 6, true},
      {R"("unlockedLogros": {)" + played + R"(}, "numUnlockedLogros": -5)", playedList, 6, true},
      {R"("unlockedLogros": {)" + played + R"(}, "numUnlockedLogros": 1e20)", playedList, 6, true},
      {R"("unlockedLogros": {)" + played + R"(}, "numUnlockedLogros": 2)", playedList, 6, true},
      // Numbers above what a game reaches: renumbered in their order.
      {R"("transcendence": 100, "numUnlockedLogros": 200,
          "unlockedLogros": {"PutoAmo": 87, "DerrotaAposta": 150, "UnlockSlot1": 199})",
       {"UnlockSlot1", "DerrotaAposta", "PutoAmo"},
       4,
       true},
      // Each transcendence lets thirty more numbers go by; beyond them the counter is cut.
      {R"("transcendence": 1000000, "numUnlockedLogros": 1e15, "unlockedLogros": {"PutoAmo": 1000, "maestriaId3": 5})",
       {"PutoAmo"},
       1 + 2 + 39996 * 30,
       true},
      // Two achievements under one number, and one under 0: each listed once.
      {R"("numUnlockedLogros": 4, "unlockedLogros": {"PutoAmo": 2, "DerrotaAposta": 2, "UltraCombo": 0,
          "coleccion1": 3})",
       {"coleccion1", "PutoAmo", "DerrotaAposta", "UltraCombo"},
       4,
       false},
      // No achievement held: the list starts with the locked ones.
      {R"("numUnlockedLogros": 200, "unlockedLogros": {"maestriaId3": 150, "SkinChef": 199})", {}, 3, true},
      // Values that no unlock gives these keys take the game's own.
      {R"("numUnlockedLogros": 2, "unlockedLogros": {"PutoAmo": 1, "SkinKing": 90, "SkinBrodek": 12, "x": 7})",
       {"PutoAmo"},
       2,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    LoadedGame game;
    std::ofstream(game.file) << R"({"BrodekObj": {"dedezuded": 750, "language": "LangEN", "showTutorial": false, )"
                             << c.fields << "}}";
    game.start();
    GameConfig& config = game.config();
    EXPECT_EQ(config.numUnlockedLogros, c.next);
    const auto lines = std::count(game.said.begin(), game.said.end(), '\n');
    EXPECT_EQ(lines, c.told ? 1 : 0) << game.said;
    if (c.told) {
      EXPECT_NE(game.said.find("numUnlockedLogros"), std::string::npos) << game.said;
    }

    game.tap("barCell1");
    auto* list = dynamic_cast<LogrosMenu*>(game.menu().subScreen());
    ASSERT_NE(list, nullptr);
    bool headingShown = false;
    const auto cards = listedCards(*list, config.textos().LOGROS_DESBLOQUEADOS, headingShown);
    EXPECT_EQ(cards.size(), 45u);
    std::vector<std::string> unlocked;
    for (const Card& card : cards) {
      if (card.unlocked) unlocked.push_back(card.key);
      EXPECT_EQ(card.unlocked, config.isUnlocked(card.key)) << card.key;
    }
    EXPECT_EQ(unlocked, c.newestFirst);
    EXPECT_TRUE(std::is_partitioned(cards.begin(), cards.end(), [](const Card& card) { return card.unlocked; }));
    EXPECT_EQ(headingShown, !c.newestFirst.empty());

    // Back in the menus, a costume bought now takes the next number, which nothing else holds.
    game.tap("backButton");
    game.wait(60);
    game.tap("barCell0");
    game.tap("skinCell1");
    game.tap("botonCompra");
    if (!config.isUnlocked("SkinQuenzo")) {
      ADD_FAILURE() << "nothing bought";
      continue;
    }
    const int number = config.unlockedLogros.at("SkinQuenzo");
    EXPECT_EQ(number, c.next);
    EXPECT_EQ(config.numUnlockedLogros, c.next + 1);
    for (const auto& [key, value] : config.unlockedLogros) {
      if (key != "SkinQuenzo") {
        EXPECT_NE(value, number) << key;
      }
    }
  }
}

TEST(UnlockNumbers, ARecordTheGameWroteLoadsAsItWas) {
  LoadedGame game;
  {
    // After a transcendence the thirty masteries' numbers are gone from the map.
    TextTables texts;
    RecordFile file(game.file);
    GameConfig written(texts, &file);
    written.language = "LangEN";
    written.showTutorial = false;
    written.transcendence = 125;
    written.unlockedLogros.insert({{"DerrotaAposta", 1},
                                   {"PutoAmo", 2},
                                   {"SkinChef", 3},
                                   {"logroSkinRyu", 34},
                                   {"SkinRyu", 1},
                                   {"maestriaId1", 35},
                                   {"UltraCombo", 36}});
    written.numUnlockedLogros = 37;
    written.store();
  }
  const std::string bytes = readBytes(game.file);
  game.start();
  EXPECT_EQ(game.said, "");
  EXPECT_EQ(game.config().numUnlockedLogros, 37);
  EXPECT_EQ(LogrosMenu::unlockedOrder(game.config()),
            (std::vector<std::string>{"UltraCombo", "logroSkinRyu", "PutoAmo", "DerrotaAposta"}));
  game.app->exiting();
  EXPECT_EQ(readBytes(game.file), bytes);
}

}  // namespace
}  // namespace brodek
