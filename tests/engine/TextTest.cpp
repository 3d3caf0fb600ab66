#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/AssetSource.hpp"
#include "engine/FakePainter.hpp"
#include "engine/TextField.hpp"
#include "engine/Utf8.hpp"

namespace engine {
namespace {

// A bitmap font of size 8: every character 6 wide, lines 10 high, "AV" kerned by -2.
std::shared_ptr<BitmapFont> fixtureFont() {
  nlohmann::json chars = nlohmann::json::array();
  for (char32_t c : std::u32string(U" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%.ÑÍñí∞")) {
    chars.push_back({{"id", c},
                     {"x", 0},
                     {"y", 0},
                     {"w", c == ' ' ? 0 : 5},
                     {"h", 7},
                     {"xoffset", 0},
                     {"yoffset", 1},
                     {"xadvance", 6}});
  }
  nlohmann::json desc = {{"size", 8},
                         {"lineHeight", 10},
                         {"base", 8},
                         {"chars", chars},
                         {"kernings", {{{"first", 'A'}, {"second", 'V'}, {"amount", -2}}}}};
  return std::make_shared<BitmapFont>(std::make_shared<TextureSource>(64, 64), desc.dump());
}

struct Text : ::testing::Test {
  FontLibrary fonts;
  Text() { fonts.addBitmapFont("fixture", fixtureFont()); }
  TextFormat format(HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
    TextFormat f;
    f.font = "fixture";
    f.size = TextFormat::nativeSize;
    f.hAlign = h;
    f.vAlign = v;
    return f;
  }
};

TEST_F(Text, WrapsAtBlanksBreaksLongWordsAndLeavesOutLinesThatDoNotFit) {
  struct Case {
    std::string text;
    float width, height;
    std::vector<std::string> lines;
  };
  std::vector<Case> cases = {
      {"AB CD EF", 36, 100, {"AB CD", "EF"}},        // 5 characters fill 30 of 36
      {"ABCDEFGHIJ", 36, 100, {"ABCDEF", "GHIJ"}},   // no blank: broken where it must
      {"AB\nCD", 100, 100, {"AB", "CD"}},            // line feeds break
      {"AB CD EF GH", 18, 25, {"AB", "CD"}},         // the third line would end at 30 > 25
      {"ÑÍ∞ ñí", 18, 100, {"ÑÍ∞", "ñí"}},            // characters, not bytes
      {"ABCD 2 %", 36, 100, {"ABCD", "2 %"}},        // a sign that would start the line takes its number down
      {"AB 2 % CDEF", 36, 100, {"AB 2 %", "CDEF"}},  // and the blank after it breaks as any other
  };
  for (auto& c : cases) {
    TextLayout l = layoutText(fonts, c.text, format(), c.width, c.height, false);
    EXPECT_EQ(l.lines, c.lines) << c.text;
  }
}

TEST_F(Text, AlignsLinesInTheBoxAndSpacesThemByLeading) {
  auto f = format(HAlign::Right, VAlign::Bottom);
  f.leading = -2;
  TextLayout l = layoutText(fonts, "AB\nABCD", f, 60, 50, false);
  ASSERT_EQ(l.glyphs.size(), 6u);
  EXPECT_FLOAT_EQ(l.glyphs[0].x, 48);  // 60 - 12
  EXPECT_FLOAT_EQ(l.glyphs[2].x, 36);  // 60 - 24
  EXPECT_FLOAT_EQ(l.bounds.bottom(), 50);
  EXPECT_FLOAT_EQ(l.glyphs[2].y - l.glyphs[0].y, 8);  // 10 - 2
  l = layoutText(fonts, "AB", format(HAlign::Center, VAlign::Center), 60, 50, false);
  EXPECT_FLOAT_EQ(l.glyphs[0].x, 24);
  EXPECT_FLOAT_EQ(l.bounds.y, 20);
}

TEST_F(Text, KerningCanBeSwitchedOffAndSizeScalesTheFont) {
  auto f = format();
  EXPECT_FLOAT_EQ(layoutText(fonts, "AV", f, 100, 100, false).glyphs[1].x, 4);
  f.kerning = false;
  EXPECT_FLOAT_EQ(layoutText(fonts, "AV", f, 100, 100, false).glyphs[1].x, 6);
  f.size = 16;
  auto l = layoutText(fonts, "AV", f, 100, 100, false);
  EXPECT_FLOAT_EQ(l.glyphs[1].x, 12);
  EXPECT_FLOAT_EQ(l.glyphs[1].scale, 2);
}

TEST_F(Text, MarkupSetsColourAndSizeAndIsNotShown) {
  TextLayout l =
      layoutText(fonts, "A<font color='#904204'>B<font size=\"16\">C</font></font>D&amp;", format(), 200, 100, true);
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(l.lines[0], "ABCD&");
  EXPECT_EQ(l.glyphs[0].color, 0xFFFFFFu);
  EXPECT_EQ(l.glyphs[1].color, 0x904204u);
  EXPECT_EQ(l.glyphs[2].color, 0x904204u);
  EXPECT_FLOAT_EQ(l.glyphs[2].size, 16);
  EXPECT_EQ(l.glyphs[3].color, 0xFFFFFFu);
  // A larger line takes more room: 10 for the first line, 20 for the doubled second, 10 for the third.
  l = layoutText(fonts, "A\n<font size='16'>B</font>\nC", format(), 200, 100, true);
  ASSERT_EQ(l.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(l.glyphs[1].y, 10 + 16);  // its baseline: the top of its line and twice the font's base
  EXPECT_FLOAT_EQ(l.glyphs[2].y, 30 + 8);
  EXPECT_FLOAT_EQ(l.bounds.height, 40);
  // Without markup the tags are text.
  EXPECT_EQ(layoutText(fonts, "<b>", format(), 200, 100, false).lines[0], "<b>");
}

TEST_F(Text, FieldDrawsOneQuadPerVisibleGlyphInItsColour) {
  auto f = format();
  f.color = 0x00FF00;
  TextField field(fonts, 100, 20, "AB C", f);
  testing::FakePainter painter;
  RenderState s{painter, {}, 1, BlendMode::Normal};
  field.render(s);
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].triangles, 6u);  // the blank draws nothing
  EXPECT_EQ(painter.calls[0].vertices[0].color, 0xFF00FF00u);
  EXPECT_FLOAT_EQ(field.width(), 100);
  field.setText("ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(field.layout().lines.size(), 2u);  // 100 wide holds 16; 20 high holds two lines
}

// The pixel face keeps every letter in its square cell, so its own accented capitals are short capitals under the
// mark and read as small letters; the liberation face draws them tall and is left alone.
TEST(VectorText, AccentedCapitalsAreWholeCapitalsUnderTheirMark) {
  EmbeddedAssets assets(embeddedFiles());
  auto pixel = assets.bytes("fonts/PressStart2P-Regular.ttf");
  auto plain = assets.bytes("fonts/LiberationSans-Bold.ttf");
  if (!pixel || !plain) GTEST_SKIP() << "no packaged typeface";
  const VectorFace press(*pixel), liberation(*plain);
  for (auto [accented, base] : {std::pair{U'\u00C9', U'E'}, std::pair{U'\u00CD', U'I'}, std::pair{U'\u00D1', U'N'},
                                std::pair{U'\u00DA', U'U'}, std::pair{U'\u00DC', U'U'}}) {
    for (float size : {8.0f, 16.0f}) {
      const VectorFace::Bitmap letter = press.rasterise(accented, size), capital = press.rasterise(base, size);
      EXPECT_GT(letter.top, capital.top) << static_cast<int>(accented) << " at " << size;
      EXPECT_EQ(letter.top - letter.height, capital.top - capital.height) << "on the same baseline";
      // The capital's own rows, all of them, below the mark.
      for (int row = 0; row < capital.height; ++row) {
        for (int col = 0; col < capital.width; ++col) {
          const int r = letter.top - capital.top + row, c = capital.left - letter.left + col;
          EXPECT_EQ(letter.coverage[static_cast<std::size_t>(r) * letter.width + c],
                    capital.coverage[static_cast<std::size_t>(row) * capital.width + col]);
        }
      }
    }
    const VectorFace::Bitmap own = liberation.rasterise(accented, 20), composed = liberation.rasterise(base, 20);
    EXPECT_NE(own.coverage, composed.coverage) << "a face with tall accented capitals keeps its own";
  }
}

TEST(VectorText, KernsWhenAskedAndScalesWithSize) {
  EmbeddedAssets assets(embeddedFiles());
  auto ttf = assets.bytes("fonts/LiberationSans-Bold.ttf");
  if (!ttf) GTEST_SKIP() << "no packaged typeface";
  FontLibrary fonts;
  fonts.addFace("fontArialBold", std::make_shared<VectorFace>(*ttf));
  TextFormat f;
  f.font = "fontArialBold";
  f.size = 20;
  f.hAlign = HAlign::Left;
  auto secondX = [&](float size, bool kerning) {
    f.size = size;
    f.kerning = kerning;
    return layoutText(fonts, "AV", f, 500, 100, false).glyphs.at(1).x;
  };
  EXPECT_LT(secondX(20, true), secondX(20, false));
  EXPECT_NEAR(secondX(40, false), 2 * secondX(20, false), 1e-3);
  f.size = 20;
  TextLayout l = layoutText(fonts, "LOREM IPSUM DOLOR", f, 500, 100, false);
  float full = l.bounds.width;
  ASSERT_EQ(l.lines.size(), 1u);
  l = layoutText(fonts, "LOREM IPSUM DOLOR", f, full - 1, 100, false);
  EXPECT_EQ(l.lines, (std::vector<std::string>{"LOREM IPSUM", "DOLOR"}));
  EXPECT_THROW(VectorFace{Bytes{}}, std::runtime_error);
}

TEST(Utf8, CaseAndLengthWorkOnCharacters) {
  EXPECT_EQ(utf8::toUpper("mañana límite ∞"), "MAÑANA LÍMITE ∞");
  EXPECT_EQ(utf8::toLower("ÍÑÓ ¡Á!"), "íñó ¡á!");
  EXPECT_EQ(utf8::length("ñ∞a"), 3u);
  EXPECT_EQ(utf8::substr("ñ∞abc", 1, 2), "∞a");
  EXPECT_EQ(utf8::decode("\xC3"), std::u32string(1, 0xFFFD));  // cut short
}

}  // namespace
}  // namespace engine
