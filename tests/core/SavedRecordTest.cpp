/*
 * Checks that the values a GameConfig saves come back from a JSON file on disk, and that broken,
 * partial or unwritable files still leave the game with usable values. Tests either fill a config
 * and call store(), or put raw bytes at the record's path, then call retrieve() on a fresh
 * GameConfig and compare its fields. Configs in a test share one RecordFile, so the file is the
 * path by which values pass between them. Messages on stderr are captured where the wording or the
 * number of lines matters. The last test forks a child that saves without pause and kills it, to
 * show that a reader finds a whole record.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/GameConfig.hpp"
#include "core/RecordFile.hpp"
#include "core/SavedRecord.hpp"

namespace brodek {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and the path of the record inside it. Nothing exists at that
// path until a test writes it, so a bare retrieve() is a first start.
struct SavedRecordTest : ::testing::Test {
  fs::path folder;
  fs::path path;
  TextTables texts;

  void SetUp() override {
    // The process id and the test's name are both part of the folder name, so test processes
    // running side by side do not delete each other's files.
    folder = fs::temp_directory_path() / ("brodek-record-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut off skips TearDown, and its process id may come round again, so leftovers
    // are cleared before the folder is made.
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = folder / "BRODEK_VANTOR_ZODERIV_V1.json";
  }
  void TearDown() override { fs::remove_all(folder); }

  // The stream is a temporary, destroyed at the end of the statement. That flushes and closes the
  // file before the next line of a test reads it. Binary mode keeps the bytes exact, which the
  // damaged-file comparison relies on.
  void writeFile(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened yields an empty string rather than an error, so a missing file
    // shows up as a failed comparison in the caller.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Counts directory entries of any kind, so a stray temporary file or subfolder would be counted
  // too.
  int filesInFolder() { return static_cast<int>(std::distance(fs::directory_iterator(folder), {})); }
};

TEST_F(SavedRecordTest, RoundTripKeepsEverySavedField) {
  RecordFile file(path);
  {
    // This config ends with the block, before the loading one is built, so the values checked
    // below have come through the file.
    GameConfig config(texts, &file);
    config.unlockedLogros["PutoAmo"] = 3;
    config.unlockedLogros["maestriaId7"] = 4;
    config.maestriasSeleccionadas = {7, 0, -1};
    config.sound = false;
    config.music = false;
    config.freeJoystick = false;
    config.currentSkin = 6;
    config.transcendence = 150;
    config.numUnlockedLogros = 5;
    config.maxStageNum = 8;
    // Set to a nonzero value on purpose: the points of a run are written as 0, and the checks on
    // the file and on the loaded config would not show that had this stayed 0.
    config.totalPoints = 4321;
    config.record = 9000;
    config.comboRecord = 57;
    config.recordMaestria = 12;
    config.dedezuded = 123456;
    config.showTutorial = false;
    config.unlockedTransform = true;
    config.trainingEnemy = 6;
    config.entrenamientoAI = true;
    config.language = "LangEN";
    config.store();
  }
  auto saved = nlohmann::json::parse(readFile(path));
  ASSERT_TRUE(saved.contains("BrodekObj"));
  // The number of saved fields is pinned here. Adding a field to the record or dropping one means
  // changing this number, and a new field also needs a value above and a check below.
  EXPECT_EQ(saved["BrodekObj"].size(), 21u);
  EXPECT_EQ(saved["BrodekObj"]["totalPoints"], 0);

  GameConfig loaded(texts, &file);
  // The system language given here is Spanish while the record says LangEN, so the language check
  // below fails if the argument wins over the file.
  loaded.retrieve("es");
  // The first two entries were not set by this test: they are the unlocks a config starts with,
  // and they are stored along with the two added above.
  EXPECT_EQ(loaded.unlockedLogros, (std::map<std::string, int, std::less<>>{
                                       {"SkinBrodek", 0}, {"maestriaId31", 1}, {"PutoAmo", 3}, {"maestriaId7", 4}}));
  EXPECT_EQ(loaded.maestriasSeleccionadas, (std::array<std::int32_t, 3>{7, 0, -1}));
  EXPECT_FALSE(loaded.sound || loaded.music || loaded.freeJoystick || loaded.showTutorial);
  EXPECT_EQ(loaded.currentSkin, 6);
  EXPECT_EQ(loaded.transcendence, 150);
  EXPECT_EQ(loaded.numUnlockedLogros, 5);
  EXPECT_EQ(loaded.maxStageNum, 8);
  EXPECT_EQ(loaded.totalPoints, 0);
  EXPECT_EQ(loaded.record, 9000);
  EXPECT_EQ(loaded.comboRecord, 57);
  EXPECT_EQ(loaded.recordMaestria, 12);
  EXPECT_EQ(loaded.dedezuded, 123456);
  // unlockedDifPutoAmo is not assigned in this test, yet it has to be true once the record is
  // loaded.
  EXPECT_TRUE(loaded.unlockedTransform && loaded.entrenamientoAI && loaded.unlockedDifPutoAmo);
  EXPECT_EQ(loaded.trainingEnemy, 6);
  EXPECT_EQ(loaded.language, "LangEN") << "the saved language wins over the system's";
  // The text table has to follow the loaded language, not just the language field.
  EXPECT_EQ(loaded.textos().MENU_JUGAR, "PLAY");
}

TEST_F(SavedRecordTest, FirstStartTakesTheSystemLanguage) {
  RecordFile file(path);
  // "pt" stands for a system language without texts of its own, which falls back to English.
  for (auto [code, language] : {std::pair{"es", "LangES"}, {"en", "LangEN"}, {"pt", "LangEN"}}) {
    // The previous pass stored a record with its own language, and that would win over the code of
    // this pass if it stayed.
    fs::remove(path);
    GameConfig config(texts, &file);
    config.retrieve(code);
    EXPECT_EQ(config.language, language) << code;
    EXPECT_EQ(config.dedezuded, 0);
    config.store();
    EXPECT_EQ(nlohmann::json::parse(readFile(path))["BrodekObj"]["language"], language);
  }
  // A record without a language keeps its other fields and asks the system.
  writeFile(R"({"BrodekObj": {"dedezuded": 50}})");
  GameConfig config(texts, &file);
  config.retrieve("es");
  EXPECT_EQ(config.dedezuded, 50);
  EXPECT_EQ(config.language, "LangES");
}

// Each kind of unreadable file has to be moved aside with its bytes intact, reported, and answered
// with a new game.
TEST_F(SavedRecordTest, DamagedRecordIsSetAsideAndTheGameStartsNew) {
  // Every bracket opens another array, so a reader that recurses once per level without a limit
  // could run out of stack here.
  std::string deep(100000, '[');
  // The binary entry passes its length, 11, because a string built from the bare literal would
  // stop at the first of its two zero bytes. The last entry is one byte over the size limit, the
  // smallest file that must be refused for its size.
  const std::string damaged[] = {
      R"({"BrodekObj": {"dedezuded": 5)",            // cut short
      std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11),  // binary
      R"({"BrodekObj": )" + deep,                    // nested without end
      R"([1, 2, 3])",                                // not a record
      R"({"Other": {}})",                            // without the record's key
      R"({"BrodekObj": 12})",
      std::string(RecordFile::kMaxSize + 1, ' '),  // larger than any record
  };
  RecordFile file(path);
  for (const std::string& bytes : damaged) {
    // Emptying the folder frees the ".damaged" name. Otherwise the second pass would be set aside
    // under a numbered name and the comparison below would read the first pass's bytes.
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeFile(bytes);
    ::testing::internal::CaptureStderr();
    GameConfig config(texts, &file);
    config.retrieve("en");
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_EQ(config.dedezuded, 0);
    EXPECT_EQ(config.unlockedLogros, GameConfig::defaultUnlocks());
    // The file has been moved and not copied: nothing may remain at the record's path, or the next
    // start would meet the same damage again.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(readFile(path.string() + ".damaged"), bytes) << "the damaged bytes are kept as they were";
  }
  // A second damaged record does not replace the first one set aside.
  writeFile("second");
  ::testing::internal::CaptureStderr();
  GameConfig again(texts, &file);
  again.retrieve("en");
  ::testing::internal::GetCapturedStderr();
  // The last pass of the loop left its file under ".damaged", so this one has to take the next
  // free name.
  EXPECT_EQ(readFile(path.string() + ".damaged-2"), "second");
  // Both entries are set-aside files. Loading has not written a new record by itself.
  EXPECT_EQ(filesInFolder(), 2);
}

TEST_F(SavedRecordTest, BadFieldsTakeTheirDefaultAndTheRestIsKept) {
  // Each value is raw JSON text pasted into the record, so a JSON string carries its own quotes.
  // Keys repeat to cover different faults: wrong type, fraction, out of range, wrong array length.
  // 3000000000 does not fit a signed 32-bit integer, and 18446744073709551615 is the largest
  // unsigned 64-bit number, beyond the signed 64-bit range of the balance.
  const std::pair<const char*, const char*> bad[] = {
      {"currentSkin", "20"},
      {"currentSkin", "-1"},
      {"currentSkin", "2.5"},
      {"currentSkin", "\"3\""},
      {"trainingEnemy", "5"},
      {"trainingEnemy", "8"},
      {"maxStageNum", "0"},
      {"maxStageNum", "9"},
      {"transcendence", "110"},
      {"transcendence", "75"},
      {"transcendence", "1e300"},
      {"numUnlockedLogros", "0"},
      {"dedezuded", "-10"},
      {"dedezuded", "1e30"},
      {"dedezuded", "18446744073709551615"},
      {"record", "3000000000"},
      {"recordMaestria", "null"},
      {"comboRecord", "[]"},
      {"sound", "1"},
      {"music", "\"yes\""},
      {"language", "\"LangFR\""},
      {"language", "7"},
      {"maestriasSeleccionadas", "[1, 2]"},
      {"maestriasSeleccionadas", "[1, 2, 31]"},
      {"maestriasSeleccionadas", "[1, -2, 3]"},
      {"maestriasSeleccionadas", "{}"},
      {"unlockedLogros", "[]"},
  };
  RecordFile file(path);
  // Built without a RecordFile, so retrieve() has nothing to read and leaves the values of a new
  // game as the reference.
  GameConfig defaults(texts);
  defaults.retrieve("en");  // no file: a new game in the system's language
  for (auto [key, value] : bad) {
    // When the key is dedezuded the text holds it twice, first 77 and then the bad value. The
    // later one is the one expected to count, so the result is the default, and the check for 77
    // below is skipped for that key.
    writeFile(std::string(R"({"BrodekObj": {"dedezuded": 77, "showTutorial": false, ")") + key + "\": " + value + "}}");
    GameConfig config(texts, &file);
    config.retrieve("en");
    // Comparing the JSON form of both configs lets one line cover numbers, switches, strings,
    // arrays and maps alike.
    EXPECT_EQ(recordToJson(config)["BrodekObj"][key], recordToJson(defaults)["BrodekObj"][key]) << key << " " << value;
    if (std::string_view(key) != "dedezuded") {
      EXPECT_EQ(config.dedezuded, 77) << key << " " << value;
    }
    EXPECT_FALSE(config.showTutorial) << key << " " << value;
    EXPECT_TRUE(fs::exists(path)) << "a record with a bad field is no damaged file";
  }
}

TEST_F(SavedRecordTest, TheNextUnlockNumberIsBoundToWhatAGameCanReach) {
  // Every unlock takes the next number and only a transcendence takes keys away, thirty masteries at a time: with
  // two numbered keys a game holds at most 3 without a transcendence, 30 more after each one.
  struct Case {
    // Text rather than a number, so that a case can use a spelling such as 1e15.
    const char* stored;
    int transcendence;
    int taken;
    // Whether stderr has to name the field. A value within the bound must load without a word.
    bool said;
  };
  // The stored keys hold numbers 1 and 2, so the next free number is 3 at transcendence 100. At
  // 150 the bound is 63 = 3 + 2 * 30, which is two transcendences later. The pairs 3 and 4 test
  // both sides of the first bound, and 63 is the highest value accepted at the second.
  const Case cases[] = {
      {"2000000000", 100, 3, true}, {"1e15", 100, 3, true},        {"4", 100, 3, true},
      {"3", 100, 3, false},         {"2000000000", 150, 63, true}, {"63", 150, 63, false},
  };
  RecordFile file(path);
  for (const Case& c : cases) {
    writeFile(std::string(R"({"BrodekObj": {"dedezuded": 77, "transcendence": )") + std::to_string(c.transcendence) +
              R"(, "unlockedLogros": {"PutoAmo": 1, "maestriaId4": 2}, "numUnlockedLogros": )" + c.stored + "}}");
    ::testing::internal::CaptureStderr();
    GameConfig config(texts, &file);
    config.retrieve("en");
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(config.numUnlockedLogros, c.taken) << c.stored;
    EXPECT_EQ(said.find("numUnlockedLogros") != std::string::npos, c.said) << c.stored << ": " << said;
    // Lowering the one number must not disturb the other fields or the two numbered unlocks.
    EXPECT_EQ(config.dedezuded, 77);
    EXPECT_EQ(config.transcendence, c.transcendence);
    EXPECT_EQ(config.unlockedLogros.at("PutoAmo"), 1);
    EXPECT_EQ(config.unlockedLogros.at("maestriaId4"), 2);
  }
}

TEST_F(SavedRecordTest, UnlockMapKeepsItsGoodEntriesAndTheOwnedDefaults) {
  // Three entries are bad, each in its own way: a negative number, a string and a fraction.
  // UltraCombo shows that 0 is a good value, and the unknown field someTestSwitch must not make
  // the record count as damaged.
  writeFile(R"({"BrodekObj": {"unlockedLogros": {"PutoAmo": 1, "Win": -1, "SkinChef": "x", "maestriaId3": 2.5,
                "UltraCombo": 0}, "someTestSwitch": true}})");
  RecordFile file(path);
  GameConfig config(texts, &file);
  config.retrieve("en");
  // SkinBrodek and maestriaId31 are absent from the file, so loading has to put them in.
  EXPECT_EQ(config.unlockedLogros, (std::map<std::string, int, std::less<>>{
                                       {"SkinBrodek", 0}, {"maestriaId31", 1}, {"PutoAmo", 1}, {"UltraCombo", 0}}));
}

TEST_F(SavedRecordTest, KeysThatTakeNoUnlockNumberHoldTheValueAGameGivesThem) {
  // The costumes owned from the start or won by an achievement, the transcendence and keys of no unlock.
  writeFile(R"({"BrodekObj": {"numUnlockedLogros": 2, "unlockedLogros": {"PutoAmo": 1, "SkinBrodek": 12,
                "SkinKing": 90, "SkinTanga": 0, "maestriaId31": 40, "maestriaId32": 7}}})");
  RecordFile file(path);
  GameConfig config(texts, &file);
  ::testing::internal::CaptureStderr();
  config.retrieve("en");
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Whatever number the file gives, these keys go back to fixed values: SkinBrodek 12 becomes 0,
  // SkinKing 90 becomes 1, maestriaId31 40 and maestriaId32 7 become 1. SkinTanga already holds 0,
  // and PutoAmo keeps the number it took.
  EXPECT_EQ(config.unlockedLogros, (std::map<std::string, int, std::less<>>{{"PutoAmo", 1},
                                                                            {"SkinBrodek", 0},
                                                                            {"SkinKing", 1},
                                                                            {"SkinTanga", 0},
                                                                            {"maestriaId31", 1},
                                                                            {"maestriaId32", 1}}));
  // The stored 90 and 40 must not push the next number up: PutoAmo holds 1, so 2 stays right.
  EXPECT_EQ(config.numUnlockedLogros, 2);
  // Four keys were corrected, but they are reported together on one line.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(SavedRecordTest, AFailedWriteIsOneLineAndTheGameGoesOn) {
  // A regular file stands where the record's folder should be. No file can be made beneath it
  // whatever the user's rights, so the write fails even for root.
  fs::path blocked = folder / "not-a-folder";
  std::ofstream(blocked) << "x";
  RecordFile file(blocked / "BRODEK_VANTOR_ZODERIV_V1.json");
  GameConfig config(texts, &file);
  config.dedezuded = 10;
  ::testing::internal::CaptureStderr();
  config.store();
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("not saved"), std::string::npos);
  // The balance in memory is untouched, so play can go on after the failed save.
  EXPECT_EQ(config.dedezuded, 10);
}

TEST_F(SavedRecordTest, AWriteThatFailsHalfwayLeavesTheOldRecord) {
  RecordFile file(path);
  GameConfig config(texts, &file);
  config.dedezuded = 5;
  config.store();
  // The temporary file cannot be made, as on a full disk.
  fs::create_directories(path.string() + ".tmp");
  // With a folder occupying the temporary name, the save of 6 has to fail before it reaches the
  // record holding 5.
  config.dedezuded = 6;
  ::testing::internal::CaptureStderr();
  config.store();
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  GameConfig loaded(texts, &file);
  loaded.retrieve("en");
  EXPECT_EQ(loaded.dedezuded, 5);
}

// Saves as fast as it can, each record with a higher balance, until it is killed.
// Saves ever higher balances until it is killed; the first finished save is told through `ready`, so that a busy
// machine cannot kill the child before there is any record at all.
[[noreturn]] void saveForever(const fs::path& path, TextTables& texts, int ready) {
  // The child builds its own RecordFile and config, so each round starts counting from 1 again.
  RecordFile file(path);
  GameConfig config(texts, &file);
  for (std::int64_t money = 1;; ++money) {
    config.dedezuded = money;
    // The key cycles through maestriaId1 to maestriaId30: money 1 gives 2, money 29 gives 30,
    // money 30 gives 1. The record therefore grows over the first saves and has different contents
    // each time.
    config.unlockedLogros["maestriaId" + std::to_string(money % 30 + 1)] = static_cast<int>(money);
    config.store();
    // Sent after store() has returned, so the byte means that a record is on disk. Later saves are
    // not told, which keeps the pipe from filling up and blocking the loop.
    if (money == 1) {
      const char saved = 1;
      (void)!::write(ready, &saved, 1);
    }
  }
}

TEST_F(SavedRecordTest, AProcessKilledWhileSavingLeavesAReadableRecord) {
  std::int64_t lastMoney = 0;
  // Nothing is cleaned up between rounds, so whatever a killed child left behind is still there
  // when the next one starts to save.
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // saveForever does not return, so the child cannot run on into the checks or into TearDown,
    // which would delete the folder under its parent.
    if (child == 0) saveForever(path, texts, ready[1]);
    char saved = 0;
    // Blocks until the child reports its first save. The wait below is counted from there and not
    // from the fork.
    ASSERT_EQ(::read(ready[0], &saved, 1), 1) << "round " << round;
    ::close(ready[0]);
    ::close(ready[1]);
    // The wait grows from 15 ms to 92 ms over the twelve rounds, so the kill lands at different
    // points of a save.
    std::this_thread::sleep_for(std::chrono::milliseconds(15 + 7 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Proves that the child ended by the signal. An early exit or a crash with an exit code would
    // make the round meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));

    RecordFile file(path);
    // The raw read and the parse are checked before retrieve(), because retrieve() answers a
    // broken record with defaults and would blur which of the two failed.
    ASSERT_EQ(file.read().status, RecordFile::Status::Read) << "round " << round;
    ASSERT_TRUE(parseRecord(file.read().text)) << "round " << round << ": " << file.read().text;
    GameConfig config(texts, &file);
    config.retrieve("en");
    EXPECT_GE(config.dedezuded, 1) << "round " << round;
    EXPECT_FALSE(fs::exists(path.string() + ".damaged")) << "round " << round;
    lastMoney = config.dedezuded;
  }
  // Looks at the last round alone, the one with the longest wait, to show that the child got past
  // its first save.
  EXPECT_GT(lastMoney, 1);
}

}  // namespace
}  // namespace brodek
