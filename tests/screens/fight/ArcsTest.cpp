#include <string>

#include "objects/fight/Effects.hpp"
#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Arcs = FightFixture;

// A launched fighter lands once with a shake, hops about 15 units at 100 a second, and lands again in Suelo.
TEST_F(Arcs, ALaunchBouncesOnceAndEndsOnTheFloor) {
  startQuietFight();
  place(100, 250);
  enemy().launch(AirState::Up);
  ASSERT_TRUE(stepUntil([&] { return enemy().onGround() || enemy().jumpSpeed == 100; }, 2));
  EXPECT_EQ(enemy().jumpSpeed, 100);
  EXPECT_EQ(enemy().currentAnimation, A::Suelo);
  EXPECT_EQ(enemy().stateJumping, AirState::Up);  // the bounce keeps its air state
  EXPECT_GT(fight().vibrarPantalla, 0);
  double top = 210;
  const double bounced = now();
  stepUntil(
      [&] {
        top = std::min<double>(top, enemy().y);
        return enemy().onGround();
      },
      1);
  EXPECT_NEAR(210 - top, 15, 2);
  EXPECT_NEAR((now() - bounced) / 1000, 0.30, 0.03);
  EXPECT_EQ(enemy().currentAnimation, A::Suelo);
}

// An opponent that lands from a jump crouches while its behaviour runs, and stands while it is off. A passive
// training opponent keeps its behaviour on but never decides.
TEST_F(Arcs, AnOpponentLandsFromAJumpCrouchingOnlyWhileItDecides) {
  config().entrenamientoAI = false;
  for (bool deciding : {true, false}) {
    startQuietFight(3, deciding ? GameMode::Training : GameMode::Story);
    place(100, 250);
    enemy().jump();
    stepUntil([&] { return enemy().airborne(); }, 1);
    quiet = !deciding;
    fight().AI = deciding;
    ASSERT_TRUE(stepUntil([&] { return enemy().onGround(); }, 2));
    EXPECT_EQ(enemy().currentAnimation, deciding ? A::Crouch : A::Stand) << deciding;
  }
}

// A shadow is sized from the height its fighter has in the same frame, after the arcs have moved him: one frame per 18
// units above the ground, and a landed fighter keeps the last airborne size.
TEST_F(Arcs, TheShadowShrinksWithTheHeightOfTheSameFrame) {
  // A main atlas with the shadow's five sizes, measured only; the game starts again to read it.
  std::string frames, png = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR", 8);
  for (int i = 0; i < 5; ++i) {
    frames += std::string(i ? "," : "") + "{\"name\": \"sombra000" + std::to_string(i) +
              "\", \"x\": 0, \"y\": 0, \"w\": 30, \"h\": 8, \"ox\": 0, \"oy\": 0, \"cw\": 30, \"ch\": 8}";
  }
  for (int v : {64, 64})
    for (int shift : {24, 16, 8, 0}) png += static_cast<char>((v >> shift) & 0xFF);
  png += std::string(5, '\0');
  platform.files.put("atlases/Game.json", "{\"frames\": [" + frames + "]}");
  platform.files.put("atlases/Game.png", png);
  app = std::make_unique<Startup>(platform);
  startQuietFight();
  place(100, 300);
  Shadow* shadow = nullptr;
  for (const auto& child : screen().children()) {
    if ((shadow = dynamic_cast<Shadow*>(child.get()))) break;  // the hero's comes first
  }
  ASSERT_TRUE(shadow && shadow->sombraArt);
  press(key::Up);
  step();
  release(key::Up);
  int checked = 0, last = -1;
  for (int i = 0; i < 120 && (checked == 0 || !hero().onGround()); ++i) {
    step();
    if (hero().onGround()) break;
    const int n = static_cast<int>(std::floor((210 - hero().y) / 18));
    if (n > 4) continue;
    EXPECT_EQ(shadow->sombraArt->currentFrame(), n) << "at height " << 210 - hero().y;
    last = n;
    ++checked;
  }
  EXPECT_GT(checked, 4);
  EXPECT_EQ(shadow->sombraArt->currentFrame(), last);
}

}  // namespace
}  // namespace brodek::testing
