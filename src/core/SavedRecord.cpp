/*
 * Turns the game's configuration into JSON text and back, checking the values it reads. store
 * writes the text of recordToJson through RecordFile. retrieve reads it, lets parseRecord judge
 * the text as a whole and hands the inner object to applyRecord, which takes it field by field. A
 * refused field does not cost the rest of the record. The unlock map and the transcendence must be
 * taken before the unlock numbers, which are judged against both.
 */
#include "core/SavedRecord.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConfig.hpp"
#include "core/RecordFile.hpp"

namespace brodek {

namespace {

constexpr int kMaxNesting = 8;  // the record itself nests three deep
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMoneyMax = std::int64_t{1} << 53;  // whole numbers a real holds exactly
constexpr int kMaxTranscendence = 1000000;
constexpr std::size_t kMaxUnlockKey = 64;

// Deeper nesting than a record ever has marks the file as damaged before a parser sees it.
bool nestsTooDeep(std::string_view text) {
  // Quotes are followed so that brackets inside strings do not count, and an escaped quote does
  // not end its string. Eight levels pass and the ninth is refused. Closers without an opener may
  // take the depth below 0; the parser refuses such text later.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxNesting) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

// Gives the number if it is whole and lies between low and high, both included. 3 and 3.0 both
// give 3, while 3.5, true and "3" are refused. The comparison runs on doubles, so the bounds must
// be exact as doubles.
std::optional<std::int64_t> wholeIn(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  double number;
  if (value.is_number_integer()) {
    // An unsigned value above the int64 range would turn negative in the conversion below, so
    // large ones are refused first.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMoneyMax)) return {};
    number = static_cast<double>(value.get<std::int64_t>());
  } else if (value.is_number_float()) {
    number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number)) return {};
  } else {
    return {};
  }
  if (number < static_cast<double>(low) || number > static_cast<double>(high)) return {};
  return static_cast<std::int64_t>(number);
}

template <class Field>
void takeWhole(const nlohmann::json& record, const char* key, Field& field, std::int64_t low, std::int64_t high) {
  // The const operator[] needs a key that exists, hence the contains check first.
  if (!record.contains(key)) return;
  if (auto value = wholeIn(record[key], low, high)) field = static_cast<Field>(*value);
}

void takeBool(const nlohmann::json& record, const char* key, bool& field) {
  if (record.contains(key) && record[key].is_boolean()) field = record[key].get<bool>();
}

// Rebuilds the map rather than merging: keys the record lacks vanish from the configuration,
// except the default ones, which try_emplace adds without touching a value the record gave. A
// refused entry is dropped by itself.
void takeUnlocks(const nlohmann::json& record, GameConfig& config) {
  if (!record.contains("unlockedLogros") || !record["unlockedLogros"].is_object()) return;
  std::map<std::string, int, std::less<>> unlocks;
  for (const auto& [key, value] : record["unlockedLogros"].items()) {
    auto number = wholeIn(value, 0, kInt32Max);
    if (number && !key.empty() && key.size() <= kMaxUnlockKey) unlocks[key] = static_cast<int>(*number);
  }
  // The hero's own look and the transcendence are owned in every game.
  for (const auto& [key, value] : GameConfig::defaultUnlocks()) unlocks.try_emplace(key, value);
  config.unlockedLogros = std::move(unlocks);
}

// Takes all slots or none: the ids gather in a local array and reach the configuration only when
// every one has passed, so a bad second id cannot leave the first one changed.
void takeSlots(const nlohmann::json& record, GameConfig& config) {
  if (!record.contains("maestriasSeleccionadas")) return;
  const auto& slots = record["maestriasSeleccionadas"];
  if (!slots.is_array() || slots.size() != config.maestriasSeleccionadas.size()) return;
  std::array<std::int32_t, 3> taken{};
  for (std::size_t i = 0; i < taken.size(); ++i) {
    auto id = wholeIn(slots[i], -1, kTranscendenceId - 1);
    if (!id) return;
    taken[i] = static_cast<std::int32_t>(*id);
  }
  config.maestriasSeleccionadas = taken;
}

void takeTrainingEnemy(const nlohmann::json& record, GameConfig& config) {
  if (!record.contains("trainingEnemy")) return;
  auto stage = wholeIn(record["trainingEnemy"], 0, kFinalStage);
  // The clone's scripted arrival never starts a round, so its stage is refused as a training
  // opponent.
  if (stage && *stage != kCloneIntroStage) config.trainingEnemy = static_cast<int>(*stage);
}

void takeTranscendence(const nlohmann::json& record, GameConfig& config) {
  if (!record.contains("transcendence")) return;
  auto value = wholeIn(record["transcendence"], 100, kMaxTranscendence);
  // Accepts 100 and steps of 25 above it: 150 passes, while 160 leaves 10 over and is refused.
  // takeUnlockNumbers divides by the same 25.
  if (value && (*value - 100) % 25 == 0) config.transcendence = static_cast<int>(*value);
}

// Whether a game gives the key an unlock number: the achievements, the costumes on sale and the masteries do. The
// costumes a new game owns and the transcendence keep their values, and a costume won by an achievement holds 1.
bool takesUnlockNumber(const GameConfig& c, std::string_view key) {
  if (c.texts.LangES.desbloqueablesList.find(key)) return true;
  const auto owned = GameConfig::defaultUnlocks();
  for (std::size_t i = 0; i < GameConfig::skinList.size(); ++i) {
    if (GameConfig::skinList[i] == key) return c.texts.LangES.skins[i].price() && !owned.contains(key);
  }
  for (int id = 1; id < kTranscendenceId; ++id) {
    if (key == "maestriaId" + std::to_string(id)) return true;
  }
  return false;
}

std::string shownValue(const nlohmann::json& record, const char* key) {
  if (!record.contains(key)) return "missing";
  // The replace handler keeps dump from throwing on text that is not valid UTF-8.
  std::string text = record[key].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text.size() > 24 ? text.substr(0, 21) + "..." : text;
}

// Makes the unlock numbers fit together; read after the unlock map and the transcendence. Every unlock stores the
// next number and raises it, and only a transcendence takes numbered keys away (the thirty masteries), so a game's
// next number lies above every number held and at most one past the count of its numbered keys, thirty more for
// each transcendence. Where the held numbers leave no room below that, they are renumbered from 1 in their order.
// A key that takes no number and holds more than 1 gets the value a game gives it.
void takeUnlockNumbers(const nlohmann::json& record, GameConfig& c) {
  constexpr const char* kKey = "numUnlockedLogros";
  // A missing number counts as 1, while one that is present but refused leaves stored empty, which
  // never equals taken and is therefore reported.
  std::optional<std::int64_t> stored = record.contains(kKey) ? wholeIn(record[kKey], 1, kMoneyMax) : 1;
  int reset = 0;
  std::vector<std::pair<int, int*>> numbered;
  const auto owned = GameConfig::defaultUnlocks();
  for (auto& [key, value] : c.unlockedLogros) {
    if (takesUnlockNumber(c, key)) {
      // The pointers stay valid because no entry is added to or removed from the map below. A key
      // held at 0 does not count towards reach.
      if (value >= 1) numbered.emplace_back(value, &value);
    } else if (value > 1) {
      auto found = owned.find(key);
      value = found != owned.end() ? found->second : 1;
      ++reset;
    }
  }
  // With three numbered keys held at 2, 5 and 9 and a transcendence of 100, reach is 1 + 3 + 0 =
  // 4. Since 9 + 1 lies above 4, the keys become 1, 2 and 3, and the next number is 4 whatever was
  // stored.
  const std::int64_t reach = 1 + static_cast<std::int64_t>(numbered.size()) +
                             std::int64_t{c.transcendence - 100} / 25 * (kTranscendenceId - 1);
  std::int64_t highest = 0;
  for (const auto& [value, field] : numbered) highest = std::max<std::int64_t>(highest, value);
  int renumbered = 0;
  if (highest + 1 > reach) {
    // Stable, so that keys with equal numbers keep the map's order.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int next = 1;
    for (auto& [value, field] : numbered) {
      renumbered += *field != next;
      *field = next++;
    }
    highest = next - 1;
  }
  // clamp needs highest + 1 to be at most reach. Either the test above found it so, or renumbering
  // made highest the count of numbered keys, which reach exceeds by at least one while the
  // transcendence is 100 or more.
  const std::int64_t taken = stored ? std::clamp(*stored, highest + 1, reach) : highest + 1;
  c.numUnlockedLogros = static_cast<int>(taken);
  if (stored == taken && renumbered == 0 && reset == 0) return;
  std::cerr << "brodek: the saved record's unlock numbers do not fit together: " << kKey << ' ';
  if (stored == taken) {
    std::cerr << "stays " << taken;
  } else {
    std::cerr << shownValue(record, kKey) << " becomes " << taken;
  }
  if (renumbered) std::cerr << ", held numbers renumbered in their order: " << renumbered;
  if (reset) std::cerr << ", values that no unlock gives set to the game's own: " << reset;
  std::cerr << '\n';
}

// Any other name leaves the field alone, so retrieve can still choose by the system's language if
// it is empty.
void takeLanguage(const nlohmann::json& record, GameConfig& config) {
  if (!record.contains("language") || !record["language"].is_string()) return;
  auto language = record["language"].get<std::string>();
  if (language == "LangES" || language == "LangEN") config.language = language;
}

}  // namespace

