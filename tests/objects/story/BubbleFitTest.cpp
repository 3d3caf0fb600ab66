// Every line of the packaged scripts, and every line the hero says in the intro scene, typed in the bubble's text box,
// stays inside the bubble.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DialogueScripts.hpp"
#include "engine/AssetSource.hpp"
#include "engine/Fonts.hpp"
#include "engine/TextField.hpp"
#include "engine/Utf8.hpp"
#include "objects/story/Dialogues.hpp"
#include "texts/LangTable.hpp"

namespace brodek {
namespace {

TEST(BubbleFit, TheLongestLineOfEitherLanguageFitsTheBubble) {
  const engine::EmbeddedAssets packaged(engine::embeddedFiles());
  auto ttf = packaged.bytes("fonts/PressStart2P-Regular.ttf");
  if (!ttf) GTEST_SKIP() << "the dialogue typeface is not packaged yet";
  engine::FontLibrary fonts;
  fonts.addFace("fontPressStart", std::make_shared<engine::VectorFace>(*ttf));
  TextTables tables;
  loadDialogueScripts(tables, packaged);

  // The talk's line box: 225 wide from the bubble's inner edge; the bubble holds five lines below the names.
  constexpr float kWidth = 225;
  constexpr float kRoom = 5 * 6.8f + 0.5f;
  engine::TextField box(fonts, kWidth, 100, "",
                        engine::TextFormat{.font = "fontPressStart",
                                           .size = 6.8f,
                                           .color = 0x444444,
                                           .hAlign = engine::HAlign::Left,
                                           .vAlign = engine::VAlign::Top,
                                           .kerning = false});
  int lines = 0;
  auto fits = [&](const std::string& key, const std::string& line) {
    ++lines;
    box.setText(line);
    const engine::Rect shown = box.textBounds();
    EXPECT_LE(shown.x + shown.width, kWidth + 0.5f) << key << ": " << line;
    EXPECT_LE(shown.y + shown.height, kRoom) << key << ": " << line;
  };
  for (const LangTable* table : {&tables.LangES, &tables.LangEN}) {
    std::string longest;
    for (const DialogueRecord& record : table->dialogues) {
      for (const auto& [key, line] : record.lines) {
        if (line.empty()) continue;
        if (engine::utf8::length(line) > engine::utf8::length(longest)) longest = line;
        fits(key, line);
      }
    }
    // The intro scene types the hero's opening lines and his costume's line in the same box.
    const IntroRecord& intro = table->textosIntro;
    for (const std::string* line :
         {&intro.fraseIntro1, &intro.fraseIntro2, &intro.fraseIntro3, &intro.fraseIntro4, &intro.fraseIntro5})
      fits("fraseIntro", *line);
    for (const std::string& line : intro.costumeLines)
      if (!line.empty()) fits("costume line", line);
    // The longest line, typed letter by letter with its word held open by dots, never reflows past the room.
    for (std::size_t typed = 0; typed <= engine::utf8::length(longest); ++typed) {
      box.setText(typedLine(longest, typed));
      EXPECT_LE(box.textBounds().y + box.textBounds().height, kRoom) << typedLine(longest, typed);
    }
  }
  if (lines == 0) GTEST_SKIP() << "the scripts are not packaged yet";
}

}  // namespace
}  // namespace brodek
