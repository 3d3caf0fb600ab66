// The hero's clips: which pictures each one shows, how long each frame lasts and what each frame does. Most of the
// hero's timing (when a box opens, when a move frees him, when he may chain) is written here as frame charts.

#include <numeric>

#include "core/Services.hpp"
#include "objects/characters/Character.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

namespace {

using A = ZoderivAnimation;

std::vector<int> range(int from, int to) {  // both ends included
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

// "The sheet": every picture, but at least `atLeast` frames so that the timing holds before the art is complete.
std::vector<int> wholeSheet(std::size_t size, int atLeast) {
  return range(0, std::max(static_cast<int>(size), atLeast) - 1);
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `count` frames alternating between two pictures, starting with the first.
std::vector<int> alternate(int first, int second, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(i % 2 == 0 ? first : second);
  return out;
}

void durations(engine::Clip* clip, std::initializer_list<std::pair<int, double>> list) {
  for (auto [index, seconds] : list) {
    if (index < clip->numFrames()) clip->setFrameDuration(index, seconds);
  }
}

}  // namespace

const engine::TextureAtlas& Character::costumeAtlas() const {
  std::string skinId = subAtlasName;
  if (!skinId.empty()) skinId[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(skinId[0])));
  return s_.assets.getAtlasByName(s_.config.texts.skins.skinNamed(skinId).atlas);
}

std::vector<const engine::Texture*> Character::sheet(std::string_view suffix) const {
  return costumeAtlas().textures(subAtlasName + "_" + std::string(suffix));
}

engine::Clip* Character::changeOrCreateArt(ZoderivAnimation animation, bool legs, std::string_view suffix, double fps,
                                           const std::vector<int>& frames) {
  auto pictures = sheet(suffix);
  std::vector<const engine::Texture*> textures;
  for (int index : frames) {
    textures.push_back(index < static_cast<int>(pictures.size()) ? pictures[static_cast<std::size_t>(index)] : nullptr);
  }
  engine::Clip* clip = legs ? characterArtLegs(animation) : characterArt(animation);
  if (!clip) {
    auto made = std::make_shared<engine::Clip>(textures, fps);
    made->setName(std::string(legs ? "characterArtLegs" : "characterArt") + std::string(animationName(animation)));
    made->setPosition(-360, -310);
    made->visible = false;
    made->touchable = false;
    clip = addChild(made);
    if (legs) {
      legs_[static_cast<std::size_t>(animation)] = clip;
    } else {
      setCharacterArt(animation, clip);
    }
    return clip;
  }
  // A refill keeps the clip, its place, its visibility, whether it runs, and the frame it shows; every frame takes
  // the default duration and loses its action.
  int shown = clip->currentFrame();
  while (clip->numFrames() > 1) clip->removeFrameAt(0);
  for (auto* texture : textures) clip->addFrame(texture);
  clip->removeFrameAt(0);
  clip->setCurrentFrame(shown);
  return clip;
}

void Character::createOrChangeCharacterArts() {
  buildClips();
  decorateClips();
  decorateMoves();
  decorateSupers();
  decorateReactions();
}

void Character::buildClips() {
  auto size = [this](std::string_view suffix) { return sheet(suffix).size(); };
  const bool m17 = mastery(17);
  const int pulses = m17 ? 24 : 16;
  changeOrCreateArt(A::Stand, false, "brodek_stand_", 20, wholeSheet(size("brodek_stand_"), 9));
  changeOrCreateArt(A::LanzandoMoney, true, "brodek_legsslap_", 15, {0, 1, 8, 10});
  changeOrCreateArt(A::JumpLanzandoMoney, true, "brodek_legsjump", 15, wholeSheet(size("brodek_legsjump"), 1));
  changeOrCreateArt(A::JumpLanzandoMoney, false, "brodek_slap_", 15, {0, 1, 8, 10, 0});
  changeOrCreateArt(A::LanzandoMoney, false, "brodek_slap_", 15, {0, 1, 8, 10, 0});
  changeOrCreateArt(A::Crouch, false, "brodek_crouch_", 20, wholeSheet(size("brodek_crouch_"), 2));
  if (!characterArtMoney) {
    auto money = s_.assets.getAtlas().textures("money");
    while (money.size() < 6) money.push_back(nullptr);
    money.resize(6);
    money.push_back(money[5]);
    auto clip = std::make_shared<engine::Clip>(money, 20);
    clip->setName("characterArtMoney");
    clip->setPosition(-360, -310);
    clip->visible = false;
    clip->touchable = false;
    characterArtMoney = addChild(clip);
    s_.clock().add(*characterArtMoney);
    characterArtMoney->setFrameAction(5, [this] { characterArtMoney->visible = false; });
  }
  changeOrCreateArt(A::CrouchBlock, false, "brodek_crouchblock", 20, {0, 0});
  changeOrCreateArt(A::Hit, false, "brodek_hit_", 20, {0, 1, 2, 0});
  changeOrCreateArt(A::Block, false, "brodek_block", 20, {0, 0});
  changeOrCreateArt(A::CrouchKick, false, "brodek_patada_crouch_", 20, range(0, 4) + std::vector<int>{0, 0});
  changeOrCreateArt(A::PreSoryuken, false, "brodek_soryuken_", 20, wholeSheet(size("brodek_soryuken_"), 6));
  changeOrCreateArt(A::Soryuken, false, "brodek_soryuken_", 20, range(1, 5) + std::vector<int>{5});
  changeOrCreateArt(A::Jump, false, "brodek_jump_", 20, std::vector<int>{0} + wholeSheet(size("brodek_jump_"), 11));
  changeOrCreateArt(A::StandToKick, false, "brodek_stand_", 20, wholeSheet(size("brodek_stand_"), 9));
  changeOrCreateArt(A::Slap, true, "brodek_legsslap_", 18, wholeSheet(size("brodek_legsslap_"), 11));
  changeOrCreateArt(A::JumpSlap, true, "brodek_legsjump", 18, wholeSheet(size("brodek_legsjump"), 1));
  for (auto [animation, suffix] :
       {std::pair{A::DobleO, "brodek_super_legs_"}, std::pair{A::JumpDobleO, "brodek_super_jumplegs_"}}) {
    auto rest = wholeSheet(size(suffix), 5);
    changeOrCreateArt(animation, true, suffix, 20,
                      range(0, 4) + alternate(3, 4, pulses) + std::vector<int>(rest.begin() + 5, rest.end()));
  }
  if (!transformed() && mastery(30)) {
    changeOrCreateArt(A::Destransformacion, false, "brodek_super_transform_", 20,
                      std::vector<int>{5, 4, 3, 2} + range(0, 5));
  }
  changeOrCreateArt(A::Transformacion, false, transformed() ? "brodek_transform_" : "brodek_super_transform_", 20,
                    range(0, 5) + std::vector<int>{0});
  auto dobleO = range(0, 12) + alternate(11, 12, pulses) + std::vector<int>{13, 13};
  changeOrCreateArt(A::DobleO, false, "brodek_dobleo_", 20, dobleO);
  changeOrCreateArt(A::JumpDobleO, false, "brodek_dobleo_", 20, dobleO);
  changeOrCreateArt(A::JumpKick, false, "brodek_patada_jump_", 20, std::vector<int>{0} + range(0, 5) + std::vector{0});
  changeOrCreateArt(A::Slap, false, "brodek_slap_", 18, wholeSheet(size("brodek_slap_"), 11));
  changeOrCreateArt(A::JumpSlap, false, "brodek_slap_", 18, wholeSheet(size("brodek_slap_"), 11));
  changeOrCreateArt(A::Walk, false, "brodek_walk_", 20, wholeSheet(size("brodek_walk_"), 10));
  changeOrCreateArt(A::WalkBack, false, "brodek_walk_", 20, wholeSheet(size("brodek_walk_"), 10));
  changeOrCreateArt(A::Launch, false, "brodek_launch_", 8, range(0, 6) + std::vector<int>{6});
  changeOrCreateArt(A::Suelo, false, "brodek_suelo_", 15, {0, 1, 0, 1, 2, 3, 0});
  auto follado = std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 0, 1, 2, 0, 1, 2};
  auto rest = wholeSheet(size("brodek_follao_"), 3);
  changeOrCreateArt(A::Follado, false, "brodek_follao_", 13, follado + std::vector<int>(rest.begin() + 3, rest.end()));
}

