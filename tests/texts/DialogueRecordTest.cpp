/*
 * Runs one small in-memory script through loading, set choice and playback. Each test fills its
 * own record from the constant script, so the tests share no mutable state. The loader flattens
 * scenes into keyed lines and counts, chooseDialogueSet turns a costume and a random number into a
 * set name, and DialogueWalk steps through that set tap by tap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "texts/DialogueRecord.hpp"

namespace brodek {
namespace {

// Opponent first; a silent turn of the hero at 3; the talk ends after position 5.
constexpr std::string_view kScript = R"({
  "nombre": "VELMAR", "nombreHUD": "VELMAR", "nombreCens": "VELMAR", "nombreHUDCens": "VELMAR",
  "Intro": {
    "1": ["", "o2", "", "o4", "h5"],
    "SkinChef": ["h1", "o2"],
    "SkinVelmar": ["", "o2", "h3"],
    "SkinKing": ["h1", "o2", "h3", "o4", "h5", "o6", "h7", "o8", "h9", "o10", "h11", "o12", "h13"]
  },
  "Win": {"1": ["h1"], "2": ["h1"], "3": ["h1"]}
})";

DialogueRecord loaded() {
  DialogueRecord record;
  auto error = loadDialogueScript(record, kScript);
  EXPECT_FALSE(error) << *error;
  return record;
}

// Reads the position before each tap, so the result lists the positions shown and not the one
// where the talk ends. The loop has no cap of its own and relies on tap() reaching an end.
std::vector<int> walk(const DialogueRecord& record, DialogueScene scene, const std::string& set) {
  DialogueWalk talk(record, scene, set);
  std::vector<int> shown;
  while (!talk.ended()) {
    shown.push_back(talk.position());
    talk.tap();
  }
  return shown;
}

TEST(DialogueRecord, LoadsNamesCountsAndLinesByKey) {
  DialogueRecord record = loaded();
  EXPECT_EQ(record.nombre, "VELMAR");
  // Intro holds four sets, yet only the numbered one counts; costume sets stay out. Lose is absent
  // from the script and still counts as 1.
  EXPECT_EQ(record.numIntros, 1);
  EXPECT_EQ(record.numWins, 3);
  EXPECT_EQ(record.numLoses, 1);
  // Keys join scene, set and a position counted from 1. The assertion stops the test here, since
  // at() throws on a missing key.
  ASSERT_TRUE(record.lines.count("fraseIntroSkinChef_2"));
  EXPECT_EQ(record.lines.at("fraseIntroSkinChef_2"), "o2");
  EXPECT_EQ(record.lines.at("fraseIntro1_1"), "");
}

TEST(DialogueRecord, RejectsWhatIsNoScriptAndKeepsTheRecord) {
  // The fourth case has a valid "a" before the 3, so a load that fails midway must leave no lines
  // behind.
  for (std::string_view bad : {R"(not json)", R"([1, 2])", R"({"Intro": {"1": "line"}})",
                               R"({"Intro": {"1": ["a", 3]}})", R"({"nombre": 7})", R"({"Win": []})"}) {
    DialogueRecord record;
    record.nombre = "KEPT";
    EXPECT_TRUE(loadDialogueScript(record, bad)) << bad;
    EXPECT_EQ(record.nombre, "KEPT");
    EXPECT_TRUE(record.lines.empty());
  }
}

TEST(DialogueRecord, ChoosesTheCostumeSetOrAGenericNumber) {
  DialogueRecord record = loaded();
  EXPECT_EQ(chooseDialogueSet(record, DialogueScene::Intro, "SkinChef", 0.9), "SkinChef");
  // An empty position 1 still marks the costume's own set.
  EXPECT_EQ(chooseDialogueSet(record, DialogueScene::Intro, "SkinVelmar", 0.9), "SkinVelmar");
  // With one generic set the random number has no effect: 0.99 x 0 + 1 = 1.
  EXPECT_EQ(chooseDialogueSet(record, DialogueScene::Intro, "SkinBrodek", 0.99), "1");
  // Three generic sets: random x 2 + 1, rounded with halves up.
  EXPECT_EQ(chooseDialogueSet(record, DialogueScene::Win, "SkinBrodek", 0.0), "1");
  EXPECT_EQ(chooseDialogueSet(record, DialogueScene::Win, "SkinBrodek", 0.25), "2");
  // 0.75 x 2 + 1 = 2.5 gives 3; rounding halves to even would give 2.
  EXPECT_EQ(chooseDialogueSet(record, DialogueScene::Win, "SkinBrodek", 0.75), "3");
}

TEST(DialogueRecord, WalksSilentTurnsAndEndsAtTheMarkerOrAfterTwelve) {
  DialogueRecord record = loaded();
  EXPECT_EQ(walk(record, DialogueScene::Intro, "1"), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(walk(record, DialogueScene::Intro, "SkinChef"), (std::vector<int>{1, 2}));
  EXPECT_EQ(walk(record, DialogueScene::Intro, "SkinVelmar"), (std::vector<int>{2, 3}));
  // The set has thirteen lines, and h13 is never shown.
  EXPECT_EQ(walk(record, DialogueScene::Intro, "SkinKing"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // A set that is not there ends at once.
  EXPECT_TRUE(walk(record, DialogueScene::Lose, "1").empty());

  // Starts at 2 because 1 is empty; the taps lead to 4 and then 5, an odd position and so the
  // hero's.
  DialogueWalk talk(record, DialogueScene::Intro, "1");
  EXPECT_FALSE(talk.heroSpeaks());
  EXPECT_EQ(talk.text(), "o2");
  talk.tap();
  EXPECT_EQ(talk.text(), "o4");
  talk.tap();
  EXPECT_TRUE(talk.heroSpeaks());
}

}  // namespace
}  // namespace brodek
