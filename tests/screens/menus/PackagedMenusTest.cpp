// The menus of the packaged game, with its own typefaces and the frames of its atlases, played by real touches
// through the command driver: what a player sees on the costume screen, the achievement cards, the training setup
// and the credits, measured against the places the art leaves for it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.hpp"
#include "Game.hpp"
#include "HeadlessPlatform.hpp"
#include "Startup.hpp"
#include "engine/Clip.hpp"
#include "engine/TextField.hpp"
#include "engine/Utf8.hpp"
#include "objects/widgets/LogroBox.hpp"
#include "screens/menus/LogrosMenu.hpp"
#include "screens/menus/MainMenu.hpp"
#include "screens/menus/OptionsMenu.hpp"
#include "screens/menus/PlayMenu.hpp"
#include "screens/menus/TrainingMenu.hpp"

namespace brodek {
namespace {

std::filesystem::path freshSaveFolder(const std::string& name) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::filesystem::temp_directory_path() / ("brodek-menus-" + name + "-" + std::to_string(stamp));
}

struct PackagedMenus {
  drive::HeadlessPlatform platform;
  std::unique_ptr<Startup> app;
  std::unique_ptr<drive::Driver> driver;

  PackagedMenus(const std::string& name, const std::string& language)
      : platform(freshSaveFolder(name + "-" + language), language) {
    app = std::make_unique<Startup>(platform);
    app->resize({768, 448}, {768, 448});
    driver = std::make_unique<drive::Driver>(*app);
    config().showTutorial = false;
  }
  ~PackagedMenus() {
    driver.reset();
    app.reset();
    std::filesystem::remove_all(platform.saveFolder());
  }