void Character::decorateClips() {
  auto body = [this](double x, double y, double w, double h) { return [=, this] { setHurtBox(x, y, w, h); }; };
  characterArt(A::Stand)->setFrameAction(1, body(0, 0, 60, 100));
  characterArt(A::Crouch)->setFrameDuration(1, 90);
  characterArt(A::Crouch)->setFrameAction(1, body(0, 0, 50, 60));
  characterArt(A::CrouchBlock)->setFrameAction(1, body(0, 0, 50, 60));
  characterArt(A::Block)->setFrameAction(1, body(0, 0, 60, 100));
  for (A walk : {A::Walk, A::WalkBack}) {
    auto* clip = characterArt(walk);
    for (int f = 1; f < clip->numFrames(); f += 2) {
      if (f <= 9) clip->setFrameAction(f, body(0, 0, 60, 100));
    }
  }
  characterArt(A::WalkBack)->reverseFrames();  // built in walking order, actions travel with their frames

  auto* jumpClip = characterArt(A::Jump);
  durations(jumpClip, {{1, 0.34}, {2, 0.06}, {3, 0.06}, {4, 0.06}, {11, 10}});
  jumpClip->setFrameAction(1, [this] {
    setHurtBox(0, 0, 60, 100);
    s_.audio.playHeroSound("salto");
  });
  jumpClip->setFrameAction(2, body(0, 0, 60, 100));

  auto* hit = characterArt(A::Hit);
  durations(hit, {{0, 0.1}, {1, 0.25}, {2, 0.15}});
  for (int f = 0; f <= 2; ++f) {
    hit->setFrameAction(f, [this] {
      setHurtBox(0, 0, 60, 100);
      setHitBox(0, 0, 0, 0);
    });
  }
  hit->setFrameAction(3, [this] { checkNextAction(true); });

  auto* standToKick = characterArt(A::StandToKick);
  standToKick->setFrameAction(1, body(0, 0, 60, 100));
  standToKick->setFrameAction(2, [this] { changecharacterAnim(A::JumpKick, false); });

  for (A money : {A::LanzandoMoney, A::JumpLanzandoMoney}) {
    auto* clip = characterArt(money);
    clip->setFrameAction(1, body(10, 0, 60, 100));
    clip->setFrameAction(4, [this] {
      if (moneyThrowNum > 0) {
        moneyThrow();
      } else {
        checkNextAction(true);
      }
    });
  }

  auto* follado = characterArt(A::Follado);
  follado->setFrameAction(1, [this] {
    setHurtBox(0, 0, 60, 100);
    setHitBox(0, 0, 0, 0);
  });
  for (int f : {4, 8, 12}) {
    follado->setFrameAction(f, [this] {
      if (fight_.fireballHitBox) fight_.fireballHitBox->y = static_cast<float>(posY);
    });
  }
  follado->setFrameAction(15, [this] { checkNextAction(true); });
}

