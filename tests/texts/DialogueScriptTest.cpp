// The shipped script of every stage, read from the packaged files and walked tap by tap as the fight's
// talk overlay walks it: every line must be reached, in order, fit the bubble and be drawable, and each
// stage must hold the sets, lines and speaker orders that the story's talks are written to.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Fonts.hpp"
#include "engine/Utf8.hpp"
#include "texts/DialogueRecord.hpp"
#include "texts/Ids.hpp"

namespace brodek {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<DialogueScene, 3> kScenes{DialogueScene::Intro, DialogueScene::Win, DialogueScene::Lose};
constexpr std::array<std::string_view, 2> kLanguages{"es", "en"};

struct SceneCounts {
  int sets = 0;
  int lines = 0;  // non-empty lines of all the scene's sets
  int fewest = 0;
  int most = 0;           // non-empty lines of one set
  int opponentFirst = 0;  // sets whose position 1 is empty
  std::vector<std::string_view> reachTwelve;
};

struct StageScript {
  std::string_view key;
  std::string_view nameEs, nameEn;
  std::array<std::optional<SceneCounts>, 3> spanish;  // Intro, Win, Lose; none where the stage has no such talk
  // Who speaks the generic set's lines, in order: H the hero, O the opponent.
  std::array<std::string_view, 3> ordersEs, ordersEn;
};

const std::array<StageScript, kStageCount>& stageScripts() {
  static const std::array<StageScript, kStageCount> table{{
      {"tarvil",
       "VELMAR",
       "VELMAR",
       {SceneCounts{20, 126, 4, 9, 3, {}}, SceneCounts{20, 90, 2, 11, 14, {}},
        SceneCounts{20, 116, 4, 9, 16, {"SkinReportero"}}},
       {"HOHOHH", "HOHOO", "OHOOH"},
       {"HOHOHH", "HOHOO", "OHOOH"}},
      {"kranzer",
       "DROGMAR",
       "DROGMAR",
       {SceneCounts{20, 117, 4, 9, 12, {}}, SceneCounts{20, 116, 3, 9, 16, {}}, SceneCounts{20, 123, 3, 9, 20, {}}},
       {"OHOHOHH", "OHOHOH", "OHOHOH"},
       {"HOHOHH", "OOHOH", "OHOHOH"}},
      {"nefira",
       "NEFIRA",
       "NEFIRA",
       {SceneCounts{20, 90, 2, 9, 15, {}}, SceneCounts{20, 87, 2, 8, 15, {}},
        SceneCounts{20, 125, 4, 11, 18, {"SkinCyborg", "SkinKing"}}},
       {"HOHOHH", "OHOHHO", "OHOH"},
       {"HOHOHH", "OHOHHO", "OHOH"}},
      {"orvano",
       "MESÍAS",
       "MESSIAH",
       {SceneCounts{20, 90, 3, 8, 14, {}}, SceneCounts{20, 91, 2, 8, 14, {}},
        SceneCounts{20, 129, 4, 10, 16, {"SkinRiruraduz", "SkinOtaku"}}},
       {"OHOHOHH", "OHOHO", "HOHOOH"},
       {"OHOHOHH", "OHO", "HOHOOH"}},
      {"danKorvel",
       "GURÚ",
       "GURU",
       {SceneCounts{20, 90, 2, 10, 13, {}}, SceneCounts{20, 87, 3, 7, 11, {}},
        SceneCounts{20, 131, 3, 8, 17, {"SkinReportero", "SkinBatBrodek"}}},
       {"HOOHOHO", "HOHOO", "OHOHHOHO"},
       {"HOOHOHO", "HOHOO", "OHOHHOHO"}},
      {"br0dek_intro",
       "BR0D3K",
       "BR0D3K",
       {SceneCounts{19, 80, 3, 7, 9, {}}, std::nullopt, std::nullopt},
       {"OHOHH", "", ""},
       {"OHOHOHH", "", ""}},
      {"br0dek",
       "BR0D3K",
       "BR0D3K",
       {SceneCounts{20, 81, 2, 6, 9, {}}, SceneCounts{20, 97, 2, 8, 9, {}}, SceneCounts{20, 152, 6, 10, 16, {}}},
       {"HOHH", "HOHOHHH", "OHOHOHOOH"},
       {"HOHH", "HOHOHHH", "OHOHOHOOH"}},
      {"kedorb",
       "KEDORB",
       "KEDORB",
       {SceneCounts{20, 93, 2, 8, 18, {}}, SceneCounts{20, 140, 3, 10, 10, {"SkinRiruraduz", "SkinKen"}},
        SceneCounts{20, 128, 4, 10, 14, {"SkinRyu", "SkinCyborg"}}},
       {"OHOHOHH", "OHOHHOO", "OHOHHO"},
       {"OHOHOHH", "OHOHHOO", "OHOHHO"}},
  }};
  return table;
}

struct Script {
  Json doc;  // key order kept, as written
  DialogueRecord record;
};

const engine::AssetSource& packaged() {
  static const engine::EmbeddedAssets assets(engine::embeddedFiles());
  return assets;
}

std::string scriptPath(std::string_view language, std::string_view stage) {
  return "texts/" + std::string(language) + "/dialogues/" + std::string(stage) + ".json";
}

// Every stage's script in both languages, read once; a stage that is missing or unreadable has no entry.
const std::map<std::string, Script>& scripts() {
  static const std::map<std::string, Script> loaded = [] {
    std::map<std::string, Script> all;
    for (std::string_view language : kLanguages) {
      for (std::string_view stage : kStageList) {
        std::string path = scriptPath(language, stage);
        if (!packaged().has(path)) continue;
        Script script;
        script.doc = Json::parse(packaged().text(path), nullptr, false);
        if (script.doc.is_discarded() || loadDialogueScript(script.record, packaged().text(path))) continue;
        all.emplace(path, std::move(script));
      }
    }
    return all;
  }();
  return loaded;
}

const Script* script(std::string_view language, std::string_view stage) {
  auto found = scripts().find(scriptPath(language, stage));
  return found == scripts().end() ? nullptr : &found->second;
}

std::vector<std::string> lines(const Json& set) {
  std::vector<std::string> out;
  for (const auto& line : set) out.push_back(line.is_string() ? line.get<std::string>() : "<not a text>");
  return out;
}

int spoken(const std::vector<std::string>& set) {
  return static_cast<int>(std::count_if(set.begin(), set.end(), [](const std::string& l) { return !l.empty(); }));
}

std::string speakers(const std::vector<std::string>& set) {
  std::string order;
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (!set[i].empty()) order += i % 2 == 0 ? 'H' : 'O';
  }
  return order;
}

