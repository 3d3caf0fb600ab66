/*
 * Builds a whole language table by joining the words of that language with facts that are the same
 * in every language, such as prices, categories, icons and atlas names. The facts sit in constant
 * arrays that are matched to the words purely by position, so the two must keep the same order.
 * makeTable runs the fill helpers one after another on a new table and returns it. Achievements
 * are the exception to plain positional filling: their rows can be listed in a different order per
 * language, so each is looked up by key first.
 */
#include "texts/TableData.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace brodek::tables {

namespace {

// The part of an achievement that does not depend on the language; fillUnlockables copies it into
// the row beside the translated words.
struct UnlockableFacts {
  int category;
  int zovozevado;
  std::string_view icon;
};

// Same order as kUnlockableKeys.
constexpr std::array<UnlockableFacts, kUnlockableCount> kUnlockableFacts{{
    {2, 0, "ico_logro_modo"},        {1, 0, "ico_logro_modo"},
    {2, 0, "skin_cuadro_SkinFV"},    {2, 0, "skin_cuadro_SkinAfricano"},
    {2, 0, "skin_cuadro_SkinTanga"}, {2, 0, "skin_cuadro_SkinZapoloBoy"},
    {2, 0, "skin_cuadro_SkinRyu"},   {2, 0, "skin_cuadro_SkinCyborg"},
    {2, 0, "skin_cuadro_SkinKing"},  {2, 0, "skin_cuadro_SkinTransform"},
    {3, 0, "ico_logro_slot"},        {3, 0, "ico_logro_slot"},
    {4, 1000, "ico_logro_money"},    {4, 1000, "ico_logro_money"},
    {4, 2000, "ico_logro_money"},    {4, 1000, "ico_logro_money"},
    {4, 1250, "ico_logro_money"},    {4, 1500, "ico_logro_money"},
    {5, 500, "ico_logro_money"},     {5, 500, "ico_logro_money"},
    {5, 600, "ico_logro_money"},     {5, 1000, "ico_logro_money"},
    {5, 2000, "ico_logro_money"},    {5, 5000, "ico_logro_money"},
    {6, 500, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 750, "ico_logro_money"},     {6, 750, "ico_logro_money"},
    {6, 1000, "ico_logro_money"},    {6, 1000, "ico_logro_money"},
    {4, 1000, "ico_logro_money"},
}};

// The part of a mastery that does not depend on the language. The group is a number here because
// the tag text itself comes from the language's words.
struct MasteryFacts {
  int nivel;
  int precio;
  int group;  // 0 none, else 1..8
};

// Indexed by mastery id, so inserting or moving a row shifts the ids after it. Ids 1, 21 and 29
// share group 1 and therefore end up with the same tag, which makes them exclude each other.
constexpr std::array<MasteryFacts, kMasteryCount> kMasteryFacts{{
    {1, 500, 0},  {1, 500, 1},  {1, 500, 2},  {1, 600, 0},  {1, 600, 3},  {1, 750, 4},  {1, 750, 0},  {2, 800, 0},
    {2, 800, 2},  {2, 900, 0},  {2, 900, 0},  {2, 1000, 0}, {2, 1000, 5}, {3, 900, 3},  {3, 900, 0},  {3, 1100, 6},
    {3, 1100, 0}, {3, 1300, 0}, {3, 1300, 4}, {4, 1200, 0}, {4, 1200, 7}, {4, 1500, 1}, {4, 1500, 0}, {4, 1800, 8},
    {4, 1800, 5}, {5, 3000, 0}, {5, 3000, 7}, {5, 3000, 6}, {5, 3000, 0}, {5, 3000, 1}, {5, 3000, 0}, {6, 0, 0},
}};

// The id of the one mastery whose m_ex3 is filled; in the other rows it stays empty.
constexpr int kMasteryWithNote = 28;

// The unlock value is kept as text because SkinRecord::price parses it and treats anything but
// digits as having no price.
struct SkinFacts {
  std::string_view atlas;
  std::string_view unlock;
};

// Indexed by skin index, in step with the costume words: entry 0 costs 750, while entry 3 holds
// "logro" and so has no price.
constexpr std::array<SkinFacts, kSkinCount> kSkinFacts{{
    {"getAtlasSheetAtlas3", "750"},   {"getAtlasSheetAtlas3", "750"},
    {"getAtlasSheetAtlas4", "750"},   {"getAtlasSheetAtlas6", "logro"},
    {"getAtlasSheetAtlas5", "logro"}, {"getAtlasSheetAtlas4", "1250"},
    {"getAtlasSheetAtlas2", "1250"},  {"getAtlasSheetAtlas5", "1250"},
    {"getAtlasSheetAtlas1", "logro"}, {"getAtlasSheetAtlas1", "logro"},
    {"getAtlasSheetAtlas5", "1500"},  {"getAtlasSheetAtlas2", "1500"},
    {"getAtlasSheetAtlas4", "1500"},  {"getAtlasSheetAtlas6", "logro"},
    {"getAtlasSheetAtlas2", "logro"}, {"getAtlasSheetAtlas6", "3000"},
    {"getAtlasSheetAtlas1", "3000"},  {"getAtlasSheetAtlas7", "3000"},
    {"getAtlasSheetAtlas3", "logro"}, {"getAtlas", "logro"},
}};

// This order does two jobs: it is the Spanish list order, and it sets the index by which the facts
// and every language's words are matched. Moving a key here means moving its facts and its words
// too.
constexpr std::array<std::string_view, kUnlockableCount> kSpanishOrder{
    "PutoAmo",          "DerrotaAposta",      "logroSkinFV",       "logroSkinAfricano",
    "logroSkinTanga",   "logroSkinZapoloBoy", "logroSkinRyu",      "logroSkinCyborg",
    "logroSkinKing",    "logroSkinTransform", "UnlockSlot1",       "UnlockSlot2",
    "RealPutoAmo",      "puntuacionAbsurda",  "puntuacionCosmica", "coleccion1",
    "coleccion2",       "coleccion3",         "maestriaRound6",    "maestriaRound8",
    "maestriaRound12",  "maestriaRound20",    "maestriaRound24",   "maestriaRound28",
    "WinSkinBrodek",    "WinSkinQuenzo",      "WinSkinVelmar",     "WinSkinFV",
    "WinSkinTanga",     "WinSkinPresident",   "WinSkinChef",       "WinSkinReportero",
    "WinSkinZapoloBoy", "WinSkinAfricano",    "WinSkinVorlen",     "WinSkinDunvara",
    "WinSkinRiruraduz", "WinSkinRyu",         "WinSkinCyborg",     "WinSkinKen",
    "WinSkinBatBrodek", "WinSkinOtaku",       "WinSkinKing",       "WinSkinTransform",
    "UltraCombo",
};

// Where `key` stands in `keys`; a key that is not there stops the build when evaluated as a constant, and throws
// when not, rather than naming a row past the end.
constexpr std::size_t indexOf(const std::array<std::string_view, kUnlockableCount>& keys, std::string_view key) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return i;
  throw std::invalid_argument("no unlockable row has the key " + std::string(key));
}