void Character::decorateMoves() {
  const bool fastSlap = transformed() || mastery(28);
  auto* slap = characterArt(A::Slap);
  std::initializer_list<std::pair<int, double>> slapDurations = {
      {1, 0.025}, {2, 0.03}, {3, 0.025}, {5, 0.12}, {10, 0.12}};
  for (auto* clip : {slap, characterArtLegs(A::Slap), characterArt(A::JumpSlap)}) durations(clip, slapDurations);
  auto attackA = [this] { setHitBox(44, -60, 70, 30); };
  auto attackB = [this] { setHitBox(64, -86, 30, 30); };
  auto closeBox = [this] { setHitBox(0, 0, 0, 0); };
  slap->setFrameAction(0, [this] { recoveryStatus(); });
  slap->setFrameAction(1, [this] { setHurtBox(10, 0, 60, 100); });
  slap->setFrameAction(6, [this] { recoveryStatus(); });
  if (!fastSlap) {
    slap->setFrameAction(2, [this, attackA] {
      trySoryukenCombo(52, 115);
      attackA();
    });
    slap->setFrameAction(3, attackB);
    slap->setFrameAction(4, closeBox);
    slap->setFrameAction(5, [this] { checkNextAction(false); });
    slap->setFrameAction(7, [this, attackB] {
      attackB();
      trySoryukenCombo(52, 115);
    });
    slap->setFrameAction(8, attackA);
    slap->setFrameAction(9, closeBox);
    slap->setFrameAction(10, [this] { checkNextAction(false); });
  } else {
    auto chain = [this] {
      if (!trySoryukenCombo(53, 110)) checkNextAction(false);
    };
    slap->setFrameAction(2, attackA);
    slap->setFrameAction(3, chain);
    slap->setFrameAction(4, closeBox);
    slap->setFrameAction(7, attackB);
    slap->setFrameAction(8, chain);
    slap->setFrameAction(9, closeBox);
  }

  auto* jumpSlap = characterArt(A::JumpSlap);
  jumpSlap->setFrameAction(0, [this] { recoveryStatus(); });
  jumpSlap->setFrameAction(1, [this] { setHurtBox(0, 0, 60, 100); });
  jumpSlap->setFrameAction(2, [this] { setHitBox(44, -66, 70, 30); });
  jumpSlap->setFrameAction(3, attackB);
  jumpSlap->setFrameAction(6, [this] { recoveryStatus(); });
  jumpSlap->setFrameAction(7, attackB);
  jumpSlap->setFrameAction(8, [this] { setHitBox(44, -66, 70, 30); });
  if (transformed()) {
    jumpSlap->setFrameAction(4, [this] { checkNextAction(false); });
    jumpSlap->setFrameAction(9, [this] { checkNextAction(false); });
  } else {
    jumpSlap->setFrameAction(4, closeBox);
    jumpSlap->setFrameAction(5, [this] { checkNextAction(false); });
    jumpSlap->setFrameAction(9, closeBox);
    jumpSlap->setFrameAction(10, [this] { checkNextAction(false); });
  }

  auto* kick = characterArt(A::JumpKick);
  durations(kick, {{0, mastery(13) ? 0.05 : 0.1}, {1, 0.07}});
  kick->setFrameAction(1, [this] { setHurtBox(20, 0, 70, 70); });
  kick->setFrameAction(2, [this] { setHurtBox(20, 0, 70, 70); });
  kick->setFrameAction(3, [this] {
    setHitBox(30, -3, 34, 86);
    setHurtBox(0, 0, 60, 100);
  });
  kick->setFrameAction(4, [this] { setHitBox(35, -36, 43, 62); });
  kick->setFrameAction(5, [this] {
    if (onGround()) setHitBox(0, 0, 0, 0);
  });
  kick->setFrameAction(6, [this] { setHitBox(35, -10, 33, 32); });
  kick->setFrameAction(7, [this] {
    setHitBox(0, 0, 0, 0);
    checkNextAction(true);
  });

  auto* low = characterArt(A::CrouchKick);
  durations(low, {{1, 0.15}, {3, 0.1}, {4, mastery(7) ? 0.2 : 0.1}});
  low->setFrameAction(1, [this] {
    slideCheck();
    setHurtBox(20, 0, 70, 70);
    x += static_cast<float>(12 * scaleX);
  });
  low->setFrameAction(2, [this] {
    setHurtBox(30, 0, 120, 40);
    crouchKickTime = now();
  });
  low->setFrameAction(3, [this] {
    setHitBox(65, 0, 65, 30);
    setHurtBox(20, 0, 90, 40);
  });
  low->setFrameAction(4, [this] {
    setHitBox(0, 0, 0, 0);
    setHurtBox(20, 0, 80, 60);
    x -= static_cast<float>(12 * scaleX);
  });
  low->setFrameAction(6, [this] { checkNextAction(true); });

  auto* pre = characterArt(A::PreSoryuken);
  durations(pre, {{0, 0.1}});
  pre->setFrameAction(1, [this] {
    setHitBox(20, -46, 30, 30);
    setHurtBox(0, 0, 60, 100);
    s_.audio.playHeroSound(transformed() ? "trans_humildad" : "humildad");
    if (fight_.screen) fight_.screen->startDriftSmoke(1, x - 15 * scaleX, y, scaleX);
  });
  pre->setFrameAction(2, [this] { jumpSoryuken(); });

  auto* rise = characterArt(A::Soryuken);
  durations(rise, {{2, 0.15}, {3, 0.1}});
  rise->setFrameAction(0, [this] { setHurtBox(0, 0, 50, 60); });
  rise->setFrameAction(1, [this] { setHitBox(30, -76, 30, 75); });
  rise->setFrameAction(5, [this] {
    setHitBox(0, 0, 0, 0);
    checkNextAction(true);
  });
}

