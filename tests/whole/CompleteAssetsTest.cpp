// Everything the game can ask for is packaged: the whole game runs on the embedded assets, through every fight of
// every costume against every opponent in every mode, every story scene and every menu page, in both languages,
// and nothing it builds lacks a picture, a frame, a font, a letter or a sound. The names come from the game's own
// tables as it builds its screens: the clip tables of the fighters, the costume records, the opponents' sets and
// voices, the stage tracks, the text keys and the scripts. On the same walk, and on the pause menu, the mastery
// board and the transcend question besides, no line of letters touches another: accents and descenders keep clear.

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <set>
#include <string>

#include "Game.hpp"
#include "HeadlessPlatform.hpp"
#include "Startup.hpp"
#include "core/ScreenChange.hpp"
#include "engine/Clip.hpp"
#include "engine/Image.hpp"
#include "engine/Stage.hpp"
#include "engine/TextField.hpp"
#include "objects/fight/GameMenu.hpp"
#include "objects/widgets/BlackPopUp.hpp"
#include "screens/fight/InGame.hpp"
#include "screens/menus/MaestriaMenu.hpp"
#include "screens/menus/MainMenu.hpp"
#include "whole/Audit.hpp"

namespace brodek::whole {
namespace {

class WholeGame {
 public:
  explicit WholeGame(const std::string& language)
      : platform_(std::filesystem::temp_directory_path() / ("brodek-assets-" + language + std::to_string(::getpid())),
                  language) {
    std::filesystem::remove(platform_.saveFolder() / "BRODEK_VANTOR_ZODERIV_V1.json");
    app_ = std::make_unique<Startup>(platform_);
  }
  ~WholeGame() {
    app_.reset();
    std::filesystem::remove_all(platform_.saveFolder());
  }

  Game& game() { return app_->game(); }
  GameConfig& config() { return app_->config(); }
  const engine::FontLibrary& fonts() { return app_->assets().fonts(); }
  void playEffect(std::string_view name) { app_->audio().playEffect(name); }

  // Every achievement, costume and mastery owned, three masteries worn, every stage reached, money to spend.
  void unlockEverything() {
    GameConfig& c = config();
    int next = c.numUnlockedLogros;
    for (const auto& [key, row] : *c.desbloqueablesList) c.unlockedLogros[key] = next++;
    for (std::string_view skin : GameConfig::skinList) c.unlockedLogros[std::string(skin)] = next++;
    for (int id = 1; id < kTranscendenceId; ++id) c.unlockedLogros["maestriaId" + std::to_string(id)] = next++;
    c.numUnlockedLogros = next;
    c.maestriasSeleccionadas = {3, 12, 25};
    c.maxStageNum = kStageCount;
    c.record = 123456;
    c.dedezuded = 99999;
  }

  engine::Stage& stage() { return app_->stage(); }
  // At the default viewport a stage unit is a pixel.
  void tap(engine::Point at) {
    app_->touch(0, engine::TouchPhase::Began, at);
    steps(1);
    app_->touch(0, engine::TouchPhase::Ended, at);
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) app_->step();
  }
  engine::DisplayObject& current() {
    if (game().InGameScreen) return *game().InGameScreen;
    if (game().escena) return *game().escena;
    return *game().mainMenu;
  }
  void go(ScreenTarget target, int frames) {
    requestScreenChange(current(), target);
    steps(frames);
  }

  // What is missing so far, with where it was seen; each fault once.
  void look(const std::string& where) {
    for (const std::string& fault : auditTree(app_->stage(), fonts())) {
      if (seen_.insert(fault).second) faults.insert(where + ": " + fault);
    }
    for (const std::string& fault : touchingLetters(app_->stage(), fonts())) {
      if (seen_.insert(fault).second) touching.insert(where + ": " + fault);
    }
    for (; traced_ < platform_.traced.size(); ++traced_) {
      const std::string& line = platform_.traced[traced_];
      if (line.starts_with("assets:") && seen_.insert(line).second) faults.insert(where + ": " + line);
    }
  }

  // A tap in the middle of what the player sees of an object.
  void tapOn(const engine::DisplayObject& object) { tap(object.bounds(nullptr).center()); }

  std::set<std::string> faults;
  std::set<std::string> touching;  // lines of letters that touch, with where they were seen