// Every key of the table exactly once.
constexpr bool namesEveryKeyOnce(const std::array<std::string_view, kUnlockableCount>& order) {
  // Both arrays have the same length, so finding each key exactly once also rules out strangers in
  // the order. Run on kSpanishOrder itself, the test catches a repeated key, whose count would be
  // 2.
  for (std::string_view key : kSpanishOrder)
    if (std::count(order.begin(), order.end(), key) != 1) return false;
  return true;
}

// Derived from the Spanish order by exchanging two neighbours, positions 12 and 13, so the
// remaining keys follow any change made there.
constexpr std::array<std::string_view, kUnlockableCount> englishOrder() {
  auto keys = kSpanishOrder;
  std::swap(keys[indexOf(keys, "RealPutoAmo")], keys[indexOf(keys, "puntuacionAbsurda")]);
  return keys;
}

constexpr std::array<std::string_view, kUnlockableCount> kEnglishOrder = englishOrder();
// Stops the build if either order repeats or lacks a key, before any table is made.
static_assert(namesEveryKeyOnce(kSpanishOrder) && namesEveryKeyOnce(kEnglishOrder));

}  // namespace

// Copied from constants, so both arrays are ready before any initialiser that runs at program
// start.
const std::array<std::string_view, kUnlockableCount> kUnlockableKeys = kSpanishOrder;
const std::array<std::string_view, kUnlockableCount> kEnglishUnlockableOrder = kEnglishOrder;