void Character::slideCheck() {
  double e = (now() - crouchKickTime) / 1000;
  crouchKickTime = now();
  if (e > 0.6) {
    if (fight_.screen) fight_.screen->startDriftSmoke(1, x, y, -scaleX);
    s_.audio.playEffect("driftSound");
    crouchKickAddedSpeed = (mastery(7) ? 300 : 200) * (scaleX < 0 ? -1 : 1);
  } else {
    crouchKickAddedSpeed = 0;
    characterArt(A::CrouchKick)->setCurrentFrame(2);
  }
}

void Character::decorateSupers() {
  const bool m17 = mastery(17);
  const int lastPulse = m17 ? 36 : 28;
  for (A super : {A::DobleO, A::JumpDobleO}) {
    auto* clip = characterArt(super);
    for (int f = 0; f <= 7; ++f) clip->setFrameDuration(f, 0.08);
    clip->setFrameDuration(8, 0.6);
    clip->setFrameAction(1, [this] {
      setHurtBox(0, 0, 60, 100);
      s_.audio.playHeroSound("doble_o");
    });
    clip->setFrameAction(10, [this] { s_.audio.playEffect("dobleoSound"); });
    auto beam = [this] { setHitBox(240, -27, 370, 70); };
    clip->setFrameAction(11, beam);
    for (int f = 12; f <= lastPulse; ++f) {
      bool open = f >= 14 && f % 2 == 0;
      if (open) {
        clip->setFrameAction(f, beam);
      } else {
        clip->setFrameAction(f, [this] { setHitBox(0, 0, 0, 0); });
      }
    }
    clip->setFrameAction(lastPulse + 1, [this] { recoveryStatus(); });
    clip->setFrameAction(lastPulse + 2, [this] { checkNextAction(true); });
    if (auto* legsClip = characterArtLegs(super)) legsClip->setFrameDuration(0, 1.24);
  }

  auto* trans = characterArt(A::Transformacion);
  auto bodyOpen = [this] { setHurtBox(0, 0, 60, 100); };
  if (!transformed()) {
    trans->setFrameDuration(5, 1.1);
    trans->setFrameAction(0, [this, bodyOpen] {
      bodyOpen();
      setHitBox(0, 0, 0, 0);
    });
    trans->setFrameAction(1, [this, bodyOpen] {
      bodyOpen();
      setHitBox(0, 0, 0, 0);
      s_.audio.playHeroSound("transformacion");
    });
    trans->setFrameAction(2, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 0, 0);
    });
    trans->setFrameAction(6, [this] { transformNow(); });
  } else {
    const std::array<Box, 7> bursts{
        Box{0, 0, 80, 80}, {0, 0, 130, 130}, {}, {0, 0, 150, 150}, {}, {0, 0, 150, 150}, {}};
    for (int f = 0; f <= 6; ++f) {
      Box b = bursts[static_cast<std::size_t>(f)];
      trans->setFrameAction(f, [this, f, b, bodyOpen] {
        bodyOpen();
        if (f == 1) s_.audio.playEffect("exploSound");
        setHitBox(b.x, b.y, b.w, b.h);
        if (f == 1) burstArc();
        if (f == 6) checkNextAction(true);
      });
    }
  }

  if (auto* back = characterArt(A::Destransformacion); back && !transformed()) {
    back->setFrameDuration(0, 0.1);
    for (int f : {0, 1}) {
      back->setFrameAction(f, [this] {
        setHurtBox(0, 0, 60, 100);
        setHitBox(0, 0, 0, 0);
      });
    }
    back->setFrameAction(4, [this] {
      subAtlasName = skinName;
      createOrChangeCharacterArts();
      A super = onGround() ? A::DobleO : A::JumpDobleO;
      changecharacterAnim(super, true);
      characterArt(super)->setCurrentFrame(onGround() ? 9 : 11);
      if (auto* legsClip = characterArtLegs(super)) legsClip->setCurrentFrame(1);
    });
  }
}

