#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "screens/fight/FightFixture.hpp"
#include "screens/fight/InGameInput.hpp"

namespace brodek::testing {
namespace {

using Scenes = FightFixture;

// Every mastery fight opens with the opponent dropped from above during the count-in; he lands, gets up, and the
// bounds come on at the count-in's end.
TEST_F(Scenes, AMasteryFightDropsTheOpponentIn) {
  startFight(3, GameMode::Mastery);
  ASSERT_FALSE(fight().goScene.has_value());  // one step, already run
  EXPECT_EQ(enemy().currentAnimation, A::Launch);
  EXPECT_FALSE(fight().bordesPantalla);
  EXPECT_TRUE(stepUntil([&] { return enemy().currentAnimation == A::Suelo; }, 2));
  EXPECT_TRUE(stepUntil([&] { return fight().bordesPantalla; }, 4));
}

// The clone's arrival: no count-in, the hero held still at 180, the clone jumping in from the right.
TEST_F(Scenes, TheClonesArrivalOpensWithoutCountInAndHoldsTheHero) {
  startFight(5);
  EXPECT_EQ(fight().enemyName, "Br0dek");
  EXPECT_EQ(fight().enemy, "br0dekChar");
  EXPECT_FALSE(screen().countInVisible());
  steps(5);
  EXPECT_EQ(hero().x, 180);
  EXPECT_TRUE(hero().stun);
  EXPECT_EQ(hero().superPoints, 100);
  EXPECT_TRUE(stepUntil([&] { return fight().goScene == SceneKey::Br0dekIntroContinue1; }, 3));
  EXPECT_EQ(enemy().stateJumping, AirState::Left);
  seconds(3);
  EXPECT_FALSE(fight().AI);
}

}  // namespace
}  // namespace brodek::testing

namespace brodek::testing {
namespace {

// The clone's arrival played by keyboard from the drop-in to the clone's own stage: the talk rebuilds the stage, the
// hint waits for the held kick, the burst knocks the clone down and the story moves on.
TEST_F(Scenes, TheClonesArrivalPlaysThroughToTheClonesStageByKeyboard) {
  config().unlockedTransform = false;
  startFight(5);
  InGame* first = &screen();
  ASSERT_TRUE(stepUntil(
      [&] {
        turnTalk();
        return game().InGameScreen && game().InGameScreen != first;
      },
      30));
  ASSERT_TRUE(stepUntil([&] { return fight().goScene == SceneKey::Br0dekIntroTransformacion2; }, 5));
  EXPECT_TRUE(config().unlockedTransform);
  EXPECT_EQ(hero().superPoints, 100);
  // The first pass teaches the transformation over the kick button, with its explanation.
  InGameInput& layer = *game().inGameInput;
  ASSERT_NE(layer.tutorial, nullptr);
  EXPECT_TRUE(layer.tutorial->visible);
  EXPECT_EQ(layer.tutorial->state, "transform1");
  EXPECT_TRUE(layer.tutorial->hintTransform->visible);
  EXPECT_TRUE(layer.tutorial->explanation->visible);
  EXPECT_TRUE(layer.kickTuto->visible);
  EXPECT_FALSE(layer.punchTuto->visible);
  EXPECT_FALSE(layer.joystickTuto->visible);
  EXPECT_TRUE(layer.KickButton->visible);
  tap(key::Punch);  // nothing but the held kick counts here
  EXPECT_NE(hero().currentAnimation, A::Slap);
  press(key::Kick);
  ASSERT_TRUE(stepUntil([&] { return hero().currentAnimation == A::Transformacion; }, 1));
  step();
  EXPECT_FALSE(layer.tutorial->visible) << "the hint goes as he transforms";
  EXPECT_FALSE(layer.kickTuto->visible);
  release(key::Kick);
  ASSERT_TRUE(stepUntil([&] { return config().roundWins == 2; }, 5));
  ASSERT_TRUE(stepUntil([&] { return game().InGameScreen && screen().stageKey() == "br0dek"; }, 4));
}

}  // namespace
}  // namespace brodek::testing