 private:
  drive::HeadlessPlatform platform_;
  std::unique_ptr<Startup> app_;
  std::set<std::string> seen_;
  std::size_t traced_ = 0;
};

constexpr const char* kPages[] = {"playMenu",   "difficultyMenu", "trainingMenu", "maestriaMenu",
                                  "logrosMenu", "optionsMenu",    "hallOfFame"};

std::string listed(const std::set<std::string>& faults) {
  std::string out;
  for (const std::string& f : faults) out += "\n  " + f;
  return out;
}

TEST(CompleteAssets, TheLookSeesEveryKindOfGap) {
  WholeGame whole("en");
  whole.steps(2);
  whole.look("start");
  ASSERT_TRUE(whole.faults.empty()) << listed(whole.faults);
  auto& box = whole.game().add<engine::Container>();
  box.setName("box");
  box.add<engine::Image>(nullptr).setName("blank");
  const engine::Texture* frame = whole.game().pixelTrama->texture();
  box.add<engine::Clip>(std::vector<const engine::Texture*>{frame, nullptr}).setName("halfClip");
  box.add<engine::Clip>(std::vector<const engine::Texture*>{}).setName("emptyClip");
  box.add<engine::TextField>(whole.fonts(), 100, 20, "Ok \u263A", engine::TextFormat{.font = "brodekfont"})
      .setName("smiley");
  whole.playEffect("nonesuchSound");
  whole.look("gaps");
  EXPECT_EQ(listed(whole.faults), listed({"gaps: game/box/blank: no picture", "gaps: game/box/emptyClip: no frames",
                                          "gaps: game/box/halfClip: frame 1 of 2 has no picture",
                                          "gaps: game/box/smiley \"Ok \u263A\": brodekfont lacks \u263A",
                                          "gaps: assets: no sound nonesuchSound"}));
}

// The letters' check: lines of one field set without air under an accented capital touch, the same lines with room
// do not; two different texts laid over one another touch, unless another widget's picture lies between them; a
// copy laid over its own text is no fault.
TEST(CompleteAssets, TheLookSeesLinesAndFieldsThatTouch) {
  WholeGame whole("es");
  whole.steps(2);
  whole.look("start");
  ASSERT_TRUE(whole.touching.empty()) << listed(whole.touching);
  auto& box = whole.game().add<engine::Container>();
  box.setName("box");
  auto text = [&](engine::Container& parent, const std::string& name, const std::string& words, float leading, float x,
                  float y) {
    engine::TextFormat look{.font = "fontPressStart",
                            .size = 7,
                            .hAlign = engine::HAlign::Left,
                            .vAlign = engine::VAlign::Top,
                            .leading = leading};
    auto& field = parent.add<engine::TextField>(whole.fonts(), 120, 60, words, look);
    field.setName(name);
    field.setPosition(x, y);
  };
  text(box, "tight", "CAMION\nMAESTRÍA", 0, 0, 0);
  text(box, "airy", "CAMION\nMAESTRÍA", 3, 150, 0);
  text(box, "under", "PATADA", 0, 0, 100);
  text(box, "over", "BLOQUEO", 0, 4, 102);
  text(box, "text", "ATRÁS", 0, 0, 160);
  text(box, "copy", "ATRÁS", 0, 0, 160);
  text(box, "hidden", "PATADA", 0, 150, 100);
  auto& cover = box.add<engine::Container>();
  cover.add<engine::Quad>(200, 40, 0x000000).setPosition(140, 90);
  text(cover, "shown", "BLOQUEO", 0, 154, 102);
  whole.look("box");
  std::string seen = listed(whole.touching);
  EXPECT_EQ(whole.touching.size(), 2u) << seen;
  EXPECT_NE(seen.find("box/tight \"CAMION|MAESTRÍA\": lines 1 and 2 touch"), std::string::npos) << seen;
  EXPECT_NE(seen.find("box/under \"PATADA\" touches game/box/over \"BLOQUEO\""), std::string::npos) << seen;
}

class CompleteAssets : public ::testing::TestWithParam<const char*> {};

TEST_P(CompleteAssets, EveryFightOfEveryCostumeAndOpponentInEveryMode) {
  WholeGame whole(GetParam());
  GameConfig& c = whole.config();
  whole.steps(2);
  for (int skin = 0; skin < kSkinCount; ++skin) {
    for (int mode = 0; mode < 3; ++mode) {
      for (int stage = 0; stage < kStageCount; ++stage) {
        // Every costume meets every opponent in story; the other modes need one costume each.
        if (mode > 0 && skin % 7 != mode) continue;
        c.currentSkin = skin;
        c.currentGameMode = static_cast<GameMode>(mode);
        c.stageNum = stage;
        c.roundWins = c.roundLoses = mode == 0 ? 0 : 1;
        whole.go(ScreenTarget::Next, 3);
        const std::string where = std::string(GameConfig::skinList[static_cast<std::size_t>(skin)]) + " vs " +
                                  std::string(GameConfig::stageList[static_cast<std::size_t>(stage)]) + " in mode " +
                                  std::to_string(mode);
        whole.look(where);
        whole.steps(240);  // the talk or the count-in, the opponent's entrance, the first exchanges
        whole.look(where);
      }
    }
  }
  EXPECT_TRUE(whole.faults.empty()) << listed(whole.faults);
  EXPECT_TRUE(whole.touching.empty()) << listed(whole.touching);
}

TEST_P(CompleteAssets, EveryStorySceneAndMenuPageWithAndWithoutUnlocks) {
  WholeGame whole(GetParam());
  GameConfig& c = whole.config();
  whole.steps(400);  // the title sequence
  whole.look("title");
  for (bool rich : {false, true}) {
    if (rich) whole.unlockEverything();
    for (int skin = 0; skin < kSkinCount; ++skin) {
      c.currentSkin = skin;
      const std::string where = std::string(GameConfig::skinList[static_cast<std::size_t>(skin)]) +
                                (rich ? " with every unlock" : " in a new game");
      for (ScreenTarget scene : {ScreenTarget::Intro, ScreenTarget::Win, ScreenTarget::Lose}) {
        whole.go(scene, 2);
        whole.look(where + ", scene " + std::string(targetName(scene)));
        whole.steps(600);
        whole.look(where + ", scene " + std::string(targetName(scene)));
      }
      whole.go(ScreenTarget::Menu, 2);
      for (const char* page :
           {"playMenu", "difficultyMenu", "trainingMenu", "maestriaMenu", "logrosMenu", "optionsMenu", "hallOfFame"}) {
        whole.game().mainMenu->cambiarMenuA(page);
        whole.steps(30);
        whole.look(where + ", menu page " + page);
      }
    }
  }
  EXPECT_TRUE(whole.faults.empty()) << listed(whole.faults);
  EXPECT_TRUE(whole.touching.empty()) << listed(whole.touching);
}

// Every page, and whatever each thing on it that takes a touch opens: boards, pop-ups, hints and cards.
TEST_P(CompleteAssets, WhatEveryMenuEntryOpens) {
  WholeGame whole(GetParam());
  GameConfig& c = whole.config();
  whole.steps(400);
  for (bool rich : {false, true}) {
    if (rich) whole.unlockEverything();
    for (const char* page : kPages) {
      for (std::size_t i = 0;; ++i) {
        if (!whole.game().mainMenu) whole.go(ScreenTarget::Menu, 2);
        c.dedezuded = rich ? 99999 : 0;
        whole.game().mainMenu->cambiarMenuA(page);
        whole.steps(5);
        std::vector<engine::Rect> entries = pressable(whole.stage(), {Startup::stageWidth, Startup::stageHeight});
        if (i >= entries.size()) break;
        whole.tap(entries[i].center());
        whole.steps(40);
        whole.look(std::string(page) + ", entry " + std::to_string(i) + (rich ? " with every unlock" : ""));
      }
    }
  }
  EXPECT_TRUE(whole.faults.empty()) << listed(whole.faults);
  EXPECT_TRUE(whole.touching.empty()) << listed(whole.touching);
}

// The mastery board with each of its hexagons selected, in a new game (closed levels, prices) and with every
// mastery bought (the names and descriptions of all of them), then the transcend question.
TEST_P(CompleteAssets, EveryMasteryOnTheBoardAndTheTranscendQuestion) {
  WholeGame whole(GetParam());
  GameConfig& c = whole.config();
  whole.steps(400);
  for (bool rich : {false, true}) {
    if (rich) whole.unlockEverything();
    c.maestriasSeleccionadas = {0, rich ? 0 : -1, -1};
    whole.go(ScreenTarget::Menu, 2);
    whole.game().mainMenu->cambiarMenuA("maestriaMenu");
    whole.steps(20);
    auto* screen = dynamic_cast<MaestriaMenu*>(whole.game().mainMenu->subScreen());
    ASSERT_NE(screen, nullptr);
    whole.look(rich ? "mastery screen with every unlock" : "mastery screen");
    whole.tapOn(*screen->slots[0]);
    whole.steps(30);
    ASSERT_TRUE(screen->boardOpen());
    for (int n = 1; n <= kTranscendenceId; ++n) {
      screen->maestriaSeleccionada = n;
      screen->seleccionarMaestria();
      whole.steps(2);
      whole.look(std::string(rich ? "every mastery bought" : "a new game") + ", mastery " + std::to_string(n));
    }
    if (rich) {
      whole.tapOn(*screen->botonEquipar);  // on the transcendence, the last selected
      whole.steps(30);
      ASSERT_TRUE(screen->confirmationOpen());
      whole.look("the transcend question");
    }
  }
  EXPECT_TRUE(whole.faults.empty()) << listed(whole.faults);
  EXPECT_TRUE(whole.touching.empty()) << listed(whole.touching);
}

// A fight's pause menu and its list of moves with the transformation locked and unlocked, opened again and again
// so that every tip comes up: each tip stands apart from the list, by more than an entry's two lines are, and ends
// inside the window's rim.
TEST_P(CompleteAssets, ThePauseMenuAndItsMoveListWithEveryTip) {
  WholeGame whole(GetParam());
  GameConfig& c = whole.config();
  whole.steps(400);
  for (bool transform : {false, true}) {
    c.unlockedTransform = transform;
    c.currentGameMode = GameMode::Training;
    c.stageNum = 0;
    c.roundWins = c.roundLoses = 1;
    whole.go(ScreenTarget::Next, 240);
    ASSERT_NE(whole.game().InGameScreen, nullptr);
    whole.tap({384, 40});  // the menu zone
    whole.steps(30);
    GameMenu* menu = whole.game().fightState.gameMenu;
    ASSERT_TRUE(menu && menu->visible);
    const std::string where = transform ? "move list with the transformation" : "move list";
    whole.look(where);
    std::set<int> tips;
    for (int i = 0; i < 60 && tips.size() < (transform ? 13u : 9u); ++i) {
      whole.tapOn(*menu->menuCellActive[1]);
      whole.steps(20);
      ASSERT_NE(menu->helpPopUp(), nullptr);
      tips.insert(menu->lastTip);
      whole.look(where + ", tip " + std::to_string(menu->lastTip));
      std::vector<const engine::TextField*> texts;  // the names, the inputs and the tip
      const engine::DisplayObject* window = nullptr;
      for (const auto& child : menu->helpPopUp()->children()) {
        if (const auto* field = dynamic_cast<const engine::TextField*>(child.get())) texts.push_back(field);
        if (child->name() == "info_window" || (!window && dynamic_cast<const engine::Image*>(child.get()))) {
          window = child.get();
        }
      }
      ASSERT_EQ(texts.size(), 3u);
      ASSERT_NE(window, nullptr);
      const engine::Rect list = inkOnStage(*texts[0], whole.fonts()).united(inkOnStage(*texts[1], whole.fonts()));
      const engine::Rect tip = inkOnStage(*texts[2], whole.fonts());
      EXPECT_GE(tip.y - list.bottom(), 10) << where << ": the tip sits right under the list: " << texts[2]->plainText();
      constexpr float rim = 40;  // the window's frame, in stage pixels, up to its inner line
      EXPECT_LE(tip.bottom(), window->bounds(nullptr).bottom() - rim) << where << ": " << texts[2]->plainText();
      whole.tapOn(*menu->helpPopUp()->backButton);
      whole.steps(20);
    }
    EXPECT_EQ(tips.size(), transform ? 13u : 9u);
    whole.go(ScreenTarget::Menu, 2);
  }
  EXPECT_TRUE(whole.faults.empty()) << listed(whole.faults);
  EXPECT_TRUE(whole.touching.empty()) << listed(whole.touching);
}

INSTANTIATE_TEST_SUITE_P(Languages, CompleteAssets, ::testing::Values("es", "en"));

// What the scripts say is typed in the bubbles' typeface, and the intro's monologue in the scene's.
TEST(CompleteAssets, EveryScriptedLineIsInItsTypeface) {
  WholeGame whole("es");
  const engine::FontLibrary& fonts = whole.fonts();
  std::set<std::string> faults;
  TextTables& tables = whole.config().texts;
  for (LangTable* language : {&tables.LangES, &tables.LangEN}) {
    for (const DialogueRecord& record : language->dialogues) {
      for (const auto& [key, line] : record.lines) {
        if (auto lacking = lettersMissing(fonts, "fontPressStart", line); !lacking.empty()) {
          faults.insert(key + ": " + lacking);
        }
      }
    }
    const IntroRecord& intro = language->textosIntro;
    for (const std::string* line :
         {&intro.fraseIntro1, &intro.fraseIntro2, &intro.fraseIntro3, &intro.fraseIntro4, &intro.fraseIntro5}) {
      if (auto lacking = lettersMissing(fonts, "fontPressStart", *line); !lacking.empty()) faults.insert(lacking);
    }
    for (const std::string& line : intro.costumeLines) {
      if (auto lacking = lettersMissing(fonts, "fontPressStart", line); !lacking.empty()) faults.insert(lacking);
    }
  }
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

}  // namespace
}  // namespace brodek::whole