// The sets a scene must hold, in the order of the costume list: the generic one, then (in Spanish) one per
// costume but the default; the clone's arrival is never played as the transformed hero.
std::vector<std::string> expectedSets(std::string_view language, std::string_view stage) {
  std::vector<std::string> sets{"1"};
  if (language != "es") return sets;
  for (std::string_view skin : kSkinList) {
    if (skin == "SkinBrodek" || (stage == "br0dek_intro" && skin == "SkinTransform")) continue;
    sets.emplace_back(skin);
  }
  return sets;
}

// Calls `visit(language, stage, scene, set name, lines)` for every set of every packaged script.
template <typename Visit>
void forEverySet(Visit visit) {
  for (std::string_view language : kLanguages) {
    for (std::string_view stage : kStageList) {
      const Script* s = script(language, stage);
      if (!s) continue;
      for (DialogueScene scene : kScenes) {
        auto name = std::string(sceneName(scene));
        if (!s->doc.contains(name) || !s->doc[name].is_object()) continue;
        for (const auto& [set, list] : s->doc[name].items()) visit(language, stage, scene, set, lines(list));
      }
    }
  }
}

std::string where(std::string_view language, std::string_view stage, DialogueScene scene, std::string_view set) {
  return std::string(language) + " " + std::string(stage) + " " + std::string(sceneName(scene)) + " " +
         std::string(set);
}

TEST(DialogueScript, EveryStageIsPackagedInBothLanguagesWithItsNames) {
  for (const StageScript& stage : stageScripts()) {
    for (std::string_view language : kLanguages) {
      const Script* s = script(language, stage.key);
      if (!s) {
        ADD_FAILURE() << scriptPath(language, stage.key) << " is missing or is no script";
        continue;
      }
      std::string_view name = language == "es" ? stage.nameEs : stage.nameEn;
      for (const std::string& shown :
           {s->record.nombre, s->record.nombreHUD, s->record.nombreCens, s->record.nombreHUDCens}) {
        EXPECT_EQ(shown, name) << language << " " << stage.key;
      }
      EXPECT_EQ(s->record.numIntros, 1);
      EXPECT_EQ(s->record.numWins, 1);
      EXPECT_EQ(s->record.numLoses, 1);
    }
  }
}

