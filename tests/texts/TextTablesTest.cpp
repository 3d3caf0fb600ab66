/*
 * Holds the Spanish and English text tables to what the rest of the game reads from them: complete
 * keys, exact wording, equal structure in both languages, and list orders that other code indexes
 * by. Tests that only read go through languages(), which builds the pair once and hands it out
 * const. Tests that switch the active language or write into an intro record build their own
 * TextTables, so their changes cannot reach another test. The last group covers behaviour on top
 * of the data: taking a costume's intro line, drawing a tip and reading a price.
 */
#include <gtest/gtest.h>

#include <set>

#include "texts/LangTable.hpp"
#include "texts/TableData.hpp"

namespace brodek {
namespace {

struct Languages {
  LangTable es = makeLangES();
  LangTable en = makeLangEN();
};

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits are
// 10. "SÍ" is the three bytes 53 C3 8D; 8D masked with C0 gives 80 and is skipped, so the result
// is 2. The mask gives the same answer whether char is signed or not.
std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The local static is built on the first call and then shared, so pointers and references into the
// tables stay valid from one test to the next.
const Languages& languages() {
  static const Languages tables;
  return tables;
}

TEST(TextTables, EveryTextKeyHasAValueInBothLanguages) {
  ASSERT_EQ(textFields().size(), 100u);
  std::set<std::string_view> names;
  for (const TextField& key : textFields()) {
    names.insert(key.name);
    EXPECT_FALSE(languages().es.*key.field == "") << "Spanish " << key.name;
    EXPECT_FALSE(languages().en.*key.field == "") << "English " << key.name;
  }
  // A repeated name would collapse in the set, so 100 listed fields and 100 distinct names
  // together prove that no key occurs twice.
  EXPECT_EQ(names.size(), 100u) << "a key is listed twice";
  // One key is spelt with Ñ and the other with a plain N. Both spellings are the real names, so
  // making them uniform would break the lookup by name.
  EXPECT_TRUE(names.count("MANTEN_PUÑETAZO"));
  EXPECT_TRUE(names.count("PUNETAZO"));
}

TEST(TextTables, ExactTextsThatReadersComposeWith) {
  const auto& es = languages().es;
  const auto& en = languages().en;
  EXPECT_EQ(es.ON, "SÍ");
  EXPECT_EQ(en.ON, "YES");
  EXPECT_EQ(es.OFF, "NO");
  EXPECT_EQ(en.OFF, "NO");
  // The three leading blanks belong to the text; trimming the table would fail here.
  EXPECT_EQ(en.REINTENTAR, "   RETRY");
  EXPECT_EQ(es.MENU_RECORD, "RÉCORD: ");
  EXPECT_EQ(en.MENU_RECORD, "RECORD: ");
  for (const LangTable* table : {&es, &en}) {
    EXPECT_EQ(table->NARRADOR_INTRO_2.front(), '\n');
    EXPECT_EQ(table->NARRADOR_LOSE2.front(), '\n');
    EXPECT_NE(table->COMPARTIR_PROEZAS.find("<font color='#ffe9c9'>#VantorZoderiv</font>."), std::string::npos);
    EXPECT_TRUE(table->CREDITO_TEXTO_ADICIONAL.starts_with("<font color='#fed069'>"));
    // The move list's two columns stand line against line, eight lines each, every line closed.
    for (const std::string* column : {&table->LISTA_DE_ATAQUES_LABELS, &table->LISTA_DE_ATAQUES_CONT}) {
      EXPECT_EQ(std::count(column->begin(), column->end(), '\n'), 8);
      EXPECT_EQ(column->back(), '\n');
    }
    EXPECT_EQ(std::count(table->TRANSFORMATE_AL_TENER_SUPER.begin(), table->TRANSFORMATE_AL_TENER_SUPER.end(), '\n'),
              3);
  }
}

TEST(TextTables, TheMasteryBoardsTextsInBothLanguages) {
  const auto& es = languages().es;
  const auto& en = languages().en;
  // Pointers into the shared tables avoid copying the strings. The comparison below dereferences
  // them, so it is by content and not by address.
  const std::pair<const std::string*, const char*> texts[] = {
      {&es.NECESITAS_MAESTRIAS_ANTERIORES,
       "¡Necesitas tener todas las maestrías del nivel anterior para desbloquear las de este!"},
      {&en.NECESITAS_MAESTRIAS_ANTERIORES, "You need to have all the previous level masteries to unlock these!"},
      {&es.MAESTRIAS_NIVEL_1, "MAESTRÍAS NIVEL 1"},
      {&en.MAESTRIAS_NIVEL_1, "LEVEL 1 MASTERIES"},
      {&es.MAESTRIAS_NIVEL_5, "MAESTRÍAS NIVEL 5"},
      {&en.MAESTRIAS_NIVEL_5, "LEVEL 5 MASTERIES"},
      {&es.MAESTRIAS_NIVEL_6, "TRASCENDER HUMILDAD"},
      {&en.MAESTRIAS_NIVEL_6, "TRANSFER HUMILITY"},
      {&es.EQUIPAR, "EQUIPAR"},
      {&en.EQUIPAR, "EQUIP"},
      {&es.TRANSCENDER, "TRASCENDER"},
      {&en.TRANSCENDER, "TRANSCEND"},
      {&es.EQUIPADA_MAESTRIA_SIMILAR, "¡YA TIENES UNA SIMILAR EQUIPADA!"},
      {&en.EQUIPADA_MAESTRIA_SIMILAR, "SIMILAR MASTERY ALREADY EQUIPPED!"},
      {&es.TRANSCENDER_HUMILDAD, "TRASCENDER HUMILDAD"},
      {&en.TRANSCENDER_HUMILDAD, "TRANSCEND HUMILITY"},
  };
  for (auto [text, expected] : texts) EXPECT_EQ(*text, expected);
}

TEST(TextTables, IntroRecordHasTheOpeningAndEveryCostumeButTheHerosOwn) {
  for (const LangTable* table : {&languages().es, &languages().en}) {
    const IntroRecord& intro = table->textosIntro;
    for (const std::string* line :
         {&intro.fraseIntro1, &intro.fraseIntro2, &intro.fraseIntro3, &intro.fraseIntro4, &intro.fraseIntro5}) {
      EXPECT_FALSE(line->empty());
      EXPECT_EQ(line->find('\n'), std::string::npos);
    }
    // The sixth and seventh lines start empty in a fresh table. The sixth is filled only when an
    // intro takes a costume's line, which the IntroRecord test below follows.
    EXPECT_EQ(intro.fraseIntro6, "");
    EXPECT_EQ(intro.fraseIntro7, "");
    EXPECT_EQ(intro.costumeLine("SkinBrodek"), nullptr);
    for (std::string_view skin : kSkinList) {
      if (skin == "SkinBrodek") continue;
      // This has to be an ASSERT because the next line dereferences the result. The length there
      // is in bytes, so an accented letter counts as two towards the 80.
      ASSERT_NE(intro.costumeLine(skin), nullptr) << skin;
      EXPECT_GE(intro.costumeLine(skin)->size(), 80u) << skin;
    }
  }
  // Spanish lines close with a blank so that the last word, too, is typed as dots first; English ones do not,
  // but for one.
  for (const LangTable* table : {&languages().es, &languages().en}) {
    const IntroRecord& intro = table->textosIntro;
    std::vector<std::pair<std::string_view, const std::string*>> lines{{"1", &intro.fraseIntro1},
                                                                       {"2", &intro.fraseIntro2},
                                                                       {"3", &intro.fraseIntro3},
                                                                       {"4", &intro.fraseIntro4},
                                                                       {"5", &intro.fraseIntro5}};
    // Pairs each name with the line at the same index, so costumeLines must run in the order of
    // kSkinList. Index 0 is left out.
    for (std::size_t i = 1; i < kSkinList.size(); ++i) lines.emplace_back(kSkinList[i], &intro.costumeLines[i]);
    for (auto [name, line] : lines) {
      bool closed = line->back() == ' ';
      bool expected = table == &languages().es || name == "SkinRiruraduz";
      EXPECT_EQ(closed, expected) << name;
      // Together with the check above, this allows exactly one closing blank where one is
      // expected, never two.
      EXPECT_FALSE(line->ends_with("  ")) << name;
    }
  }
}

TEST(TextTables, UnlockablesAgreeInEveryKeyAndNumber) {
  const auto& es = languages().es.desbloqueablesList;
  const auto& en = languages().en.desbloqueablesList;
  ASSERT_EQ(es.size(), 45u);
  ASSERT_EQ(en.size(), 45u);
  // Walking the Spanish rows alone is enough: both lists have 45 entries, so if each Spanish key
  // is found in English, English has no room for a key of its own.
  for (const auto& [key, row] : es) {
    const UnlockableRow* other = en.find(key);
    ASSERT_NE(other, nullptr) << key;
    EXPECT_EQ(row.icon, other->icon) << key;
    EXPECT_EQ(row.category, other->category) << key;
    EXPECT_EQ(row.zovozevado, other->zovozevado) << key;
    for (const UnlockableRow* r : {&row, other}) {
      EXPECT_FALSE(r->name.empty() || r->description.empty() || r->reward.empty()) << key;
      EXPECT_TRUE(r->logro && !r->unlocked && r->extra3.empty()) << key;
      // The reward's wording is derived from the number, so 5000 must read "5000 ZOVOZEVADO". Rows
      // with zero give something else and only need a reward text that is not empty.
      if (r->zovozevado > 0) {
        EXPECT_EQ(r->reward, std::to_string(r->zovozevado) + " ZOVOZEVADO") << key;
        EXPECT_EQ(r->icon, "ico_logro_money") << key;
      }
    }
  }
  EXPECT_EQ(es.at("maestriaRound28").reward, "5000 ZOVOZEVADO");
  EXPECT_EQ(en.at("coleccion2").reward, "1250 ZOVOZEVADO");
  // Each costume has an achievement for winning in it, with a key built from the costume's name:
  // SkinChef gives WinSkinChef. A new costume therefore needs a new row as well.
  for (std::string_view skin : kSkinList) EXPECT_NE(es.find("Win" + std::string(skin)), nullptr) << skin;
  // Descriptions name things as the game shows them elsewhere.
  for (const LangTable* table : {&languages().es, &languages().en}) {
    const auto& rows = table->desbloqueablesList;
    EXPECT_NE(rows.at("RealPutoAmo").description.find(table->DIFICULTAD_PUTO_AMO), std::string::npos);
    EXPECT_NE(rows.at("logroSkinTanga").description.find("Brode∞"), std::string::npos);
    EXPECT_NE(rows.at("WinSkinTransform").description.find("Brode∞"), std::string::npos);
  }
}

// A table made from an order that names a key without a row's words, or names a key twice, is refused as it is
// made; nothing is read past the words.
TEST(TextTables, AnUnlockablesOrderThatMissesOrRepeatsAKeyIsRefused) {
  static const std::array<tables::UnlockableWords, tables::kUnlockableCount> words{};
  static const std::array<tables::MasteryWords, kMasteryCount> masteries{};
  static const std::array<std::string_view, tables::kMasteryGroupCount> groups{};
  static const std::array<tables::SkinWords, kSkinCount> skins{};
  static const std::array<std::string_view, kStageCount> names{};
  static const std::array<std::string_view, tables::kGameModeCount> modes{};
  // All the words are blank and the two fillers do nothing, so the order passed in is the only
  // thing that differs between the calls.
  auto made = [&](const std::array<std::string_view, tables::kUnlockableCount>& order) {
    return tables::makeTable(
        {[](TextStrings&) {}, [](IntroRecord&) {}, words, order, masteries, groups, "", skins, names, {}, modes});
  };
  // The control case: blank words with the real order are accepted, so the exceptions below can
  // only come from the changed order.
  EXPECT_EQ(made(tables::kEnglishUnlockableOrder).desbloqueablesList.size(), 45u);
  auto missing = tables::kEnglishUnlockableOrder;
  missing[3] = "NoSuchAchievement";
  EXPECT_THROW(made(missing), std::invalid_argument);
  auto repeated = tables::kEnglishUnlockableOrder;
  // The count stays right while one key appears twice and the one it replaced is gone, so a check
  // of the length alone would not notice.
  repeated[3] = repeated[4];
  EXPECT_THROW(made(repeated), std::invalid_argument);
}

TEST(TextTables, MasteriesShareTiersPricesAndGroups) {
  const auto& es = languages().es.maestriasList;
  const auto& en = languages().en.maestriasList;
  ASSERT_EQ(es.size(), 32u);
  ASSERT_EQ(en.size(), 32u);
  for (std::size_t id = 0; id < es.size(); ++id) {
    EXPECT_EQ(es[id].nivel, en[id].nivel) << id;
    EXPECT_EQ(es[id].precio, en[id].precio) << id;
    if (id > 0) {
      EXPECT_GE(es[id].nivel, es[id - 1].nivel) << "tiers never fall";
    }
    // Group labels are worded per language and cannot be compared across tables. What must agree
    // is which ids share a label, so each pair is tested in both. The pair of an id with itself is
    // not wasted: it shows that a mastery without a group in one language has none in the other.
    for (std::size_t other = 0; other < es.size(); ++other) {
      bool together = !es[id].similares.empty() && es[id].similares == es[other].similares;
      bool togetherEn = !en[id].similares.empty() && en[id].similares == en[other].similares;
      EXPECT_EQ(together, togetherEn) << id << " and " << other;
    }
    // Ids 0 and 31 are exempt from needing a description.
    if (id >= 1 && id <= 30) {
      EXPECT_FALSE(es[id].description.empty() || en[id].description.empty()) << id;
    }
  }
  EXPECT_EQ(es[16].nombre, "GANCHO VANTORADOR");
  EXPECT_EQ(en[16].nombre, "VANTORR UPPERCUT");
  EXPECT_EQ(es[1].similares, es[21].similares);
  EXPECT_EQ(es[1].similares, es[29].similares);
  EXPECT_EQ(es[31].nivel, 6);
  EXPECT_EQ(es[28].m_ex3, "adrenalina");
  EXPECT_EQ(en[28].m_ex3, "adrenaline");
}

TEST(TextTables, CostumesShareSheetAndPrice) {
  const auto& es = languages().es.skins;
  const auto& en = languages().en.skins;
  for (std::size_t i = 0; i < es.size(); ++i) {
    EXPECT_EQ(es[i].atlas, en[i].atlas) << kSkinList[i];
    EXPECT_EQ(es[i].unlock, en[i].unlock) << kSkinList[i];
    EXPECT_FALSE(es[i].name.empty() || en[i].name.empty() || es[i].description.empty() || en[i].description.empty());
  }
  for (std::size_t i = 0; i < es.size(); ++i) {
    // The limits are in characters, not bytes, so accents do not use up room. Each language has
    // its own range, and a new description must fit the one for its language.
    EXPECT_TRUE(characters(es[i].description) >= 42 && characters(es[i].description) <= 65) << kSkinList[i];
    EXPECT_TRUE(characters(en[i].description) >= 33 && characters(en[i].description) <= 62) << kSkinList[i];
  }
  EXPECT_EQ(es[19].atlas, "getAtlas");
  EXPECT_EQ(es[6].name, "COCINERO BRODEK");
  EXPECT_EQ(en[6].name, "BRODEK COOKER");
  EXPECT_EQ(es[10].name, en[10].name) << "the video's title is the same in both";
}

TEST(TextTables, TipsAboutTheTransformationComeLast) {
  for (const LangTable* table : {&languages().es, &languages().en}) {
    ASSERT_EQ(table->CONSEJOS.size(), 13u);
    for (std::size_t i = 0; i < table->CONSEJOS.size(); ++i) {
      const std::string& tip = table->CONSEJOS[i];
      bool namesTransformed = tip.find("Brode∞") != std::string::npos;
      // Indices 9 to 12 must name the transformed hero and 0 to 8 must not. pickTipIndex hides the
      // last four tips by position alone, so a tip added in the wrong place would show up too
      // early or stay hidden.
      EXPECT_EQ(namesTransformed, i >= 9) << i;
      // find_first_of looks for any one of these characters, so a tip can hold neither markup nor
      // a line break of its own.
      EXPECT_EQ(tip.find_first_of("<>&\n"), std::string::npos) << i;
      EXPECT_GE(characters(tip), 60u) << i;
      EXPECT_LE(characters(tip), 130u) << i;
    }
    ASSERT_EQ(table->gameModes.size(), 3u);
  }
  EXPECT_EQ(languages().es.gameModes[2], "MODO MAESTRÍA");
  EXPECT_EQ(languages().en.gameModes[0], "STORY MODE");
}

TEST(TextTables, ActiveTableStartsSpanishAndSharesRecords) {
  TextTables tables;
  EXPECT_EQ(tables.textos.MENU_JUGAR, "JUGAR");
  tables.textos.fillFrom(tables.LangEN);
  EXPECT_EQ(tables.textos.MENU_JUGAR, "PLAY");
  EXPECT_EQ(tables.textos.textos("orvano").nombre, "MESSIAH");
  // Writes through the active table into the English table's own record. That is why the text is
  // still there after switching to Spanish and back, while the Spanish record stays empty.
  tables.textos.textosIntro->fraseIntro6 = "written by the intro";
  tables.textos.fillFrom(tables.LangES);
  for (const TextField& key : textFields()) EXPECT_EQ(tables.textos.*key.field, tables.LangES.*key.field);
  tables.textos.fillFrom(tables.LangEN);
  EXPECT_EQ(tables.textos.textosIntro->fraseIntro6, "written by the intro");
  EXPECT_EQ(tables.LangES.textosIntro.fraseIntro6, "");
  // Art lookups go through the Spanish records whatever the language.
  EXPECT_EQ(&tables.skins.skinNamed("SkinChef"), &tables.LangES.skins[6]);
}

}  // namespace
}  // namespace brodek