namespace {

// Appends to the table without clearing it, so it expects an empty one; rows already there would
// stay in front and be found first. The words must be in kUnlockableKeys order, whatever order the
// rows are to be listed in.
void fillUnlockables(UnlockablesTable& table, const std::array<UnlockableWords, kUnlockableCount>& words,
                     const std::array<std::string_view, kUnlockableCount>& order) {
  // Tested before the first add, so a bad order leaves the table unchanged.
  if (!namesEveryKeyOnce(order)) throw std::invalid_argument("an unlockables order must name every key once");
  for (std::string_view key : order) {
    // Turns the listing position back into the index for words and facts. In the English order
    // position 12 holds "puntuacionAbsurda", which gives i = 13, so the row gets its own words and
    // not those of "RealPutoAmo".
    const std::size_t i = indexOf(kUnlockableKeys, key);
    // A fresh row each time: unlocked stays false, logro stays true and extra3 stays empty.
    UnlockableRow row;
    row.name = words[i].name;
    row.description = words[i].description;
    row.reward = words[i].reward;
    row.icon = kUnlockableFacts[i].icon;
    row.category = kUnlockableFacts[i].category;
    row.zovozevado = kUnlockableFacts[i].zovozevado;
    table.add(std::string(key), std::move(row));
  }
}

void fillMasteries(MasteryTable& table, const std::array<MasteryWords, kMasteryCount>& words,
                   const std::array<std::string_view, kMasteryGroupCount>& groupTags, std::string_view extra) {
  // A row's index is its mastery id, so leftover rows would shift every id.
  table.clear();
  for (std::size_t id = 0; id < kMasteryFacts.size(); ++id) {
    const MasteryFacts& facts = kMasteryFacts[id];
    MasteryRow row;
    row.nivel = facts.nivel;
    row.precio = facts.precio;
    row.nombre = words[id].nombre;
    row.description = words[id].description;
    // Groups count from 1 and tags from 0, so group 1 takes groupTags[0]. Group 0 leaves the tag
    // empty, which excludes nothing.
    if (facts.group > 0) row.similares = groupTags[static_cast<std::size_t>(facts.group - 1)];
    if (id == kMasteryWithNote) row.m_ex3 = extra;
    table.push_back(std::move(row));
  }
}

// Overwrites the fixed array in place by skin index and leaves longDescription as it was.
void fillSkins(std::array<SkinRecord, kSkinCount>& skins, const std::array<SkinWords, kSkinCount>& words) {
  for (std::size_t i = 0; i < skins.size(); ++i) {
    skins[i].name = words[i].name;
    skins[i].description = words[i].description;
    skins[i].atlas = kSkinFacts[i].atlas;
    skins[i].unlock = kSkinFacts[i].unlock;
  }
}

void fillDialogueNames(std::array<DialogueRecord, kStageCount>& records,
                       const std::array<std::string_view, kStageCount>& names) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    DialogueRecord& record = records[i];
    // All four name fields start out equal, the Cens pair included; the rest of the record is not
    // touched here.
    record.nombre = record.nombreHUD = record.nombreCens = record.nombreHUDCens = std::string(names[i]);
  }
}

}  // namespace

// Starts from an empty table, as fillUnlockables needs. The result owns its strings and lists, and
// pointers into it, like those fillFrom takes, should be made only once it is in its final place.
LangTable makeTable(const LanguageWords& words) {
  LangTable table;
  words.texts(table);
  words.intro(table.textosIntro);
  fillUnlockables(table.desbloqueablesList, words.unlockables, words.unlockableOrder);
  fillMasteries(table.maestriasList, words.masteries, words.masteryGroups, words.masteryNote);
  fillSkins(table.skins, words.skins);
  fillDialogueNames(table.dialogues, words.opponentNames);
  // Keeps the order of the tips, which matters because pickTipIndex holds back those from index 9
  // on by position alone.
  table.CONSEJOS.assign(words.tips.begin(), words.tips.end());
  table.gameModes.assign(words.gameModes.begin(), words.gameModes.end());
  return table;
}

}  // namespace brodek::tables
