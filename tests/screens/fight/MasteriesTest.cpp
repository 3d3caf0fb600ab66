#include "app/ServicesRig.hpp"
#include "screens/fight/FightFixture.hpp"

namespace brodek::testing {
namespace {

using Masteries = FightFixture;

// One landed hero hit under each mastery: the damage it reaches before the combo reduction, and the hero's life.
TEST_F(Masteries, EachMasteryChangesTheHeroHitAsItsRowSays) {
  struct Case {
    const char* name;
    int id;
    A move;
    double comboBefore;
    double lifeShare;  // of the maximum, before the hit
    bool firstHit;
    double dmg;
    double lifeAfterShare = -1;  // -1: unchanged
    GameMode mode = GameMode::Mastery;
  };
  const Case cases[] = {
      {"no effect outside mastery mode", 6, A::Slap, 0, 1, false, 1.5, -1, GameMode::Story},
      {"6 at full life", 6, A::Slap, 0, 1, false, 2.25},
      {"6 below full life", 6, A::Slap, 0, 0.9, false, 1.5},
      {"20 on the fifth", 20, A::Slap, 4, 1, false, 1.5 * 1.3},
      {"20 on the tenth", 20, A::Slap, 9, 1, false, 1.5 * 1.3 * 1.4},
      {"26 on the fifth", 26, A::Slap, 4, 1, false, 1.5 * 1.4 * 1.4},
      {"19 on the 25th", 19, A::Slap, 24, 1, false, 19.5},
      {"19 not on the 26th", 19, A::Slap, 25, 1, false, 1.5},
      {"10 at 60 %", 10, A::PreSoryuken, 0, 0.6, false, 6 * 1.3},
      {"10 at 30 %", 10, A::PreSoryuken, 0, 0.3, false, 6 * 2.2},
      {"10 from two thirds", 10, A::PreSoryuken, 0, 0.7, false, 6},
      {"16 on the first uppercut", 16, A::PreSoryuken, 0, 1, false, 6 * 3.2},
      {"9 on the first kick", 9, A::JumpKick, 0, 1, false, 3.5 * 3.5},
      {"25 from the tenth", 25, A::PreSoryuken, 9, 0.5, false, 15, 0.5 + 15 * 0.5 / 150},
      {"29 on the first hit", 29, A::Slap, 0, 0.5, true, 1.5 * 1.6 + 4, 0.6},
      {"1 heals on the first hit", 1, A::Slap, 0, 0.5, true, 1.5, 0.6},
      {"1 does nothing after it", 1, A::Slap, 0, 0.5, false, 1.5},
      {"22 heals a quarter", 22, A::PreSoryuken, 0, 0.5, false, 6, 0.5 + 1.5 / 150},
      {"11 below half life", 11, A::Slap, 0, 0.4, false, 1.5, 0.4 + 1.8 * 0.6 / 100},
  };
  for (const Case& c : cases) {
    config().maestriasSeleccionadas = {c.id, 0, 0};
    startQuietFight(3, c.mode);
    place(100, 150);
    enemy().setHurtBox(0, 0, 100, 100);
    Character& h = hero();
    h.vida = h.vidaTotal * c.lifeShare;
    fight().comboHero = c.comboBefore;
    fight().firstHit = c.firstHit;
    h.changecharacterAnim(c.move, false);
    h.setHitBox(20, -50, 80, 60);
    const double total = h.vidaTotal;
    step();
    EXPECT_EQ(fight().comboHero, c.comboBefore + 1) << c.name;
    EXPECT_NEAR(fight().dmg, c.dmg, 1e-9) << c.name;
    double lifeAfter = c.lifeAfterShare < 0 ? c.lifeShare : c.lifeAfterShare;
    EXPECT_NEAR(h.vida, total * lifeAfter, 1e-6) << c.name;
  }
}

// The round's first hit taken: mastery 5 softens it to a flinch without damage, 18 turns it into a guard.
TEST_F(Masteries, TheFirstHitTakenIsSoftenedOrGuarded) {
  for (auto [id, reaction] : {std::pair{5, A::Hit}, std::pair{18, A::Stand}}) {
    config().maestriasSeleccionadas = {id, 0, 0};
    startQuietFight(3, GameMode::Mastery);
    place(100, 130);
    hero().vida = 100;
    enemy().changecharacterAnim(A::Hit, false);
    hero().setHurtBox(0, 0, 60, 100);
    enemy().setHitBox(20, -50, 60, 60);
    step();
    EXPECT_EQ(hero().vida, 100) << id;
    EXPECT_EQ(hero().currentAnimation, reaction) << id;
  }
}

// Mastery 23: a transformed hero takes four times the damage of the same hit.
TEST_F(Masteries, TransformedUnderTwentyThreeAHitTakenCountsFourTimes) {
  std::vector<double> lost;
  for (int id : {0, 23}) {
    config().maestriasSeleccionadas = {id, 0, 0};
    startQuietFight(3, GameMode::Mastery);
    place(100, 130);
    hero().subAtlasName = std::string(Character::kTransformArt);
    hero().createOrChangeCharacterArts();
    hero().vida = 100;
    enemy().changecharacterAnim(A::Hit, false);
    hero().setHurtBox(0, 0, 60, 100);
    enemy().setHitBox(20, -50, 60, 60);
    step();
    lost.push_back(100 - hero().vida);
  }
  ASSERT_GT(lost[0], 0);
  EXPECT_NEAR(lost[1], 4 * lost[0], 1e-9);
}

// Mastery 3: a slap soon after a guarded blow hits nine times as hard, for as long as the guard's dust cloud lasts
// (its frame 4 comes after about 0.27 s and holds 0.3 s); later it is a plain slap.
struct DustFight : FightFixture {
  // The guard's dust and spark as the main atlas has them: four pictures of dust, two of the spark.
  DustFight() {
    std::string frames;
    for (auto [prefix, count] : {std::pair{"humo000", 4}, std::pair{"blockapow000", 2}})
      for (int i = 0; i < count; ++i) {
        if (!frames.empty()) frames += ",";
        frames += std::string("{\"name\": \"") + prefix + std::to_string(i) +
                  "\", \"x\": 0, \"y\": 0, \"w\": 30, \"h\": 30, \"ox\": 0, \"oy\": 0, \"cw\": 30, \"ch\": 30}";
      }
    platform.files.put("atlases/Game.json", "{\"frames\": [" + frames + "]}");
    platform.files.put("atlases/Game.png", pngOfSize(64, 64));
    app = std::make_unique<Startup>(platform);
  }
};

TEST_F(DustFight, TheCounterSlapLastsAsLongAsTheGuardsDust) {
  config().maestriasSeleccionadas = {3, 0, 0};
  for (auto [stepsAfterBlock, countered] :
       {std::pair{10, true}, std::pair{30, true}, std::pair{40, false}, std::pair{80, false}}) {
    startQuietFight(3, GameMode::Mastery);
    place(100, 130);
    Character& h = hero();
    h.changecharacterAnim(A::Block, false);
    h.setHurtBox(0, 0, 60, 100);
    enemy().changecharacterAnim(A::Hostia, false);
    enemy().setHitBox(20, -50, 60, 60);
    const double life = h.vida;
    step();
    ASSERT_EQ(h.vida, life) << "the blow was guarded";
    enemy().changecharacterAnim(A::Stand, false);
    enemy().setHitBox(0, 0, 0, 0);
    steps(stepsAfterBlock - 1);

    place(100, 150);
    enemy().setHurtBox(0, 0, 100, 100);
    h.changecharacterAnim(A::Slap, false);
    h.setHitBox(20, -50, 80, 60);
    step();
    ASSERT_EQ(fight().comboHero, 1) << stepsAfterBlock;
    EXPECT_NEAR(fight().dmg, countered ? 1.5 * 9 : 1.5, 1e-9) << stepsAfterBlock << " steps after the guard";
  }
}

}  // namespace
}  // namespace brodek::testing