namespace brodek::testing {
namespace {

// What a spell in the background could change: the pause asked for, its menu, and the HUD and controls that the
// scene shows or hides.
using Shown = std::tuple<int, bool, bool, bool, bool>;

struct SceneSpells : Scenes {
  Shown shown() {
    const InGameInput* layer = game().inGameInput;
    return {layer ? layer->pauseRequests : 0, fight().goPause, fight().gameMenu->visible, fight().hud->visible,
            layer && layer->KickButton && layer->KickButton->visible};
  }
  // Goes to the background and back between two steps, as the phone does, and expects that to change nothing.
  void spellChangesNothing() {
    const Shown before = shown();
    app->deactivate();
    app->activate();
    EXPECT_EQ(shown(), before) << "pause requests, pause asked, menu, HUD, controls";
  }
  // Once the round runs, the background pauses it and opens its menu, as in every fight.
  void expectPausedInPlay() {
    ASSERT_TRUE(stepUntil([&] { return fight().AI && screen().countInFrame() > 3; }, 5));
    app->deactivate();
    app->activate();
    step();
    EXPECT_TRUE(fight().pause);
    EXPECT_TRUE(fight().gameMenu->visible);
  }
};

// The clone's arrival is played by script from its first frame to its fade, with the HUD and the controls as the
// scene sets them: the background pauses none of it, the scene plays on to its talk, the hint, the burst and the
// clone's own stage, and there, once the round runs, the background pauses as in every fight.
TEST_F(SceneSpells, TheClonesArrivalPlaysOnThroughTheBackground) {
  struct Moment {
    const char* name;
    std::function<bool(SceneSpells&, const InGame* first)> reached;
  };
  auto at = [](SceneKey key) {
    return [key](SceneSpells& t, const InGame* first) { return t.fight().goScene == key && &t.screen() == first; };
  };
  auto rebuiltAt = [](SceneKey key) {
    return [key](SceneSpells& t, const InGame* first) { return t.fight().goScene == key && &t.screen() != first; };
  };
  const Moment moments[] = {
      {"the clone waits to jump in", at(SceneKey::Br0dekIntro)},
      {"he drifts down", at(SceneKey::Br0dekIntroContinue1)},
      {"he rockets in", at(SceneKey::Br0dekIntroContinue2)},
      {"the hero waits", at(SceneKey::Br0dekIntroContinue3)},
      {"their talk", [](SceneSpells& t, const InGame*) { return t.fight().dialogues && t.fight().dialogues->visible; }},
      {"the rebuilt stage", rebuiltAt(SceneKey::Br0dekIntroTransformacion)},
      {"the hint asks for the held kick", rebuiltAt(SceneKey::Br0dekIntroTransformacion2)},
      {"the burst", rebuiltAt(SceneKey::Br0dekIntroTransformacion3)},
      {"the clone lies down", rebuiltAt(SceneKey::Br0dekIntroTransformacion4)},
      {"the hero stands still", rebuiltAt(SceneKey::Br0dekIntroTransformacion5)},
      {"the fade to black",
       [](SceneSpells& t, const InGame* first) {
         return &t.screen() != first && !t.fight().goScene && t.screen().blackScreen->visible &&
                t.screen().blackScreen->scaleX != 1;
       }},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    fight().goScene.reset();  // a fresh arrival, whatever a failed one left
    startFight(5);
    const InGame* first = &screen();
    bool spelled = false, kicking = false;
    const bool arrived = stepUntil(
        [&] {
          if (!game().InGameScreen) return false;
          if (screen().stageKey() == "br0dek") return true;
          if (!spelled && m.reached(*this, first)) {
            spelled = true;
            spellChangesNothing();
          }
          turnTalk();
          if (fight().goScene == SceneKey::Br0dekIntroTransformacion2 && !kicking) {
            press(key::Kick);  // the hint asks for the held kick
            kicking = true;
          }
          if (kicking && hero().transformed()) {
            release(key::Kick);
            kicking = false;
          }
          return false;
        },
        40);
    EXPECT_TRUE(spelled);
    if (!arrived) {
      ADD_FAILURE() << "the arrival stopped short of the clone's stage";
      continue;
    }
    ASSERT_TRUE(stepUntil(
        [&] {
          turnTalk();
          return fight().AI;
        },
        30));
    expectPausedInPlay();
  }
}

// The other two scenes of a fight run while its start is still being counted in: the opponent's drop-in of a mastery
// fight, and the clone's own stage, whose talk ends by turning the hero into his transformed self. The background
// pauses neither, nor the talk or the count-in around them; once the round runs it pauses as in every fight.
TEST_F(SceneSpells, TheDropInAndTheTransformedStartPlayOnThroughTheBackground) {
  using Moment = std::pair<const char*, std::function<bool()>>;
  // Steps until the round runs, going to the background and back at the first step of each moment.
  auto playThrough = [&](const std::vector<Moment>& moments) {
    std::vector<bool> spelled(moments.size());
    for (int i = 0; i < 30 * 60 && !(fight().AI && screen().countInFrame() > 3); ++i) {
      turnTalk();
      for (std::size_t m = 0; m < moments.size(); ++m) {
        if (spelled[m] || !moments[m].second()) continue;
        SCOPED_TRACE(moments[m].first);
        spelled[m] = true;
        spellChangesNothing();
      }
      step();
    }
    for (std::size_t m = 0; m < moments.size(); ++m) EXPECT_TRUE(spelled[m]) << moments[m].first;
  };
  auto countingIn = [&] { return screen().countInVisible() && screen().countInFrame() < 3; };

  startFight(3, GameMode::Mastery);
  playThrough({{"the opponent drops", [&] { return enemy().currentAnimation == A::Launch && enemy().y < 150; }},
               {"he lies where he fell", [&] { return enemy().currentAnimation == A::Suelo; }},
               {"he stands before the round", [&] { return enemy().currentAnimation == A::Stand && countingIn(); }}});
  expectPausedInPlay();

  leaveFight();
  config().currentGameMode = GameMode::Story;
  config().stageNum = 6;
  config().roundWins = config().roundLoses = 0;
  requestScreenChange(*game().mainMenu, ScreenTarget::Next);
  playThrough({{"the talk", [&] { return fight().dialogues && fight().dialogues->visible; }},
               {"the transformation to come", [&] { return fight().goScene == SceneKey::Br0dekTransformacionDespues; }},
               {"the count-in, transformed", [&] { return hero().transformed() && countingIn(); }}});
  EXPECT_TRUE(hero().transformed());
  expectPausedInPlay();
}

}  // namespace
}  // namespace brodek::testing
