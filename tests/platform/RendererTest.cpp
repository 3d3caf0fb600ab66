/*
 * Draws small scenes with the GL renderer in an offscreen window and compares single pixels with
 * colours worked out by hand. Window, assets and renderer are made once and shared by the suite,
 * while each test builds its own tree of display objects. Most checks go through draw(), which
 * renders a tree and reads the stage back, and then at(), which picks a pixel from that copy.
 * Where the black bands or the final scaling matter, the test reads the window's own framebuffer
 * instead, since the stage picture does not contain them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"

namespace platform {
namespace {

struct Rgb {
  int r, g, b;
};

// One renderer on an offscreen window for the whole suite.
class Renderer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window = Window::open("test", {768, 448, true}, error).release();
    ASSERT_NE(window, nullptr) << error;
    assets = new engine::EmbeddedAssets(engine::embeddedFiles());
    gl = new GlRenderer(*assets, 768, 448, 384, 224);
  }
  static void TearDownTestSuite() {
    // Reverse order of creation: the renderer goes while the assets it was built from still exist.
    delete gl;
    delete assets;
    delete window;
  }

  // Draws the stage on a 768 by 448 viewport and keeps the picture.
  void draw(engine::Container& root, int windowWidth = 768, engine::Rect viewport = {0, 0, 768, 448}) {
    gl->beginFrame(windowWidth, 448, viewport);
    engine::RenderState s{*gl, {}, 1, engine::BlendMode::Normal};
    root.render(s);
    gl->endFrame();
    // readStage also fills in width and height, which at() needs to find a row.
    pixels = gl->readStage(width, height);
  }
  // Red is the lowest byte of a pixel and alpha, the highest, is dropped. Coordinates are not
  // clamped: they must lie inside the picture kept by the latest draw().
  Rgb at(int x, int y) const {
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
  }
  // The tolerance absorbs rounding to 8 bits along the way; tests that filter colours may widen
  // it.
  static void expectNear(Rgb got, Rgb want, const std::string& what, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
  }

  static Window* window;
  static engine::EmbeddedAssets* assets;
  static GlRenderer* gl;
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
};

Window* Renderer::window = nullptr;
engine::EmbeddedAssets* Renderer::assets = nullptr;
GlRenderer* Renderer::gl = nullptr;

TEST_F(Renderer, BlendModesFollowTheirFormulas) {
  // Under: (102, 153, 204). Over: (255, 128, 0) at alpha 0.5, premultiplied (128, 64, 0, 0.5).
  auto expect = [](double s, double d, double a, engine::BlendMode m) {
    s /= 255, d /= 255;
    double ps = s * a;
    switch (m) {
      case engine::BlendMode::Add:
        return std::min(1.0, ps + d) * 255;
      case engine::BlendMode::Multiply:
        return (ps * d + d * (1 - a)) * 255;
      case engine::BlendMode::Screen:
        return (ps + d * (1 - ps)) * 255;
      default:
        return (ps + d * (1 - a)) * 255;
    }
  };
  for (auto mode :
       {engine::BlendMode::Normal, engine::BlendMode::Add, engine::BlendMode::Multiply, engine::BlendMode::Screen}) {
    auto root = std::make_shared<engine::Container>();
    root->add<engine::Quad>(768, 448, 0x6699CC);
    auto& over = root->add<engine::Quad>(100, 100, 0xFF8000);
    over.setPosition(100, 100);
    over.setAlpha(0.5f);
    over.blendMode = mode;
    draw(*root);
    Rgb want{static_cast<int>(std::lround(expect(255, 102, 0.5, mode))),
             static_cast<int>(std::lround(expect(128, 153, 0.5, mode))),
             static_cast<int>(std::lround(expect(0, 204, 0.5, mode)))};
    expectNear(at(150, 150), want, "mode " + std::to_string(static_cast<int>(mode)));
    expectNear(at(50, 50), {102, 153, 204}, "outside");
  }
}

TEST_F(Renderer, ColourMatrixFiltersChangeOnlyTheirObject) {
  struct Case {
    const char* name;
    std::function<void(engine::ColorMatrixFilter&)> make;
    Rgb want;
  };
  // The object is (200, 100, 50); its luminance is 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.3.
  std::vector<Case> cases = {
      {"saturation -1", [](auto& f) { f.adjustSaturation(-1); }, {124, 124, 124}},
      {"brightness -0.5", [](auto& f) { f.adjustBrightness(-0.5); }, {72, 0, 0}},
      {"contrast +1", [](auto& f) { f.adjustContrast(1); }, {255, 72, 0}},
      {"full tint", [](auto& f) { f.tint(0xFFAA00); }, {124, 83, 0}},
      {"hue half a turn", [](auto& f) { f.adjustHue(1); }, {48, 148, 198}},
  };
  // How the wanted colours come about: brightness -0.5 takes 127.5 off each channel, so 200
  // becomes 72 and the others stop at 0. Contrast +1 doubles the distance from the middle, so 100
  // becomes 127.5 - 27.5 * 2 = 72.5. The tint scales the luminance by its colour, 124.3 * 170 /
  // 255 = 83 for green. Half a turn of hue mirrors each channel about the luminance, 2 * 124.3 -
  // 200 = 48.6 for red.
  for (auto& c : cases) {
    auto root = std::make_shared<engine::Container>();
    root->add<engine::Quad>(768, 448, 0x000000);
    auto& box = root->add<engine::Quad>(60, 60, 0xC86432);
    box.setPosition(300, 200);
    auto filter = std::make_shared<engine::ColorMatrixFilter>();
    c.make(*filter);
    box.filter = filter;
    draw(*root);
    expectNear(at(330, 230), c.want, c.name, 4);
    // Ten pixels left of the box: the black backdrop must not pass through the filter, or the
    // brighter cases would show there.
    expectNear(at(290, 230), {0, 0, 0}, std::string(c.name) + " outside");
  }
}

TEST_F(Renderer, NestedFiltersApplyInsideOut) {
  auto root = std::make_shared<engine::Container>();
  root->add<engine::Quad>(768, 448, 0x000000);
  auto& group = root->add<engine::Container>();
  group.setPosition(100, 100);
  auto& box = group.add<engine::Quad>(40, 40, 0xFFFFFF);
  auto green = std::make_shared<engine::ColorMatrixFilter>();
  green->tint(0x00FF00);
  box.filter = green;
  auto grey = std::make_shared<engine::ColorMatrixFilter>();
  grey->adjustSaturation(-1);
  // The order shows in the result: white tinted green and then made grey is (150, 150, 150), while
  // grey first would leave the white as it is and end in full green.
  group.filter = grey;
  auto& after = root->add<engine::Quad>(10, 10, 0xFF0000);  // drawing goes on in the stage afterwards
  after.setPosition(300, 100);
  draw(*root);
  expectNear(at(120, 120), {150, 150, 150}, "green made grey");  // 0.587 of full green
  expectNear(at(305, 105), {255, 0, 0}, "after the layers");
}

TEST_F(Renderer, AFilterOverSeveralDrawsFiltersTheirCompositeNotEachDraw) {
  // Red, then blue at half opacity over it, brightened by half: the composite (128, 0, 128) becomes (255, 128, 255);
  // brightening each on its own would give (191, 128, 191).
  auto root = std::make_shared<engine::Container>();
  root->add<engine::Quad>(768, 448, 0x000000);
  auto& group = root->add<engine::Container>();
  group.setPosition(100, 100);
  // Both squares cover the same area, so the pixel sampled below lies where blue overlaps red.
  group.add<engine::Quad>(40, 40, 0xFF0000);
  group.add<engine::Quad>(40, 40, 0x0000FF).setAlpha(0.5f);
  auto bright = std::make_shared<engine::ColorMatrixFilter>();
  bright->adjustBrightness(0.5f);
  group.filter = bright;
  draw(*root);
  expectNear(at(120, 120), {255, 128, 255}, "the composite, brightened", 4);
}

TEST_F(Renderer, GlowSurroundsTheObjectAndFadesAway) {
  auto root = std::make_shared<engine::Container>();
  root->add<engine::Quad>(768, 448, 0x000000);
  auto& box = root->add<engine::Quad>(40, 40, 0xFFFFFF);
  box.setPosition(200, 200);
  box.filter = std::make_shared<engine::GlowFilter>(0xFF0000, 2, 3);
  draw(*root);
  expectNear(at(220, 220), {255, 255, 255}, "the object itself");
  // The box starts at x 200, so these lie 2 and 20 pixels outside its left edge.
  Rgb near = at(198, 220), far = at(180, 220);
  EXPECT_GT(near.r, 60);
  // Little green means that the ring is the red of the glow and not the white box smeared
  // outwards.
  EXPECT_LT(near.g, 10);
  // The far pixel must have under about a quarter of the near one's red: with 100 near, at most 25
  // far.
  EXPECT_LT(far.r, near.r / 4 + 1);
  expectNear(at(100, 100), {0, 0, 0}, "far away");
}

TEST_F(Renderer, TextureTexelsStayWholePixelsAndBandsAreBlack) {
  // A 2 by 1 picture, red then blue, scaled by 8: each texel covers exactly 8 pixels, with no blur between.
  std::vector<std::uint32_t> texels = {0xFF0000FF, 0xFFFF0000};
  engine::Texture tex(gl->fromPixels(2, 1, texels));
  auto root = std::make_shared<engine::Container>();
  auto& img = root->add<engine::Image>(&tex);
  img.setScale(8);
  img.setPosition(10, 10);
  // The window is 32 pixels wider than the stage, which leaves a band of 16 on each side. The
  // positions checked next count from the stage's corner, so the bands do not shift them.
  draw(*root, 800, {16, 0, 768, 448});
  expectNear(at(10, 10), {255, 0, 0}, "first texel");
  expectNear(at(17, 17), {255, 0, 0}, "first texel's last pixel");
  expectNear(at(18, 10), {0, 0, 255}, "second texel");
  expectNear(at(26, 10), {0, 0, 0}, "past the picture");
  std::uint32_t band = 0;
  // Framebuffer 0 is the window itself. Column 5 falls in the left band, and the mask leaves alpha
  // out of the comparison.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(5, 200, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &band);
  EXPECT_EQ(band & 0xFFFFFF, 0u);
}

TEST_F(Renderer, AViewportOfNoWholeScaleIsDrawnEvenlyWithBlackBands) {
  // 688 by 401 is 1.79 pixels per art texel: the stage is drawn at 2 and smoothed down, 40 pixels from the left.
  std::vector<std::uint32_t> stripes;
  // Even stripes are black and odd ones white, so the row begins with black and ends with white.
  for (int x = 0; x < 8; ++x) stripes.push_back(x % 2 ? 0xFFFFFFFF : 0xFF000000);
  engine::Texture tex(gl->fromPixels(8, 1, stripes));
  auto root = std::make_shared<engine::Container>();
  root->add<engine::Quad>(768, 448, 0x3366CC);
  auto& img = root->add<engine::Image>(&tex);
  img.scaleX = 4;  // 3.58 pixels a stripe
  img.scaleY = 40;
  // Done by hand instead of through draw(), because the picture wanted here is the window after
  // scaling, not the stage.
  gl->beginFrame(768, 448, {40, 0, 688, 401});
  engine::RenderState s{*gl, {}, 1, engine::BlendMode::Normal};
  root->render(s);
  gl->endFrame();
  EXPECT_EQ(gl->texelScale(), 2);
  std::vector<std::uint32_t> window(768 * 448);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, 768, 448, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
  auto px = [&](int x, int y) {  // from the top
    // GL counts rows from the bottom, so row 0 from the top is row 447 of the data.
    std::uint32_t p = window[static_cast<std::size_t>(447 - y) * 768 + x];
    return Rgb{static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)};
  };
  expectNear(px(20, 200), {0, 0, 0}, "left band");
  expectNear(px(745, 200), {0, 0, 0}, "right band");
  expectNear(px(300, 430), {0, 0, 0}, "below the stage");
  expectNear(px(400, 200), {0x33, 0x66, 0xCC}, "the stage");
  // Every white stripe keeps pure white pixels, and the eight stripes average out at half grey.
  int lit = 0, sum = 0;
  // The eight stripes are 32 stage pixels wide, which come to 32 * 688 / 768 = 28.7 window pixels
  // from the left edge of the viewport at 40.
  for (int x = 40; x < 40 + 28; ++x) {
    sum += px(x, 20).r;
    lit += px(x, 20).r > 230;
  }
  // Four white stripes of 3.58 pixels cover about 14.3. Pixels shared with a black neighbour turn
  // grey, so fewer than that pass 230, but two for each stripe must remain.
  EXPECT_GE(lit, 8);
  EXPECT_LE(lit, 13);
  EXPECT_NEAR(sum / 28.0, 255 * 0.5, 20);
}

TEST_F(Renderer, BitmapAndVectorTextLandWhereTheLayoutPutsThem) {
  // A bitmap font whose every glyph is a solid 4 by 6 block.
  std::vector<std::uint32_t> white(16 * 16, 0xFFFFFFFF);
  auto fontTexture = gl->fromPixels(16, 16, white);
  nlohmann::json chars = nlohmann::json::array();
  // Both letters use the same solid corner of the texture, so only their positions tell them
  // apart.
  for (char c : std::string("AB")) {
    chars.push_back(
        {{"id", c}, {"x", 0}, {"y", 0}, {"w", 4}, {"h", 6}, {"xoffset", 0}, {"yoffset", 0}, {"xadvance", 5}});
  }
  engine::FontLibrary fonts;
  fonts.addBitmapFont(
      "blocks", std::make_shared<engine::BitmapFont>(
                    fontTexture, nlohmann::json{{"size", 6}, {"lineHeight", 8}, {"base", 6}, {"chars", chars}}.dump()));
  engine::TextFormat f;
  f.font = "blocks";
  f.size = 12;  // twice the native size
  f.color = 0x00FF00;
  f.hAlign = engine::HAlign::Left;
  f.vAlign = engine::VAlign::Top;
  auto root = std::make_shared<engine::Container>();
  root->add<engine::Quad>(768, 448, 0x000000);
  auto& field = root->add<engine::TextField>(fonts, 100, 40, "AB", f);
  field.setPosition(100, 50);
  draw(*root);
  // At twice the native size a glyph is 8 by 12 and the advance is 10: A fills x 100 to 107, B
  // starts at 110, and both end above y 62.
  expectNear(at(103, 55), {0, 255, 0}, "inside A");
  expectNear(at(109, 55), {0, 0, 0}, "the gap between A and B");
  expectNear(at(113, 55), {0, 255, 0}, "inside B");
  expectNear(at(103, 63), {0, 0, 0}, "below the glyphs");

  auto ttf = assets->bytes("fonts/LiberationSans-Bold.ttf");
  // Leaves the test here when the typeface is not packaged; the bitmap checks above have run by
  // then.
  if (!ttf) GTEST_SKIP() << "no packaged typeface yet";
  fonts.addFace("fontArialBold", std::make_shared<engine::VectorFace>(*ttf));
  f.font = "fontArialBold";
  f.size = 40;
  f.color = 0xFFFFFF;
  auto& vector = root->add<engine::TextField>(fonts, 300, 60, "IIII", f);
  vector.setPosition(300, 200);
  draw(*root);
  int lit = 0;
  // Counts bright pixels along one row through the strokes, 25 pixels down the box, so the exact
  // place of each letter does not matter.
  for (int x = 300; x < 600; ++x) lit += at(x, 225).r > 128;
  EXPECT_GT(lit, 8);  // four upright strokes cross the middle line
  expectNear(at(300, 262), {0, 0, 0}, "below the box");
}

}  // namespace
}  // namespace platform
