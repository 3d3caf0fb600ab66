#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "texts/DialogueRecord.hpp"
#include "texts/Ids.hpp"
#include "texts/Records.hpp"
#include "texts/TextKeys.hpp"

namespace brodek {

// One language's table: its texts and the records and lists it owns.
struct LangTable : TextStrings {
  IntroRecord textosIntro;
  std::array<DialogueRecord, kStageCount> dialogues;  // "textos" + stage key, in stage order
  std::array<SkinRecord, kSkinCount> skins;           // "skinNamed" + skin id, in skin order
  UnlockablesTable desbloqueablesList;
  MasteryTable maestriasList;
  std::vector<std::string> CONSEJOS;
  std::vector<std::string> gameModes;
};

LangTable makeLangES();
LangTable makeLangEN();

// The active table: texts copied from the chosen language, records and lists shared with it, so a
// write through a record lands in that language's own record.
struct Textos : TextStrings {
  IntroRecord* textosIntro = nullptr;
  std::array<DialogueRecord*, kStageCount> dialogues{};
  std::array<const SkinRecord*, kSkinCount> skins{};
  const UnlockablesTable* desbloqueablesList = nullptr;
  const MasteryTable* maestriasList = nullptr;
  const std::vector<std::string>* CONSEJOS = nullptr;
  const std::vector<std::string>* gameModes = nullptr;

  void fillFrom(LangTable& language);

  // "textos" + stage key and "skinNamed" + skin id; the key must be one of the game's.
  DialogueRecord& textos(std::string_view stageKey) const;
  const SkinRecord& skinNamed(std::string_view skinId) const;
};

// The costume records that art lookups read, always the Spanish ones, whatever the language.
class Skins {
 public:
  explicit Skins(const LangTable& spanish) : spanish_(spanish) {}
  const SkinRecord& skinNamed(std::string_view skinId) const;

 private:
  const LangTable& spanish_;
};

// Both language tables, the active one, and the fixed costume table; owned once for the game's life.
struct TextTables {
  LangTable LangES = makeLangES();
  LangTable LangEN = makeLangEN();
  Textos textos;
  Skins skins{LangES};

  TextTables() { textos.fillFrom(LangES); }
  TextTables(const TextTables&) = delete;
  TextTables& operator=(const TextTables&) = delete;
};

}  // namespace brodek