TEST(DialogueScript, ScenesHoldTheGenericSetAndOnePerCostumeInListOrder) {
  for (const StageScript& stage : stageScripts()) {
    for (std::string_view language : kLanguages) {
      const Script* s = script(language, stage.key);
      if (!s) continue;
      for (std::size_t i = 0; i < kScenes.size(); ++i) {
        auto name = std::string(sceneName(kScenes[i]));
        std::vector<std::string> sets;
        if (s->doc.contains(name)) {
          for (const auto& [set, list] : s->doc[name].items()) sets.push_back(set);
        }
        // A stage without such a talk may leave the scene out or empty.
        auto want = stage.spanish[i] ? expectedSets(language, stage.key) : std::vector<std::string>{};
        EXPECT_EQ(sets, want) << language << " " << stage.key << " " << name;
      }
    }
  }
}

// The overlay shows position 1 (2 when 1 is empty), moves one on per tap, steps over a silent turn and ends
// at an empty or absent line after it, or at the tap after position 12. Every line written must be shown,
// once and in order, and the talk must end right after the last one.
TEST(DialogueScript, WalkingEverySetShowsEachLineInOrderAndEndsAfterTheLast) {
  forEverySet([](std::string_view language, std::string_view stage, DialogueScene scene, const std::string& set,
                 const std::vector<std::string>& written) {
    SCOPED_TRACE(where(language, stage, scene, set));
    ASSERT_FALSE(written.empty());
    EXPECT_FALSE(written.back().empty()) << "a set ends with its last line";
    EXPECT_LE(written.size(), 12u) << "no line beyond position 12";
    for (std::size_t i = 0; i + 1 < written.size(); ++i) {
      EXPECT_FALSE(written[i].empty() && written[i + 1].empty()) << "two silent turns at " << i + 1;
    }

    std::vector<int> expected;
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (!written[i].empty()) expected.push_back(static_cast<int>(i) + 1);
    }
    DialogueWalk talk(script(language, stage)->record, scene, set);
    std::vector<int> shown;
    for (int taps = 0; !talk.ended() && taps < 20; ++taps) {
      int at = talk.position();
      ASSERT_TRUE(at >= 1 && at <= static_cast<int>(written.size())) << "shows position " << at;
      shown.push_back(at);
      EXPECT_EQ(talk.text(), written[at - 1]);
      talk.tap();
    }
    EXPECT_EQ(shown, expected);
  });
}

TEST(DialogueScript, SpanishScenesHoldTheirSetsLinesAndOpenings) {
  for (const StageScript& stage : stageScripts()) {
    const Script* s = script("es", stage.key);
    if (!s) continue;
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
      if (!stage.spanish[i]) continue;
      const SceneCounts& want = *stage.spanish[i];
      auto name = std::string(sceneName(kScenes[i]));
      SCOPED_TRACE(std::string(stage.key) + " " + name);
      SceneCounts got{0, 0, 99, 0, 0, {}};
      std::vector<std::string> reachTwelve;
      for (const auto& [set, list] : s->doc[name].items()) {
        std::vector<std::string> written = lines(list);
        int count = spoken(written);
        ++got.sets;
        got.lines += count;
        got.fewest = std::min(got.fewest, count);
        got.most = std::max(got.most, count);
        if (!written.empty() && written.front().empty()) ++got.opponentFirst;
        if (written.size() == 12) reachTwelve.push_back(set);
      }
      EXPECT_EQ(got.sets, want.sets);
      EXPECT_EQ(got.lines, want.lines);
      EXPECT_EQ(got.fewest, want.fewest);
      EXPECT_EQ(got.most, want.most);
      EXPECT_EQ(got.opponentFirst, want.opponentFirst);
      EXPECT_EQ(reachTwelve, std::vector<std::string>(want.reachTwelve.begin(), want.reachTwelve.end()));
    }
  }
}

TEST(DialogueScript, GenericSetsKeepTheirSpeakerOrders) {
  for (const StageScript& stage : stageScripts()) {
    for (std::string_view language : kLanguages) {
      const Script* s = script(language, stage.key);
      if (!s) continue;
      for (std::size_t i = 0; i < kScenes.size(); ++i) {
        std::string_view want = language == "es" ? stage.ordersEs[i] : stage.ordersEn[i];
        auto name = std::string(sceneName(kScenes[i]));
        if (want.empty() || !s->doc.contains(name) || !s->doc[name].contains("1")) continue;
        EXPECT_EQ(speakers(lines(s->doc[name]["1"])), want) << language << " " << stage.key << " " << name;
      }
    }
  }
}

