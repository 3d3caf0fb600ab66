// The two bitmap fonts against the texts they draw: every letter of both languages is in each font, and the
// longest label of either language fits the field it is drawn in, at the font's own size.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Fonts.hpp"
#include "engine/TextLayout.hpp"
#include "engine/Utf8.hpp"
#include "texts/LangTable.hpp"

namespace brodek {
namespace {

const engine::AssetSource& packaged() {
  static const engine::EmbeddedAssets assets(engine::embeddedFiles());
  return assets;
}

// The packaged bitmap fonts with their real metrics; the pictures are never drawn here.
const engine::FontLibrary& bitmapFonts() {
  static const engine::FontLibrary fonts = [] {
    engine::FontLibrary lib;
    for (const char* name : {"brodekfont", "smallfont"}) {
      const std::string_view json = packaged().text("fonts/" + std::string(name) + ".json");
      if (json.empty()) continue;
      lib.addBitmapFont(
          name, std::make_shared<engine::BitmapFont>(std::make_shared<engine::TextureSource>(1024, 1024), json));
    }
    return lib;
  }();
  return fonts;
}

struct Languages {
  LangTable es = makeLangES();
  LangTable en = makeLangEN();
};

const Languages& languages() {
  static const Languages tables;
  return tables;
}

// The width of one line of text in a font at its own size, as a text field lays it out.
float widthOf(std::string_view font, std::string_view line) {
  const engine::TextFormat format{.font = std::string(font), .size = engine::TextFormat::nativeSize};
  return engine::layoutText(bitmapFonts(), line, format, 100000, 1000, false).bounds.width;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// Every text a language shows: its keyed texts and the rows of its tables.
std::vector<std::string> everyText(const LangTable& t) {
  std::vector<std::string> out;
  for (const TextField& key : textFields()) out.push_back(t.*key.field);
  out.insert(out.end(), t.CONSEJOS.begin(), t.CONSEJOS.end());
  out.insert(out.end(), t.gameModes.begin(), t.gameModes.end());
  for (const SkinRecord& s : t.skins) out.insert(out.end(), {s.name, s.description, s.longDescription});
  for (const auto& [key, row] : t.desbloqueablesList) out.insert(out.end(), {row.name, row.description, row.reward});
  for (const MasteryRow& m : t.maestriasList) out.insert(out.end(), {m.nombre, m.description});
  for (const DialogueRecord& d : t.dialogues) out.insert(out.end(), {d.nombre, d.nombreHUD});
  return out;
}

TEST(BitmapFonts, HoldEveryLetterOfBothLanguages) {
  for (const char* name : {"brodekfont", "smallfont"}) {
    const engine::BitmapFont* font = bitmapFonts().bitmapFont(name);
    ASSERT_NE(font, nullptr) << name << " is not packaged";
    std::set<char32_t> missing;
    for (const LangTable* table : {&languages().es, &languages().en})
      for (const std::string& text : everyText(*table))
        for (char32_t c : engine::utf8::decode(text))
          if (c != '\n' && !font->glyph(c)) missing.insert(c);
    std::string list;
    for (char32_t c : missing) list += engine::utf8::encode(std::u32string(1, c)) + " ";
    EXPECT_TRUE(missing.empty()) << name << " lacks " << list;
  }
}

// A field that a font fills with one key's text, each of whose lines must fit its width.
struct Field {
  const char* font;
  const char* where;
  std::string TextStrings::*text;
  float width;
  bool upper = false;  // the field shows the text in capitals
};

TEST(BitmapFonts, LongestLabelsFitTheirFields) {
  const Field fields[] = {
      // The tutorial's captions: under the joystick, the kick and the punch buttons, then inside the banners.
      {"smallfont", "joystick caption", &TextStrings::MOVIMIENTO, 92},
      {"smallfont", "kick caption", &TextStrings::PATADA, 56},
      {"smallfont", "punch caption", &TextStrings::PUNETAZO, 66},
      {"smallfont", "super banner", &TextStrings::HAS_CONSEGUIDO_SUPER, 214},
      {"smallfont", "hold punch banner", &TextStrings::MANTEN_PUÑETAZO, 272},
      {"smallfont", "hold kick banner", &TextStrings::MANTEN_PATADA, 284},
      {"smallfont", "transformation learned", &TextStrings::SUPERTRANSFORMACION_APRENDIDA, 300},
      // The pause menu's list of moves: names and, in capitals, their inputs.
      {"smallfont", "move names", &TextStrings::LISTA_DE_ATAQUES_LABELS, 288},
      {"smallfont", "move inputs", &TextStrings::LISTA_DE_ATAQUES_CONT, 288, true},
      // The credits' headings, on one line.
      {"smallfont", "credits heading", &TextStrings::CREDITO_DISENO_PROGRAMACION, 340},
      {"smallfont", "credits heading", &TextStrings::CREDITO_MUSICAS_ORIGINALES, 340},
      {"smallfont", "credits heading", &TextStrings::CREDITO_IDEA_GUION, 340},
      {"smallfont", "credits heading", &TextStrings::CREDITO_VOCES, 340},
      {"smallfont", "credits heading", &TextStrings::CREDITO_AGRADECIMIENTOS, 340},
      // Button labels, on one line across the button's face: large (269), medium (145), small (139) and the
      // selector's room between its arrows (173).
      {"brodekfont", "large button", &TextStrings::DIFICULTAD_HUMILDAD, 269},
      {"brodekfont", "large button", &TextStrings::DIFICULTAD_PUTO_AMO, 269},
      {"brodekfont", "large button", &TextStrings::TRANSCENDER_HUMILDAD, 269},
      {"brodekfont", "large button", &TextStrings::VER_PROEZAS, 269},
      {"brodekfont", "medium button", &TextStrings::ENTRENAR, 145},
      {"brodekfont", "medium button", &TextStrings::REINTENTAR, 145},
      {"brodekfont", "medium button", &TextStrings::CANCELAR, 145},
      {"brodekfont", "small button", &TextStrings::EMPEZAR, 139},
      {"brodekfont", "small button", &TextStrings::EQUIPAR, 139},
      {"brodekfont", "small button", &TextStrings::TRANSCENDER, 139},
      {"brodekfont", "selector", &TextStrings::ACTITUD_PASIVA, 173},
      {"brodekfont", "selector", &TextStrings::ACTITUD_AGRESIVA, 173},
  };
  for (const Field& f : fields) {
    for (const LangTable* table : {&languages().es, &languages().en}) {
      const std::string text = f.upper ? engine::utf8::toUpper(table->*f.text) : table->*f.text;
      for (const std::string& line : linesOf(text)) {
        const float w = widthOf(f.font, line);
        EXPECT_GT(w, 0) << f.where << ": \"" << line << "\" is not measured";
        EXPECT_LE(w, f.width) << f.where << ": \"" << line << "\" is " << w << " wide in " << f.font;
      }
    }
  }
  for (const LangTable* table : {&languages().es, &languages().en})
    for (const std::string& mode : table->gameModes) EXPECT_LE(widthOf("brodekfont", mode), 173) << mode;
}

// The pause menu writes its rows from 80 units left of its centre across plates of the menu art; the longest row
// must end on the plate, clear of its rim.
TEST(BitmapFonts, PauseMenuRowsEndOnTheirPlates) {
  const auto atlas = nlohmann::json::parse(packaged().text("atlases/Game.json"), nullptr, false);
  ASSERT_FALSE(atlas.is_discarded());
  float plate = 0;
  for (const auto& f : atlas.at("frames"))
    if (f.at("name") == "stagemenu") plate = f.at("cw").get<float>();
  ASSERT_GT(plate, 0);
  constexpr float rim = 6;
  for (const LangTable* t : {&languages().es, &languages().en})
    for (const std::string* row :
         {&t->CONTINUAR, &t->LISTA_DE_ATAQUES, &t->MUSICA, &t->EFECTOS, &t->SALIR_DE_LA_PARTIDA})
      EXPECT_LE(-80 + widthOf("brodekfont", *row), plate / 2 - rim) << *row;
}

}  // namespace
}  // namespace brodek