namespace brodek {
namespace {

TEST(IntroRecord, EachIntroTakesTheLineOfTheCostumeWornThen) {
  TextTables tables;
  IntroRecord& intro = *tables.textos.textosIntro;
  EXPECT_FALSE(intro.takeCostumeLine("SkinBrodek")) << "the hero's own look speaks five lines only";
  EXPECT_EQ(intro.fraseIntro6, "");
  ASSERT_TRUE(intro.takeCostumeLine("SkinChef"));
  EXPECT_EQ(intro.fraseIntro6, *intro.costumeLine("SkinChef"));
  // A second costume's line replaces the first one and is not added to it.
  ASSERT_TRUE(intro.takeCostumeLine("SkinKing"));
  EXPECT_EQ(intro.fraseIntro6, *intro.costumeLine("SkinKing"));
  EXPECT_FALSE(intro.takeCostumeLine("SkinBrodek"));
  EXPECT_EQ(intro.fraseIntro6, *intro.costumeLine("SkinKing")) << "an intro as Brodek leaves the line alone";
}

TEST(Tips, LockedTransformationHidesTheLastFourAndEndsComeUpHalfAsOften) {
  EXPECT_EQ(pickTipIndex(13, false, 0.999), 8u);
  EXPECT_EQ(pickTipIndex(13, true, 0.999), 12u);
  std::array<int, 13> counts{};
  constexpr int draws = 16000;
  // Evenly spaced midpoints stand in for random numbers, so the counts are exact and repeatable.
  // The shares are sixteenths, 1000 draws each, and i + 0.5 never lands on a multiple of 1000, so
  // no draw sits on a border. The two end tips get 1000 each and the seven between them 2000 each,
  // which makes 16000.
  for (int i = 0; i < draws; ++i) ++counts[pickTipIndex(13, false, (i + 0.5) / draws)];
  EXPECT_EQ(counts[0], draws / 16);
  EXPECT_EQ(counts[8], draws / 16);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(counts[static_cast<std::size_t>(i)], draws / 8) << i;
  for (int i = 9; i < 13; ++i) EXPECT_EQ(counts[static_cast<std::size_t>(i)], 0) << i;
}

TEST(Costumes, PricesAreNumbersAndAchievementCostumesHaveNone) {
  const LangTable es = makeLangES();
  EXPECT_EQ(es.skins[5].price(), 1250);
  // As text "999" would sort after "1250", because 9 is greater than 1, and the costume would look
  // affordable with too little money.
  EXPECT_LT(999, *es.skins[5].price()) << "compared as numbers, not as text";
  EXPECT_EQ(es.skins[15].price(), 3000);
  // These costumes must yield no price at all, which is different from a price of zero.
  for (std::size_t i : {3u, 4u, 8u, 9u, 13u, 14u, 18u, 19u}) EXPECT_FALSE(es.skins[i].price()) << kSkinList[i];
}

}  // namespace
}  // namespace brodek