  GameConfig& config() { return app->config(); }
  MainMenu& menu() { return *app->game().mainMenu; }
  template <class T>
  T* sub() {
    return dynamic_cast<T*>(menu().subScreen());
  }
  void run(const std::string& command) { ASSERT_EQ(driver->run(command), "{}") << command; }
  void wait(int steps) { run("wait " + std::to_string(steps)); }
  void tap(const std::string& name) { run("tap " + name); }
  // From start-up to the main screen with its bar settled.
  void toMainScreen() { wait(320); }
};

// Where a display object lies in the menus' 384 by 224 view.
engine::Rect inMenu(const engine::DisplayObject& object, const engine::Rect& local) {
  const engine::Point a = object.localToGlobal({local.x, local.y});
  const engine::Point b = object.localToGlobal({local.right(), local.bottom()});
  return {a.x / 2, a.y / 2, (b.x - a.x) / 2, (b.y - a.y) / 2};
}

// The text a field shows, its lines joined again by the blanks at which they were broken.
std::string shown(const engine::TextField& field) {
  std::string out;
  for (const std::string& line : field.layout().lines) {
    if (!out.empty()) out += ' ';
    out += line;
  }
  return out;
}

// Where a field's letters lie in its own space: the inked boxes of a bitmap font's glyphs (their outlines reach past
// the pen's advance), or the lines' boxes of a typeface.
engine::Rect inkOf(const engine::TextField& field, const engine::FontLibrary& fonts) {
  const engine::BitmapFont* font = fonts.bitmapFont(field.format().font);
  if (!font) return field.textBounds();
  engine::Rect ink;
  for (const engine::PlacedGlyph& g : field.layout().glyphs) {
    const engine::Glyph* glyph = font->glyph(g.id);
    if (!glyph || glyph->width <= 0) continue;
    const engine::Rect box{g.x + glyph->xOffset * g.scale, g.y + (glyph->yOffset - font->baseline()) * g.scale,
                           glyph->width * g.scale, glyph->height * g.scale};
    ink = ink.empty() ? box : ink.united(box);
  }
  return ink;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float e = 0.01f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.right() <= outer.right() + e &&
         inner.bottom() <= outer.bottom() + e;
}

std::string text(const engine::Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ") to (" << r.right() << ", " << r.bottom() << ")";
  return out.str();
}

const char* const kLanguages[] = {"en", "es"};

// The costume screen's left panel, in menu units: its header inside the gold frame, down to the dark line that tops
// the preview's window, and the window under it.
constexpr engine::Rect kHeader{9, 7, 157, 38};
constexpr engine::Rect kWindow{9, 45, 158, 94};

// Every costume of both languages, touched in the grid: its name on one line and its whole description stand on the
// header, the one under the other; its figure stands whole inside the window, and whatever of a preview rises higher
// (the purchase jump, the transformed hero's blaze) passes under the header's cover, which lies under the texts.
TEST(PackagedPlayMenu, EveryCostumesNameAndDescriptionIsWholeOnTheHeaderAndThePreviewInItsWindow) {
  for (const char* language : kLanguages) {
    PackagedMenus game("texts", language);
    const engine::FontLibrary& fonts = game.app->assets().fonts();
    game.toMainScreen();
    game.tap("barCell0");
    auto* play = game.sub<PlayMenu>();
    ASSERT_NE(play, nullptr);
    // What is drawn above the cover, and what under it.
    const engine::DisplayObject* cover = game.driver->find("skinsHeader");
    EXPECT_NE(cover, nullptr) << "the header is drawn again over the previews";
    auto above = [&](const engine::DisplayObject* a, const engine::DisplayObject* b) {
      return play->childIndex(a) > play->childIndex(b);
    };
    if (cover) {
      const engine::Rect covered = inMenu(*cover, cover->localBounds());
      EXPECT_TRUE(inside({0, 0, kHeader.right(), kHeader.bottom()}, covered)) << text(covered);
      EXPECT_TRUE(above(play->skinName, cover) && above(play->skinDescription, cover));
    }
    for (int i = 0; i < 20; ++i) {
      const auto skinId = GameConfig::skinList[static_cast<std::size_t>(i)];
      const SkinRecord& record = game.config().textos().skinNamed(skinId);
      game.tap("skinCell" + std::to_string(i));
      const std::string where = std::string(language) + " " + record.name + ": ";

      ASSERT_EQ(play->skinName->text(), record.name);
      EXPECT_EQ(play->skinName->layout().lines.size(), 1u) << where << "the name wraps";
      EXPECT_EQ(shown(*play->skinName), record.name) << where << "the name is cut";
      const engine::Rect name = inMenu(*play->skinName, inkOf(*play->skinName, fonts));
      EXPECT_TRUE(inside(name, kHeader)) << where << "the name lies at " << text(name);
      EXPECT_GE(name.y, kHeader.y + 0.5f) << where << "the name touches the gold frame";

      EXPECT_EQ(shown(*play->skinDescription), record.description) << where << "the description is cut";
      const engine::Rect description = inMenu(*play->skinDescription, inkOf(*play->skinDescription, fonts));
      EXPECT_TRUE(inside(description, kHeader)) << where << "the description lies at " << text(description);
      EXPECT_GE(description.y, name.bottom()) << where << "the description touches the name";
      EXPECT_LE(description.bottom(), kWindow.y - 1) << where << "the description rests on the window's rim";

      PlayMenu::Cell& cell = play->cells[static_cast<std::size_t>(i)];
      for (const engine::Clip* clip : {cell.stand, cell.jump}) {
        if (!clip) continue;
        for (int f = 0; f < clip->numFrames(); ++f) {
          const engine::Texture* t = clip->frameTexture(f);
          if (!t) continue;
          const engine::Rect drawn = inMenu(*clip, {t->frame().x, t->frame().y, t->region().width, t->region().height});
          if (clip == cell.stand && skinId != "SkinTransform") {
            EXPECT_TRUE(inside(drawn, kWindow)) << where << "the preview's frame " << f << " lies at " << text(drawn);
          } else {
            EXPECT_TRUE(inside(drawn, {kWindow.x, 0, kWindow.width, kWindow.bottom()}))
                << where << "the jump's frame " << f << " lies at " << text(drawn);
          }
        }
        if (cover) {
          EXPECT_TRUE(above(cover, clip)) << where << "a preview is drawn over the header";
        }
      }
    }
  }
}

// A costume bought and then left while its jump still plays loses its grey look all the same: the next time it is
// shown it stands in colour.
TEST(PackagedPlayMenu, ACostumeLeftDuringItsPurchaseJumpIsShownInColour) {
  PackagedMenus game("jump", "en");
  game.config().dedezuded = 750;  // Quenzo's price
  game.toMainScreen();
  game.tap("barCell0");
  auto* play = game.sub<PlayMenu>();
  ASSERT_NE(play, nullptr);
  game.tap("skinCell1");
  ASSERT_NE(play->cells[1].stand->filter, nullptr) << "a locked costume's preview is greyed";
  game.tap("botonCompra");
  ASSERT_TRUE(game.config().isUnlocked("SkinQuenzo"));
  ASSERT_TRUE(play->cells[1].jump->visible) << "the purchase jump plays";
  game.wait(3);
  game.tap("skinCell0");  // well within the jump's half second
  game.wait(60);
  game.tap("skinCell1");
  EXPECT_TRUE(play->cells[1].stand->visible);
  EXPECT_EQ(play->cells[1].stand->filter, nullptr) << "the bought costume still stands greyed";
  EXPECT_EQ(play->cells[1].portrait->filter, nullptr);
}

// The credits page of both languages: the thanks follow the voices' last name at the gap that the first section
// keeps before the next heading, with no hole between them; no heading stands farther from the names above it.
TEST(PackagedCredits, TheThanksFollowTheVoicesWithoutAHole) {
  for (const char* language : kLanguages) {
    PackagedMenus game("credits", language);
    game.toMainScreen();
    game.tap("barCell2");
    game.tap("creditsButton");
    auto* options = game.sub<OptionsMenu>();
    ASSERT_NE(options, nullptr);
    // The headings in the small bitmap font, each followed by its names.
    std::vector<engine::Rect> headings, names;
    for (const auto& child : options->scroller->children()) {
      const auto* field = dynamic_cast<const engine::TextField*>(child.get());
      if (!field || !field->visible || field->text().empty()) continue;
      const engine::Rect r = field->textBounds();
      const engine::Rect placed{field->x + r.x, field->y + r.y, r.width, r.height};
      if (field->format().font == "smallfont")
        headings.push_back(placed);
      else if (headings.size() > names.size())
        names.push_back(placed);
    }
    ASSERT_EQ(headings.size(), 5u);
    ASSERT_EQ(names.size(), 5u);
    const float first = headings[1].y - names[0].bottom();
    for (std::size_t i = 1; i + 1 < headings.size(); ++i) {
      EXPECT_LE(headings[i + 1].y - names[i].bottom(), first + 1) << language << ": a hole above heading " << i + 1;
    }
    EXPECT_NEAR(headings[4].y - names[3].bottom(), first, 1) << language << ": the thanks after the voices";
  }
}

// Every achievement card of the list in both languages, unlocked and locked: the reward's label stands on the panel's
// tab, and what the achievement gives starts clear of the tab's right end ("F.VERIFICACIÓN" keeps its F); the
// description's lines, three of them at most, end above the tab.
TEST(PackagedAchievements, EveryRewardStartsClearOfItsLabelsTab) {
  constexpr float tabLeft = 49;  // the tab of the panel's art, in the card's units
  constexpr float tabTop = 38;
  for (const char* language : kLanguages) {
    PackagedMenus game("cards", language);
    GameConfig& c = game.config();
    int unlocked = 0;
    for (const auto& [key, row] : *c.desbloqueablesList) {
      if (unlocked++ % 2 == 0) c.unlockedLogros[key] = c.numUnlockedLogros++;
    }
    game.toMainScreen();
    game.tap("barCell1");
    auto* list = game.sub<LogrosMenu>();
    ASSERT_NE(list, nullptr);
    const std::size_t label = engine::utf8::length(c.textos().PREMIO + ": ");
    int cards = 0;
    for (const auto& child : list->scroller->children()) {
      const auto* card = dynamic_cast<const LogroBox*>(child.get());
      if (!card) continue;
      ++cards;
      const engine::TextField* line = nullptr;
      const engine::TextField* description = nullptr;
      for (const auto& part : card->children()) {
        if (part->name() == "rewardLine") line = dynamic_cast<const engine::TextField*>(part.get());
        if (part->name() == "description") description = dynamic_cast<const engine::TextField*>(part.get());
      }
      ASSERT_NE(line, nullptr);
      ASSERT_NE(description, nullptr);
      EXPECT_EQ(shown(*description), description->text()) << language << ": a description is cut";
      EXPECT_LE(description->y + description->textBounds().bottom(), tabTop - 0.5f)
          << language << ": " << description->plainText();
      const auto& glyphs = line->layout().glyphs;
      ASSERT_GT(glyphs.size(), label) << line->plainText();
      EXPECT_GE(line->x + glyphs.front().x, tabLeft + 2) << language << ": " << line->plainText();
      EXPECT_LE(line->x + glyphs[label - 1].x, LogroBox::tabRight - 2) << language << ": " << line->plainText();
      EXPECT_GE(line->x + glyphs[label].x, LogroBox::tabRight + 2) << language << ": " << line->plainText();
    }
    EXPECT_EQ(cards, 45);
  }
}

// The training setup of both languages: every opponent's name and both attitudes keep clear of the selectors'
// arrows, and the lines of every tip keep a little air between them, all shown.
TEST(PackagedTraining, LabelsKeepClearOfTheArrowsAndTipLinesOfOneAnother) {
  for (const char* language : kLanguages) {
    PackagedMenus game("training", language);
    GameConfig& c = game.config();
    const engine::FontLibrary& fonts = game.app->assets().fonts();
    c.unlockedLogros["DerrotaAposta"] = c.numUnlockedLogros++;
    c.maxStageNum = 8;
    game.toMainScreen();
    game.tap("barCell0");
    game.run("tap 600 400");  // the mode selector's right half: training
    game.tap("empezarOn");
    auto* training = game.sub<TrainingMenu>();
    ASSERT_NE(training, nullptr);
    auto clearOfTheArrows = [&](const Boton& button) {
      const engine::TextField& label = *button.textoBoton;
      const engine::Rect ink = inkOf(label, fonts);
      // The arrows' inner tips stand 15 units in from either edge.
      EXPECT_GE(label.x + ink.x, 15 + 4) << language << ": " << label.text();
      EXPECT_LE(label.x + ink.right(), button.anchura - 15 - 4) << language << ": " << label.text();
      EXPECT_EQ(label.layout().lines.size(), 1u) << label.text();
    };
    for (int i = 0; i < 2; ++i) {
      game.tap("behaviourButton");
      game.wait(40);  // the label slides back into place
      clearOfTheArrows(*training->behaviourButton);
    }
    for (int i = 0; i < 8; ++i) {
      game.run("tap 400 200");  // the picker's right half: the next opponent
      game.wait(40);
      clearOfTheArrows(*training->enemyButton);
    }
    engine::TextField& tip = *training->tip;
    for (const std::string& text : *c.textos().CONSEJOS) {
      tip.setText(text);
      EXPECT_EQ(shown(tip), text) << "a tip is cut";
      const auto& glyphs = tip.layout().glyphs;
      for (std::size_t g = 1; g < glyphs.size(); ++g) {
        if (glyphs[g].line == glyphs[g - 1].line) continue;
        EXPECT_GE(glyphs[g].y - glyphs[g - 1].y, tip.format().size + 1) << language << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace brodek
