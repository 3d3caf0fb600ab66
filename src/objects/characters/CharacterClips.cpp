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
  // With 5 pictures and a minimum of 9 this gives 0 to 8; changeOrCreateArt turns the indexes
  // without a picture into empty frames.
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

}  // namespace

// Entries beyond the end of the clip are skipped, so one chart can serve clips of different
// lengths.
void Character::durations(engine::Clip* clip, std::initializer_list<std::pair<int, double>> list) {
  for (auto [index, seconds] : list) {
    if (index < clip->numFrames()) clip->setFrameDuration(index, seconds);
  }
}

const engine::TextureAtlas& Character::costumeAtlas() const {
  std::string skinId = subAtlasName;
  // Skin ids begin with a capital while subAtlasName may not, so "abc" is looked up as "Abc". The
  // cast matters because toupper is undefined for negative char values.
  if (!skinId.empty()) skinId[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(skinId[0])));
  return s_.assets.getAtlasByName(s_.config.texts.skins.skinNamed(skinId).atlas);
}

std::vector<const engine::Texture*> Character::sheet(std::string_view suffix) const {
  // Picture names start with subAtlasName, so changing that field and rebuilding the clips is what
  // changes the costume.
  return costumeAtlas().textures(subAtlasName + "_" + std::string(suffix));
}

// Creates the clip on the first call and refills the same object later, so pointers to it stay
// valid. The frames list holds picture indexes and may repeat them; an index past the sheet gives
// an empty frame that still takes its time. A new clip starts hidden and off the clock until
// changecharacterAnim shows it.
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
  // One old frame is left in place so that the clip is not empty while the new ones are added. It
  // then sits at index 0 and is removed.
  for (auto* texture : textures) clip->addFrame(texture);
  clip->removeFrameAt(0);
  clip->setCurrentFrame(shown);
  return clip;
}

// Must run again whenever subAtlasName changes. Building comes first, since a refill wipes
// durations and frame actions; the decorate steps then set them anew and choose their charts by
// transformed() at that moment.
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
  // Sets the length of the beam. The body has frames 0 to 12, then 16 pulses as frames 13 to 28,
  // then two closing frames, 29 and 30. With 24 pulses the last is frame 36. decorateSupers uses
  // these same numbers as lastPulse, so the two must change together.
  const int pulses = m17 ? 24 : 16;
  changeOrCreateArt(A::Stand, false, "brodek_stand_", 20, wholeSheet(size("brodek_stand_"), 9));
  changeOrCreateArt(A::LanzandoMoney, true, "brodek_legsslap_", 15, {0, 1, 8, 10});
  changeOrCreateArt(A::JumpLanzandoMoney, true, "brodek_legsjump", 15, wholeSheet(size("brodek_legsjump"), 1));
  changeOrCreateArt(A::JumpLanzandoMoney, false, "brodek_slap_", 15, {0, 1, 8, 10, 0});
  changeOrCreateArt(A::LanzandoMoney, false, "brodek_slap_", 15, {0, 1, 8, 10, 0});
  changeOrCreateArt(A::Crouch, false, "brodek_crouch_", 20, wholeSheet(size("brodek_crouch_"), 2));
  // The money clip is made once and not refilled on a costume change. It stays on the clock and is
  // shown by moneyThrow; frame 5 hides it again. The sheet is padded or cut to six pictures, so
  // money[5] exists.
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
  // The picture is repeated to give the clip a frame 1, which is where decorateClips sets the body
  // box.
  changeOrCreateArt(A::CrouchBlock, false, "brodek_crouchblock", 20, {0, 0});
  changeOrCreateArt(A::Hit, false, "brodek_hit_", 20, {0, 1, 2, 0});
  changeOrCreateArt(A::Block, false, "brodek_block", 20, {0, 0});
  changeOrCreateArt(A::CrouchKick, false, "brodek_patada_crouch_", 20, range(0, 4) + std::vector<int>{0, 0});
  changeOrCreateArt(A::PreSoryuken, false, "brodek_soryuken_", 20, wholeSheet(size("brodek_soryuken_"), 6));
  changeOrCreateArt(A::Soryuken, false, "brodek_soryuken_", 20, range(1, 5) + std::vector<int>{5});
  // Picture 0 is used twice, so frame n shows picture n - 1. The minimum of 11 pictures makes at
  // least 12 frames, which the long hold on frame 11 needs.
  changeOrCreateArt(A::Jump, false, "brodek_jump_", 20, std::vector<int>{0} + wholeSheet(size("brodek_jump_"), 11));
  changeOrCreateArt(A::StandToKick, false, "brodek_stand_", 20, wholeSheet(size("brodek_stand_"), 9));
  changeOrCreateArt(A::Slap, true, "brodek_legsslap_", 18, wholeSheet(size("brodek_legsslap_"), 11));
  changeOrCreateArt(A::JumpSlap, true, "brodek_legsjump", 18, wholeSheet(size("brodek_legsjump"), 1));
  for (auto [animation, suffix] :
       {std::pair{A::DobleO, "brodek_super_legs_"}, std::pair{A::JumpDobleO, "brodek_super_jumplegs_"}}) {
    // The minimum of 5 keeps begin() + 5 within the list; with exactly five pictures the tail is
    // simply empty.
    auto rest = wholeSheet(size(suffix), 5);
    changeOrCreateArt(animation, true, suffix, 20,
                      range(0, 4) + alternate(3, 4, pulses) + std::vector<int>(rest.begin() + 5, rest.end()));
  }
  // This clip exists only for a hero with mastery 30, so code that uses it has to allow for null.
  // It runs the transformation pictures backwards, 5 to 2, and frame 4 then hands over to the
  // beam.
  if (!transformed() && mastery(30)) {
    changeOrCreateArt(A::Destransformacion, false, "brodek_super_transform_", 20,
                      std::vector<int>{5, 4, 3, 2} + range(0, 5));
  }
  // The same animation has two lives: the charge-up before transforming and the burst afterwards.
  // Both have seven frames, which decorateSupers fills with different actions.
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
  // Frames 0 to 15 are the fixed chart, and frame 15 ends the move. Pictures beyond the first
  // three are added after it.
  auto rest = wholeSheet(size("brodek_follao_"), 3);
  changeOrCreateArt(A::Follado, false, "brodek_follao_", 13, follado + std::vector<int>(rest.begin() + 3, rest.end()));
}

void Character::decorateClips() {
  // The box numbers are copied into the action, because it runs long after this method has
  // returned.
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
  // Each rebuild refills the clip in walking order first, so one reversal per rebuild is right; a
  // second would turn it round again.
  characterArt(A::WalkBack)->reverseFrames();  // built in walking order, actions travel with their frames

  auto* jumpClip = characterArt(A::Jump);
  // Frame 11 is held for 10 seconds, so a long fall stays on the last pose.
  durations(jumpClip, {{1, 0.34}, {2, 0.06}, {3, 0.06}, {4, 0.06}, {11, 10}});
  jumpClip->setFrameAction(1, [this] {
    setHurtBox(0, 0, 60, 100);
    s_.audio.playHeroSound("salto");
  });
  jumpClip->setFrameAction(2, body(0, 0, 60, 100));

  auto* hit = characterArt(A::Hit);
  // The reaction lasts 0.1 + 0.25 + 0.15 = 0.5 seconds before frame 3 frees him. Being hit also
  // closes his own attack box on each of these frames.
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
    // The clip loops until the throws run out. With moneyThrowNum at 2 the first two passes throw
    // and rewind, and the third ends the move.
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

}  // namespace brodek
