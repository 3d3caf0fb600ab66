/*
 * Gives Tarvil his table and replaces the shared decision step with his own, which has two states.
 * While calm, calculateAI can do no more than start his Super; that goes through
 * startSuperInAnger, which turns him encabronado for good as far as this code goes. From the next
 * step on he attacks, jumps and lunges by the odds set here. The state is also kept in the config,
 * and createcharacterArts restores it in Story mode once the clips exist.
 */
#include "objects/characters/Tarvil.hpp"

#include "core/Services.hpp"
#include "engine/Filter.hpp"
#include "objects/characters/OpponentClips.hpp"

namespace brodek {

using namespace clips;

namespace {

const Box kStanding{0, 0, 48, 107};
// The box of his standing clip. encabronarse writes the same four numbers by hand when it refills
// that clip, so the two have to change together.
const Box kCalm{0, 0, 31, 100};

std::vector<ClipSpec> tarvilClips() {
  ClipPlace p = onCanvas();
  std::vector<ClipSpec> c;
  c.push_back({A::Stand,
               "tarvil_stand",
               20,
               3,
               {append(1), dur(2, 0.5), act(0, body(kCalm)), act(1, body(kCalm)), act(2, body(kCalm))},
               p});
  c.push_back(hit("tarvil_hit", kStanding, p));
  c.push_back(launch("tarvil_launch", {0, 0, 40, 100}, p));
  c.push_back(jumpClip("jump", {0, 0, 60, 100}, p));
  c.push_back(suelo("tarvil_suelo", p, 0.3, 5));
  // The flurry: four slaps, each its own window, while he lunges (his behaviour moves him).
  std::vector<ClipEdit> flurry{append(0), dur(0, 0.15), dur(1, 0.1), dur(10, 0.15), act(1, smoke(0, true))};
  // Each slap opens on an even frame and is shut on the next, so the four count as separate
  // windows. The append makes frame 11 out of the first picture, and he recovers there.
  for (int f : {2, 4, 6, 8}) flurry.push_back(act(f, attack(50, -25, 55, 50)));
  for (int f : {3, 5, 7, 9}) flurry.push_back(act(f, shut()));
  flurry.push_back(act(11, recover()));
  c.push_back({A::Hostia, "hostias", 18, 11, std::move(flurry), p});
  // The whip: one window that grows over three frames.
  c.push_back({A::Latigazo,
               "latigazo",
               15,
               11,
               {append(0), act(1, say("samosa")), act(4, attack(70, -30, 44, 40)), act(5, attack(100, -30, 100, 40)),
                act(6, attack(150, -50, 50, 20)), act(7, shut()), act(11, done())},
               p});
  // The Super has no attack box of its own. At 5.5 frames a second its first six frames take about
  // 1.1 seconds, then frame 6 passes into the flurry.
  c.push_back({A::Super,
               "stand_B",
               5.5,
               6,
               {append(0), act(1, say("tarvilsuper")), act(6, [](Opponent& o) { o.changecharacterAnim(A::Hostia); })},
               p});
  c.push_back(walk("tarvil_launch", 15, 7, kStanding, false, p));
  c.push_back(walkBack("tarvil_launch", 15, 7, kStanding, p));
  c.push_back({A::Crouch, "stand_B", 10, 6, {dur(1, 90), act(0, body(0, 0, 38, 60)), act(1, body(0, 0, 38, 60))}, p});
  c.push_back(crouchBlock("tarvil_launch", false, p));
  c.push_back(block("tarvil_launch", kStanding, p));
  c.push_back({A::HostiaBaja, "hostias", 17, 11, {dur(2, 0.1)}, p});
  return c;
}

std::vector<OutcomeRow> tarvilOutcomes() {
  using W = OutcomeRow::Word;
  return {
      outcome(A::Hostia, 6, 3, Guard::Any, false, W::AirF_ElseHit),
      // The whip lands hard: it counts as a strong blow.
      outcome(A::Latigazo, 20, 10, Guard::Any, true, W::LaunchF),
  };
}

}  // namespace

const OpponentTable& tarvilTable() {
  static const OpponentTable table = [] {
    OpponentTable t;
    t.id = "Tarvil";
    t.vidaTotal = 47;
    t.kickForwardSpeed = 50;
    t.neutralBody = kStanding;
    t.recoveryMirrors = false;
    t.standsUpAtOnce = true;
    t.jumpSetsForward = true;
    t.clips = tarvilClips();
    t.outcomes = tarvilOutcomes();
    // His behaviour is his own step; the slots only name his moves.
    t.behaviour.attack1 = A::Latigazo;
    t.behaviour.attack2 = A::Hostia;
    t.behaviour.hasAttack3 = false;
    return t;
  }();
  return table;
}

Tarvil::Tarvil(Services& services, FightState& fight) : Opponent(services, fight, tarvilTable()) {}

// The guard keeps a second call from building the clips again. The anger comes after the base call
// because it changes clips that must already be there.
void Tarvil::createcharacterArts() {
  if (built()) return;
  Opponent::createcharacterArts();
  if (s_.config.currentGameMode == GameMode::Story && s_.config.tarvilEncabronado) encabronarse();
}

// Sets the flag on him and in the config, so a later Tarvil built in Story mode starts out angry.
void Tarvil::encabronarse() {
  encabronado = true;
  s_.config.tarvilEncabronado = true;
  // The fiercer stance replaces the calm one in the same clip.
  if (engine::Clip* stand = characterArt(A::Stand)) {
    const engine::TextureAtlas& atlas = s_.assets.getAtlasTarvil();
    std::vector<const engine::Texture*> pictures = atlas.textures("stand_B");
    while (pictures.size() < 6) pictures.push_back(nullptr);
    while (stand->numFrames() > 0) stand->removeFrameAt(0);
    // The frames are exchanged inside the existing clip, so pointers to it stay good. Durations
    // and box actions are set again for the new frames, and the padding to six makes sure that
    // frame 3 exists.
    for (const auto* t : pictures) stand->addFrame(t);
    stand->setFrameDuration(0, 0.1);
    stand->setFrameDuration(3, 0.1);
    for (int f : {0, 1, 2}) stand->setFrameAction(f, [this] { setHurtBox(0, 0, 31, 100); });
    stand->setCurrentFrame(0);
  }
  for (A clip : {A::Stand, A::Block, A::Hostia, A::Crouch, A::CrouchBlock, A::Hit, A::Jump, A::Latigazo, A::Launch,
                 A::Suelo, A::Super})
    encabronarArt(clip);
}

// Every clip gets a filter of its own. The member holds just the last one made; the earlier ones
// stay with their clips.
void Tarvil::encabronarArt(ZoderivAnimation clip) {
  engine::Clip* art = characterArt(clip);
  if (!art) return;
  filterEncabronado = std::make_shared<engine::ColorMatrixFilter>();
  filterEncabronado->tint(0x660000, 0.2f).adjustSaturation(0.3f).adjustHue(-0.08f);
  art->filter = filterEncabronado;
}

// Can happen once, since calculateAI asks for a calm Tarvil before calling it and nothing here
// clears the flag.
void Tarvil::startSuperInAnger() {
  Opponent::startSuper();
  if (fight_.screen) fight_.screen->setHeroAbove(false);
  encabronarse();
}

// The result is true when an attack began in this step, or when he lies on the floor unstunned
// while angry. The frame argument is used as elapsed time, not as a frame number.
bool Tarvil::calculateAI(double heroX, double heroY, ZoderivAnimation heroAnim, AirState /*heroJumpState*/,
                         double enemyX, double enemyY, double frame, int /*heroAnimationFrame*/) {
  attackAnimIsDone = false;
  double superChance = levantandose ? 1 : 20;
  double d = s_.config.dificulty;
  if (encabronado) {
    AiStep s = beginStep(heroX, heroY, heroAnim, enemyX, enemyY, frame, 0);
    s.a1 = 15 * d;
    s.a2 = s.md >= 1 ? 25 * d : 10 * d;
    s.air = 10 * d * s.md;
    if (s.h > 10) {
      s.a1 = 30 * d;
      // True while s.r * 30 * d rounds to 1, so a larger factor makes it rarer. At d = 1 that is
      // s.r from about 0.017 to 0.05, a slice one thirtieth wide.
      if (currentAnimation == A::Stand && roundHalf(s.r * 30 * d) == 1) jump();
    }
    if ((heroAnim == A::Launch || heroAnim == A::Hit || heroAnim == A::Follado) && currentAnimation == A::CrouchBlock)
      changecharacterAnim(A::Crouch);
    if (heroAnim == A::Launch) {
      // These cases come after the one for height so that their numbers win when both apply.
      s.a1 = 2 * d, s.a2 = 5 * d * s.md;
      if (onGround() && !stun) specialJumpForward(30);
    } else if (heroAnim == A::Hit) {
      s.a1 = 5 * d, s.a2 = (1 + d) * d;
    } else if (heroAnim == A::Follado) {
      s.a1 = -1, s.a2 = 5 * d * s.md;
    }
    if (levantandose) {
      // The floor clip emptied his body box on its frame 1, so it is given back here. Standing him
      // up before the attack choice lets him strike in this same step.
      setHurtBox(0, 0, 38, 100);
      changecharacterAnim(A::Stand);
    }
    if (groundPose(currentAnimation)) {
      // The flurry is rolled first and the whip only if that fails, so one move at most begins.
      // Setting stun then blocks every other choice here until it is cleared elsewhere.
      if (!stun && roll(s.a2)) {
        changecharacterAnim(A::Hostia);
        stun = true, attackAnimIsDone = true;
      } else if (!stun && roll(s.a1)) {
        changecharacterAnim(A::Latigazo);
        stun = true, attackAnimIsDone = true;
      }
    } else if (currentAnimation == A::Jump && !stun && roll(s.air)) {
      changecharacterAnim(A::Hostia);
      characterArt(A::Hostia)->setCurrentFrame(1);
      stun = true, attackAnimIsDone = true;
      voice("falafel");
    }
    if (!stun) {
      if (currentAnimation == A::Stand && roundHalf(s.r * 20 * d) == 1) {
        // The forward key is held only for the call to jump(), so it does not carry over into
        // later steps.
        keyPressedForward = true;
        jump();
        keyPressedForward = false;
      } else if (currentAnimation == A::Suelo) {
        attackAnimIsDone = true;
      }
    }
    // The lunge covers frames 1 to 9, from the dust puff to the shut after the last slap. A step
    // of 0.02 moves him 4.4 on the ground and 0.8 in the air.
    int hostiaFrame = clipFrame(A::Hostia);
    if (currentAnimation == A::Hostia && hostiaFrame >= 1 && hostiaFrame <= 9)
      moveForward((airborne() ? 40 : 220) * frame);
  }
  // His Super, only while calm: once hurt, with the meter, and not held back by the tutorial.
  if (!encabronado && groundPose(currentAnimation) && !stun && vida != vidaTotal && superPoints > 50 &&
      (!s_.config.showTutorial || d < 3) && roll(superChance))
    startSuperInAnger();
  // Getting up counts for one step: it has already set superChance and, if he is angry, put him in
  // Stand, and left on it would do so again next time.
  levantandose = false;
  return attackAnimIsDone;
}

}  // namespace brodek