// ordered_json keeps the fields in the order they are set here. Each name must match the one
// applyRecord reads.
nlohmann::ordered_json recordToJson(const GameConfig& c) {
  nlohmann::ordered_json fields;
  fields["unlockedLogros"] = c.unlockedLogros;
  fields["maestriasSeleccionadas"] = c.maestriasSeleccionadas;
  fields["sound"] = c.sound;
  fields["music"] = c.music;
  fields["freeJoystick"] = c.freeJoystick;
  fields["currentSkin"] = c.currentSkin;
  fields["transcendence"] = c.transcendence;
  fields["numUnlockedLogros"] = c.numUnlockedLogros;
  fields["maxStageNum"] = c.maxStageNum;
  // The running total is not saved: a game loaded from this record starts with 0 points.
  fields["totalPoints"] = 0;
  fields["record"] = c.record;
  fields["comboRecord"] = c.comboRecord;
  fields["recordMaestria"] = c.recordMaestria;
  fields["dedezuded"] = c.dedezuded;
  fields["showTutorial"] = c.showTutorial;
  fields["unlockedTransform"] = c.unlockedTransform;
  fields["unlockedDifPutoAmo"] = c.unlockedDifPutoAmo;
  fields["trainingEnemy"] = c.trainingEnemy;
  fields["entrenamientoAI"] = c.entrenamientoAI;
  fields["language"] = c.language;
  fields["unlockedDifSupervivencia"] = c.unlockedDifSupervivencia;
  nlohmann::ordered_json record;
  record[std::string(kRecordKey)] = std::move(fields);
  return record;
}