struct LanguageForm {
  int sets = 0;
  int lines = 0;
  int fewest = 99;
  int most = 0;
  int closingBlanks = 0;
  std::size_t longest = 0;
};

// Plain text: no markup, break, tab or leading blank, and no character beyond the ones the typefaces are
// chosen to carry. The Spanish lines keep a closing blank, so that the last word also types in as dots.
TEST(DialogueScript, LinesArePlainTextWithinLengthAndCharacters) {
  const std::u32string spanishExtra = U"¡¿ÁÉÍÑÓÚÜàáéíñóúü“”∞";
  const std::u32string englishExtra = U"¡é“”∞";
  std::map<std::string_view, LanguageForm> form;
  forEverySet([&](std::string_view language, std::string_view stage, DialogueScene scene, const std::string& set,
                  const std::vector<std::string>& written) {
    SCOPED_TRACE(where(language, stage, scene, set));
    const std::u32string& extra = language == "es" ? spanishExtra : englishExtra;
    LanguageForm& f = form[language];
    int count = spoken(written);
    ++f.sets;
    f.lines += count;
    f.fewest = std::min(f.fewest, count);
    f.most = std::max(f.most, count);
    for (const std::string& line : written) {
      if (line.empty()) continue;
      std::u32string text = engine::utf8::decode(line);
      f.longest = std::max(f.longest, text.size());
      if (text.back() == U' ') ++f.closingBlanks;
      EXPECT_NE(text.front(), U' ') << line;
      EXPECT_EQ(line.find("  "), std::string::npos) << line;
      for (char32_t c : text) {
        bool plain = c >= 0x20 && c < 0x7f;
        EXPECT_TRUE(plain || extra.find(c) != std::u32string::npos)
            << "U+" << std::hex << static_cast<unsigned>(c) << " in: " << line;
      }
    }
  });
  if (scripts().size() != 2 * kStageCount) GTEST_SKIP() << "the totals need every stage's script";

  const LanguageForm& es = form["es"];
  EXPECT_EQ(es.sets, 439);
  EXPECT_EQ(es.lines, 2379);
  EXPECT_EQ(es.fewest, 2);
  EXPECT_EQ(es.most, 11);
  EXPECT_EQ(es.lines - es.closingBlanks, 71) << "Spanish lines without a closing blank";
  EXPECT_EQ(es.longest, 138u);

  const LanguageForm& en = form["en"];
  EXPECT_EQ(en.sets, 22);
  EXPECT_EQ(en.lines, 132);
  EXPECT_EQ(en.fewest, 3);
  EXPECT_EQ(en.most, 9);
  EXPECT_EQ(en.closingBlanks, 1) << "English lines with a closing blank";
  EXPECT_EQ(en.longest, 127u);
}

// The lines are typed in the dialogue typeface, the names on the plate in the bitmap name font.
TEST(DialogueScript, LinesAndNamesAreDrawableByTheirFonts) {
  auto ttf = packaged().bytes("fonts/PressStart2P-Regular.ttf");
  auto plate = packaged().text("fonts/brodekfont.json");
  if (!ttf || plate.empty()) GTEST_SKIP() << "the dialogue fonts are not packaged yet";

  engine::VectorFace face(*ttf);
  std::set<char32_t> missing;
  forEverySet([&](std::string_view, std::string_view, DialogueScene, const std::string&,
                  const std::vector<std::string>& written) {
    for (const std::string& line : written) {
      for (char32_t c : engine::utf8::decode(line)) {
        if (!face.hasGlyph(c)) missing.insert(c);
      }
    }
  });
  EXPECT_TRUE(missing.empty()) << missing.size() << " characters of the lines have no glyph, the first U+" << std::hex
                               << static_cast<unsigned>(missing.empty() ? 0 : *missing.begin());

  std::set<char32_t> glyphs;
  const Json font = Json::parse(plate);  // held by name: a range over a temporary's member would dangle
  for (const auto& c : font.at("chars")) glyphs.insert(c.at("id").get<char32_t>());
  for (const StageScript& stage : stageScripts()) {
    for (std::string_view name : {stage.nameEs, stage.nameEn}) {
      for (char32_t c : engine::utf8::decode(name)) {
        EXPECT_TRUE(glyphs.count(c)) << "U+" << std::hex << static_cast<unsigned>(c) << " of " << name;
      }
    }
  }
}

}  // namespace
}  // namespace brodek