void Character::transformNow() {
  subAtlasName = std::string(kTransformArt);
  createOrChangeCharacterArts();
  posicionOrigenJump = y;
  timerJump = now();
  stateJumping = AirState::Up;
  jumpSpeed = 300;
  changecharacterAnim(A::Transformacion, false);
}

// The burst's spring: up from where he is, drifting by the held key's screen direction (left wins).
void Character::burstArc() {
  posicionOrigenJump = y;
  timerJump = now();
  if (stateJumping == AirState::Ground) stateJumping = AirState::Up;
  if (fight_.keyPressedRight) stateJumping = AirState::Right;
  if (fight_.keyPressedLeft) stateJumping = AirState::Left;
  jumpSpeed = 300;
}

void Character::decorateReactions() {
  auto* fall = characterArt(A::Launch);
  durations(fall, {{6, 0.2}, {7, 9}});
  if (!transformed()) {
    durations(fall, {{1, 0.2}, {3, 0.1}});
    const std::array<Box, 8> bodies{Box{0, 0, 31, 100},
                                    {0, 0, 40, 100},
                                    {0, 0, 50, 90},
                                    {0, 0, 50, 90},
                                    {0, -10, 70, 80},
                                    {0, -20, 100, 60},
                                    {},
                                    {}};
    for (int f : {0, 1, 2, 3, 4, 5, 7}) {
      Box b = bodies[static_cast<std::size_t>(f)];
      fall->setFrameAction(f, [this, f, b] {
        setHurtBox(b.x, b.y, b.w, b.h);
        if (f <= 3) setHitBox(0, 0, 0, 0);
      });
    }
  } else {
    fall->setFrameAction(0, [this] {
      setHurtBox(0, 0, 31, 100);
      setHitBox(0, 0, 0, 0);
    });
    fall->setFrameAction(1, [this] {
      s_.audio.playEffect("exploSound");
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 130, 130);
      posicionOrigenJump = y;
      timerJump = now();
      if (stateJumping == AirState::Ground) stateJumping = AirState::Up;
      jumpSpeed = 200;
    });
    fall->setFrameAction(2, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 0, 0);
    });
    fall->setFrameAction(3, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 150, 150);
    });
    fall->setFrameAction(4, [this] {
      setHurtBox(0, 0, 0, 0);
      setHitBox(0, 0, 0, 0);
    });
  }

  auto* floor = characterArt(A::Suelo);
  durations(floor, {{1, 0.1}, {2, 0.5}});
  floor->setFrameAction(0, [this] {
    setHurtBox(0, 0, 0, 0);
    setHitBox(0, 0, 0, 0);
  });
  floor->setFrameAction(1, [this] { setHurtBox(0, 0, 0, 0); });
  floor->setFrameAction(2, [this] {
    // A knocked-out hero stays down.
    if (fight_.heroKO) s_.clock().remove(*characterArt(A::Suelo));
  });
  floor->setFrameAction(4, [this] {
    if (transformed()) s_.audio.playEffect("destransformacionSound");
  });
  floor->setFrameAction(6, [this] {
    if (transformed()) {
      subAtlasName = skinName;
      createOrChangeCharacterArts();
    }
    checkNextAction(true);
  });
}

// A slap that meets a reeling or airborne opponent at the right distance becomes the uppercut.
bool Character::trySoryukenCombo(double minX, double maxX) {
  auto* enemy = fight_.enemyChar;
  if (!enemy) return false;
  if (enemy->currentAnimation == A::Launch) {
    minX += 7;
    if (std::abs(enemy->y - 210.0) < 20) return false;
  }
  double distance = std::abs(x - enemy->x);
  bool reeling = enemy->currentAnimation == A::Launch || enemy->currentAnimation == A::Hit;
  if (std::abs(y - enemy->y) < 70 && enemy->anchura + minX < distance && distance < enemy->anchura + maxX && reeling) {
    setHitBox(0, 0, 0, 0);
    changecharacterAnim(A::PreSoryuken, false);
    return true;
  }
  return false;
}

}  // namespace brodek