std::optional<nlohmann::json> parseRecord(std::string_view text) {
  if (nestsTooDeep(text)) return std::nullopt;
  // With exceptions turned off, bad text comes back as a discarded value.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto found = doc.find(kRecordKey);
  if (found == doc.end() || !found->is_object()) return std::nullopt;
  return *found;
}

void applyRecord(const nlohmann::json& r, GameConfig& c) {
  takeUnlocks(r, c);
  takeSlots(r, c);
  takeBool(r, "sound", c.sound);
  takeBool(r, "music", c.music);
  takeBool(r, "freeJoystick", c.freeJoystick);
  takeWhole(r, "currentSkin", c.currentSkin, 0, kSkinCount - 1);
  takeTranscendence(r, c);
  takeUnlockNumbers(r, c);
  takeWhole(r, "maxStageNum", c.maxStageNum, 1, kStageCount);
  takeWhole(r, "totalPoints", c.totalPoints, -kInt32Max, kInt32Max);
  takeWhole(r, "record", c.record, 0, kInt32Max);
  takeWhole(r, "comboRecord", c.comboRecord, 0, kInt32Max);
  takeWhole(r, "recordMaestria", c.recordMaestria, 0, kInt32Max);
  takeWhole(r, "dedezuded", c.dedezuded, 0, kMoneyMax);
  takeBool(r, "showTutorial", c.showTutorial);
  takeBool(r, "unlockedTransform", c.unlockedTransform);
  takeBool(r, "unlockedDifPutoAmo", c.unlockedDifPutoAmo);
  takeTrainingEnemy(r, c);
  takeBool(r, "entrenamientoAI", c.entrenamientoAI);
  takeLanguage(r, c);
  takeBool(r, "unlockedDifSupervivencia", c.unlockedDifSupervivencia);
}

void GameConfig::store() {
  // Compared before a negative total is replaced: in story mode with a record of 0, a total of -5
  // leaves it at 0, whereas the 1 that replaces -5 would raise it.
  if (totalPoints > record && currentGameMode == GameMode::Story) record = totalPoints;
  if (totalPoints < 0) totalPoints = 1;
  if (!saveFile_) return;
  if (auto failure =
          saveFile_->write(recordToJson(*this).dump(1, ' ', false, nlohmann::json::error_handler_t::replace))) {
    std::cerr << "brodek: progress not saved: " << *failure << '\n';
  }
}

// A missing file means a new game and passes silently. Text that does not parse, a file over the
// size limit and one that cannot be read are moved aside, because the next store would otherwise
// replace them.
void GameConfig::retrieve(std::string_view systemLanguage) {
  if (saveFile_) {
    RecordFile::Contents contents = saveFile_->read();
    std::optional<nlohmann::json> fields;
    if (contents.status == RecordFile::Status::Read) fields = parseRecord(contents.text);
    if (fields) {
      applyRecord(*fields, *this);
    } else if (contents.status != RecordFile::Status::Missing) {
      auto aside = saveFile_->setAside();
      std::cerr << "brodek: the saved record " << saveFile_->path().string() << " cannot be read; "
                << (aside ? "kept as " + aside->string() : std::string("left where it is"))
                << ", starting from a new game\n";
    }
  }
  // Comes after the record so that a saved language wins over the system's. It runs without a save
  // file too, so setLanguage finds the field filled.
  if (language.empty()) language = systemLanguage == "es" ? "LangES" : "LangEN";
  setLanguage();
}

}  // namespace brodek
