/*
 * Runs an opponent described by a table: builds his clips, picks his moves step by step and
 * decides what each contact does to the hero. makeOpponent chooses the table, setStage builds the
 * clips once, and calculateAI then turns odds into at most one attack per step. Actions stored in
 * the clip frames work the boxes and hand control back through checkNextAction. The flag stun
 * links the parts: an attack sets it, and until it is cleared no further attack or idle change is
 * tried. Larger odds are rarer, and -1 shuts a choice off.
 */
#include "objects/characters/Opponent.hpp"

#include <algorithm>
#include <cmath>

#include "core/Services.hpp"
#include "objects/characters/Character.hpp"
#include "objects/characters/Tarvil.hpp"
#include "objects/fight/FightState.hpp"
#include "objects/fight/Hud.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

bool isOneOf(A anim, std::initializer_list<A> set) { return std::find(set.begin(), set.end(), anim) != set.end(); }

// The hero's five attack poses, during which an opponent stays in its guard.
bool heroAttacking(A anim) { return isOneOf(anim, {A::Slap, A::JumpSlap, A::JumpKick, A::DobleO, A::JumpDobleO}); }

// Serves as a place and as a flag: a projectile picture whose y equals this value counts as no
// longer flying.
constexpr double kParked = 1000;

}  // namespace

// Walking back is a guard in itself, equal to Block. CrouchBlock stops a move marked Any or
// Crouching but not one marked Standing, which is how air blows get past a hero who guards low.
bool guards(Guard guard, ZoderivAnimation heroAnim) {
  switch (guard) {
    case Guard::None:
      return false;
    case Guard::Any:
      return isOneOf(heroAnim, {A::WalkBack, A::Block, A::CrouchBlock});
    case Guard::Standing:
      return isOneOf(heroAnim, {A::WalkBack, A::Block});
    case Guard::Crouching:
      return heroAnim == A::CrouchBlock;
  }
  return false;
}

void neutralGuards(AiStep& s) {
  // Smaller odds are likelier. With d = 2 and md = 0.3, f is 1.2: a jump kick gives 2.4 for the
  // standing guard against 240 for the crouching one, and a crouch kick turns this round with 12
  // against 2.4. Poses not listed leave both guards as they were.
  double f = s.d * s.d * s.md;
  switch (s.heroAnim) {
    case A::DobleO:
    case A::JumpDobleO:
      s.standGuard = 1 * f, s.crouchGuard = 3 * f;
      break;
    case A::JumpKick:
      s.standGuard = 2 * f, s.crouchGuard = 200 * f;
      break;
    case A::CrouchKick:
      s.standGuard = 10 * f, s.crouchGuard = 2 * f;
      break;
    case A::Slap:
    case A::JumpSlap:
    case A::Soryuken:
    case A::PreSoryuken:
      s.standGuard = 3 * f, s.crouchGuard = 7 * f;
      break;
    default:
      break;
  }
}

// Only figures are set here. The clips wait for setStage, so no animation can be asked for before
// then.
Opponent::Opponent(Services& services, FightState& fight, const OpponentTable& table)
    : ZoderivOpponent(services, fight), table_(table) {
  setName(table.id);
  vidaTotal = table.vidaTotal;
  vida = vidaTotal;
  kickForwardSpeed = table.kickForwardSpeed;
  superPoints = services.config.enemySuperPoints;
}

engine::Dice& Opponent::dice() { return s_.dice(); }
double Opponent::now() const { return s_.clock().now(); }

void Opponent::setStage(engine::Stage* stage) {
  ZoderivOpponent::setStage(stage);
  // built_ keeps a second stage from building the clips again, and a null stage builds nothing.
  if (stage && !built_) createcharacterArts();
}

void Opponent::createcharacterArts() {
  if (built_) return;
  built_ = true;
  hurtBox1 = {0, 0, 31, 100};
  buildBoxes();
  setHitBox(0, 0, 0, 0);
  // The order of the table counts, since a clip may borrow pictures or its size from one built
  // before it.
  for (const ClipSpec& spec : table_.clips) buildClip(spec);
  currentAnimation = A::Stand;
  // buildClip leaves every clip hidden and off the clock; Stand is the one started here. From then
  // on changecharacterAnim keeps it so that a single clip is visible and running.
  if (auto* stand = characterArt(A::Stand)) {
    stand->visible = true;
    stand->setCurrentFrame(0);
    stand->play();
    s_.clock().add(*stand);
  }
  superPoints = s_.config.enemySuperPoints;
}

void Opponent::buildClip(const ClipSpec& spec) {
  const engine::TextureAtlas& atlas = s_.assets.getAtlasByName("getAtlas" + table_.id);
  // A prefix that begins another clip's longer prefix ("crouch" and "crouchblock") leaves that clip's pictures out,
  // and no clip takes the super face.
  std::vector<const engine::Texture*> pictures;
  for (const std::string& name : atlas.names(spec.prefix)) {
    bool other = name.starts_with("super_face") || name.starts_with("cara_");
    for (const ClipSpec& clip : table_.clips) {
      // The prefix must be strictly longer: walk and walk back can name the same one, and both
      // have to keep their pictures.
      if (clip.prefix.size() > spec.prefix.size() && clip.prefix.starts_with(spec.prefix) &&
          name.starts_with(clip.prefix))
        other = true;
    }
    if (!other) pictures.push_back(atlas.texture(name));
  }
  // Missing art still keeps every frame of the clip, so the timings and actions hold.
  while (static_cast<int>(pictures.size()) < spec.pictures) pictures.push_back(nullptr);
  auto clip = std::make_shared<engine::Clip>(pictures, spec.fps);
  clip->setName("characterArt" + std::string(animationName(spec.animation)));
  // Edits run in the order listed, and each sees the frames left by those before it, so a duration
  // or action listed after an insert counts the inserted frames too.
  for (const ClipEdit& e : spec.edits) {
    switch (e.kind) {
      case ClipEdit::Kind::Duration:
        if (e.frame < clip->numFrames()) clip->setFrameDuration(e.frame, e.seconds);
        break;
      case ClipEdit::Kind::Action:
        // An action for a frame that does not exist is dropped silently. A done() beyond the end
        // would thus never run, which is why many clips append a copy for it.
        if (e.frame < clip->numFrames()) {
          FrameAction action = e.action;
          // The clip keeps a copy of the action but only a bare pointer to this opponent, so it
          // must not run after he is gone.
          clip->setFrameAction(e.frame, [this, action] { action(*this); });
        }
        break;
      case ClipEdit::Kind::AppendCopy:
        // The number means a frame of the clip as it now stands, not a picture of the atlas, and
        // is held to the last frame.
        clip->addFrame(clip->frameTexture(std::min(e.picture, clip->numFrames() - 1)));
        break;
      case ClipEdit::Kind::InsertCopy:
        clip->addFrameAt(std::min(e.frame, clip->numFrames()),
                         clip->frameTexture(std::min(e.picture, clip->numFrames() - 1)));
        break;
      case ClipEdit::Kind::Reverse:
        clip->reverseFrames();
        break;
      case ClipEdit::Kind::AppendFrom: {
        // Finds only clips that are already built; a missing clip or frame gives a blank frame,
        // which keeps the count right.
        engine::Clip* from = characterArt(e.from);
        clip->addFrame(from && e.picture < from->numFrames() ? from->frameTexture(e.picture) : nullptr);
        break;
      }
    }
  }
  clip->setCurrentFrame(0);
  // A clip can be placed by the size of another one, so that both line up; if that clip is not
  // there, its own first picture is used.
  const engine::Clip* sized = clip.get();
  if (spec.place.sizeOf >= 0 && characterArt(static_cast<A>(spec.place.sizeOf)))
    sized = characterArt(static_cast<A>(spec.place.sizeOf));
  const engine::Texture* first = sized->numFrames() ? sized->frameTexture(0) : nullptr;
  double w = first ? first->width() : 0;
  double h = first ? first->height() : 0;
  const ClipPlace& p = spec.place;
  switch (p.x) {
    case ClipPlace::X::Centre:
      // Rounded up to whole units: a width of 61 centred at 0 gives -30. Without a first picture
      // the size is 0 and the clip stands at the given point.
      clip->x = static_cast<float>(std::ceil(p.at - w / 2));
      break;
    case ClipPlace::X::Right:
      clip->x = static_cast<float>(std::ceil(p.at - w));
      break;
    case ClipPlace::X::Left:
      clip->x = static_cast<float>(p.at);
      break;
  }
  clip->y = static_cast<float>(p.y == ClipPlace::Y::Bottom ? std::ceil(p.atY - h) : p.atY);
  clip->visible = false;
  clip->touchable = false;
  setCharacterArt(spec.animation, addChild(clip));
}

int Opponent::clipFrame(ZoderivAnimation animation) const {
  auto* clip = characterArt(animation);
  // A missing clip reads as frame 0, the same as one that has not moved yet.
  return clip ? clip->currentFrame() : 0;
}

void Opponent::changecharacterAnim(ZoderivAnimation animation, bool /*legsAnim*/) {
  engine::Clip* next = characterArt(animation);
  // Returning before the old clip is touched leaves the present animation running, rather than no
  // picture at all.
  if (!next) return;  // not one of this opponent's animations
  if (engine::Clip* current = currentClip()) {
    s_.clock().remove(*current);
    current->visible = false;
  }
  // Has to be read before currentAnimation is overwritten. A landing enters Stand at frame 5;
  // every other change starts at 0, even a change to the clip already playing. Boxes and stun are
  // left to the callers.
  bool fromJump = currentAnimation == A::Jump && animation == A::Stand;
  next->setCurrentFrame(fromJump ? 5 : 0);
  next->visible = true;
  next->play();
  s_.clock().add(*next);
  currentAnimation = animation;
}

void Opponent::checkNextAction(bool recovery) {
  // With recovery false this only frees him and resets the boxes; the clip on screen plays on.
  if (table_.neutralBodyOnCheck) {
    const Box& b = table_.neutralBody;
    setHurtBox(b.x, b.y, b.w, b.h);
    setHitBox(0, 0, 0, 0);
  }
  stun = false;
  if (recovery) recoveryStatus();
}

bool Opponent::canMirror() const {
  // On the floor he may turn only from frame 5 on. Attacks, Hit and Launch are missing from the
  // list below, so he keeps his side throughout them.
  if (currentAnimation == A::Suelo) return clipFrame(A::Suelo) > 4;
  return isOneOf(currentAnimation, {A::Walk, A::WalkBack, A::Stand, A::Crouch, A::CrouchBlock, A::Block, A::Jump});
}

void Opponent::recoveryStatus() {
  setHitBox(0, 0, 0, 0);
  stun = false;
  // Recovery ends the hero's combo. strongComboHero also feeds the speed in launch(), so the next
  // launch starts again from plain jumpForce.
  fight_.comboHero = 0;
  fight_.strongComboHero = 0;
  if (table_.recoveryMirrors && fight_.screen) fight_.screen->checkEspejadoImagen();
  if (currentAnimation == A::Suelo) {
    // With the AI running he stays in the fallen pose, and levantandose asks the next calculateAI
    // step to choose how he gets up. With the AI off he must be stood up here.
    if (table_.standsUpAtOnce || !fight_.AI) changecharacterAnim(A::Stand);
    levantandose = true;
    return;
  }
  setHurtBox(0, 0, 38, 100);
  if (airborne() && !table_.airRecoveryStands && table_.hasJump) {
    changecharacterAnim(A::Jump);
    // Only the picture changes: jump speed, state and timer are untouched, so he goes on along the
    // arc he was on.
    if (auto* clip = characterArt(A::Jump)) clip->setCurrentFrame(4);
  } else {
    changecharacterAnim(A::Stand);
  }
}

void Opponent::jump() {
  if (!table_.hasJump) return;
  if (table_.jumpSetsForward) keyPressedForward = true;
  const Box& b = table_.neutralBody;
  // The boxes are reset before the ground test, so a call in mid-air still closes an open attack
  // though it starts no new jump.
  setHurtBox(b.x, b.y, b.w, b.h);
  setHitBox(0, 0, 0, 0);
  if (!onGround()) return;
  changecharacterAnim(A::Jump);
  // Forward depends on the way he faces: with scaleX below 0 it means Left. When both keys are
  // set, backward wins.
  bool right = scaleX > 0;
  if (keyPressedBackward)
    stateJumping = right ? AirState::Left : AirState::Right;
  else if (keyPressedForward)
    stateJumping = right ? AirState::Right : AirState::Left;
  else
    stateJumping = AirState::Up;
  jumpSpeed = jumpForce;
  timerJump = now();
  y = 200;
}

void Opponent::launch(AirState state) {
  if (table_.launchClosesAttack) setHitBox(0, 0, 0, 0);
  changecharacterAnim(A::Launch);
  stateJumping = state;
  // Each strong hit in the combo adds 50, up to 600. With a jumpForce of 400, three hits give 550,
  // while five would give 650 and are cut to 600.
  double speed = jumpForce + 50 * fight_.strongComboHero;
  jumpSpeed = static_cast<std::int32_t>(speed < 600 ? speed : 600);
  timerJump = now();
}

void Opponent::pauseChar() {
  if (auto* clip = currentClip()) s_.clock().remove(*clip);
}

void Opponent::unPauseChar() {
  // The clip may still be on the clock, for example after a change of animation during the pause,
  // so this avoids adding it twice.
  if (auto* clip = currentClip(); clip && !s_.clock().contains(*clip)) s_.clock().add(*clip);
}

bool Opponent::roll(double p) {
  // -1 marks a choice that is shut. Without this test, a small draw times -1 would round to 0 and
  // count as a success.
  if (p == -1) return false;
  // Success is a product that rounds to 0, so larger odds are rarer: with p = 10 a draw of 0.04
  // gives 0.4 and succeeds, while 0.2 gives 2 and fails. With p = 0 it always succeeds.
  return roundHalf(dice().next() * p) == 0;
}

bool Opponent::specialAction(ZoderivAnimation action, double posibility) {
  if (!table_.hasJump) return false;
  // The odds are multiplied by dificulty here, so callers pass them without that factor.
  if (!roll(posibility * s_.config.dificulty)) return false;
  changecharacterAnim(action);
  return true;
}

bool Opponent::specialJumpForward(double posibility) {
  if (!table_.hasJump) return false;
  if (table_.specialNeedsNeutral && stun) return false;
  if (!roll(posibility * s_.config.dificulty)) return false;
  keyPressedForward = true;
  // When the pose forbids a jump, the call still returns true: the result tells that the roll
  // succeeded, not that he left the ground.
  if (!table_.specialNeedsNeutral || groundPose(currentAnimation)) jump();
  return true;
}

// ---------------------------------------------------------------------------------------------------------------

HitOutcome Opponent::projectileOutcome(AirState heroStateJumping, ZoderivAnimation heroAnim, bool& decided) {
  // Set for every rule, so a projectile's contact never reaches the outcome rows of the move he
  // happens to be in.
  decided = true;
  FightState& f = fight_;
  switch (table_.projectile) {
    case ProjectileRule::Gas:
      f.dmg = 0.8, f.knockback = 0, f.strongPunch = false;
      // The gas asks for no guard, and it launches a hero caught in the air instead of merely
      // hitting him.
      return heroStateJumping > AirState::Ground ? HitOutcome::LaunchF : HitOutcome::Hit;
    case ProjectileRule::Item:
      hitNumber += 1;
      f.dmg = 4, f.knockback = 0, f.strongPunch = true;
      return HitOutcome::Hit;
    case ProjectileRule::Claw:
      hitNumber += 1;
      f.dmg = 6, f.knockback = 0;
      // Push and damage are set before this test, so a guarded claw still reports 6; only
      // strongPunch is left as it was.
      if (guards(Guard::Any, heroAnim)) return HitOutcome::Blocked;
      f.strongPunch = false;
      return HitOutcome::Hit;
    case ProjectileRule::Dove:
    case ProjectileRule::Nothing:
      break;
  }
  // The dove: its first contact pecks the hero; once it is parked, a contact only stings.
  hitNumber += 1;
  f.knockback = 0, f.strongPunch = false;
  // Must be read before the picture is parked below, or the first contact would already look like
  // a later one. With no picture at all, the contact counts as a sting.
  bool flying = f.fireballMC && f.fireballMC->y != kParked;
  if (f.fireballHitBox) f.fireballHitBox->y = kParked;
  if (flying) {
    f.fireballMC->y = kParked;
    f.dmg = 5;
    if (table_.projectileFlap) effect("aleteoSound");
    return HitOutcome::Follado;
  }
  f.dmg = 2;
  return HitOutcome::None;
}

HitOutcome Opponent::calculateConsecuences(AirState heroStateJumping, ZoderivAnimation heroAnim, bool fireballHit,
                                           double heroX) {
  if (fireballHit) {
    bool decided = false;
    HitOutcome word = projectileOutcome(heroStateJumping, heroAnim, decided);
    if (decided) return word;
  }
  FightState& f = fight_;
  int frame = clipFrame(currentAnimation);
  const OutcomeRow* row = nullptr;
  for (const OutcomeRow& r : table_.outcomes) {
    // Both ends of the range are included and the first fitting row wins. Kranzer's Heil on frame
    // 2 takes the row 0 to 2, and on frame 6 the row from 3 on.
    if (r.move == currentAnimation && frame >= r.fromFrame && frame <= r.toFrame) {
      row = &r;
      break;
    }
  }
  if (!row) {
    // A touch outside every move: a light push of its own, never what the last exchange left.
    f.knockback = 3, f.dmg = 2, f.strongPunch = false;
    return HitOutcome::Hit;
  }
  f.knockback = row->knockback;
  f.dmg = row->dmg;
  if (guards(row->guard, heroAnim)) {
    // -1 means that the row names no separate figure for a guarded hit, so the full push or damage
    // stays.
    if (row->knockbackBlocked != -1) f.knockback = row->knockbackBlocked;
    if (row->dmgBlocked != -1) f.dmg = row->dmgBlocked;
    return HitOutcome::Blocked;
  }
  // Written only for a hit that gets through; a guarded one leaves the earlier value in place.
  f.strongPunch = row->strongPunch;
  bool air = heroStateJumping > AirState::Ground;
  // Exactly 100 still counts as near. Under AirOrFarF_ElseU a standing hero 130 away is thrown
  // forward, and one 60 away is thrown up.
  bool far = std::abs(heroX - x) > 100;
  switch (row->word) {
    case OutcomeRow::Word::Hit:
      return HitOutcome::Hit;
    case OutcomeRow::Word::LaunchF:
      return HitOutcome::LaunchF;
    case OutcomeRow::Word::LaunchU:
      return HitOutcome::LaunchU;
    case OutcomeRow::Word::LaunchLow:
      return HitOutcome::LaunchLow;
    case OutcomeRow::Word::Money:
      // The number of throws is given to both fighters, so the two counts have to be kept equal
      // here.
      moneyThrowNum = row->moneyThrows;
      if (f.hero) f.hero->moneyThrowNum = row->moneyThrows;
      return HitOutcome::Money;
    case OutcomeRow::Word::AirF_ElseHit:
      return air ? HitOutcome::LaunchF : HitOutcome::Hit;
    case OutcomeRow::Word::AirF_ElseU:
      return air ? HitOutcome::LaunchF : HitOutcome::LaunchU;
    case OutcomeRow::Word::AirOrFarF_ElseU:
      return air || far ? HitOutcome::LaunchF : HitOutcome::LaunchU;
  }
  return HitOutcome::Hit;
}

// ---------------------------------------------------------------------------------------------------------------

void Opponent::voice(std::string_view key) { s_.audio.playEnemySound(key); }
void Opponent::effect(std::string_view sound) { s_.audio.playEffect(sound); }

void Opponent::showProjectile() {
  if (fight_.fireballMC) fight_.fireballMC->visible = true;
}

void Opponent::dashSmoke(double dx, bool behind) {
  // dx is multiplied by the facing, so a positive value lies ahead of him on either side: 15
  // becomes x - 15 when scaleX is -1.
  if (fight_.screen) fight_.screen->startDriftSmoke(2, x + dx * scaleX, y, behind ? -scaleX : scaleX);
}

// Without a hero at hand, it falls back on the pose that the last beginStep saw.
ZoderivAnimation Opponent::heroAnimNow() const { return fight_.hero ? fight_.hero->currentAnimation : lastHeroAnim_; }

void Opponent::showSuperFace() {
  if (fight_.hud && fight_.hud->enemyFace) fight_.hud->enemyFace->visible = true;
}

void Opponent::emptyLifeBar() {
  Hud* hud = fight_.hud;
  if (!hud) return;
  hud->barraEnemyWidth = 150;
  if (hud->barraEnemy) {
    hud->barraEnemy->setSize(150, hud->barraEnemy->quadHeight());
    hud->barraEnemy->x = 24;
  }
  if (hud->hudPerfectEnemy) hud->hudPerfectEnemy->visible = false;
}

AiStep Opponent::beginStep(double heroX, double heroY, ZoderivAnimation heroAnim, double enemyX, double enemyY,
                           double dt, int heroFrame) {
  AiStep s;
  s.d = s_.config.dificulty;
  s.dist = std::abs(heroX - enemyX);
  // Distance counts in steps of 20 units: 300 gives 15 / 2 - 1.5, or 6. Under 120 the result is
  // below 1.5 and becomes 0.3, so attacks get sharply likelier within that range.
  s.md = std::floor(s.dist / 20) / 2 - 1.5;
  if (s.md < 1.5) s.md = 0.3;
  // One draw for the whole step, shared by the idle entries; roll() takes a fresh one each time.
  s.r = dice().next();
  // y grows downwards, so the floor minus the hero's y is his height above it.
  s.h = FightState::posicionSuelo - heroY;
  s.heroX = heroX, s.heroY = heroY, s.enemyX = enemyX, s.enemyY = enemyY, s.dt = dt;
  s.heroAnim = heroAnim;
  lastHeroAnim_ = heroAnim;
  s.heroFrame = heroFrame;
  s.throwsPending = superThrowCount > 0;
  // Called after d and md are set, because the base odds are made from them.
  if (table_.behaviour.base) table_.behaviour.base(s);
  attackAnimIsDone = false;
  return s;
}

bool Opponent::groundPose(A anim) {
  return isOneOf(anim, {A::Stand, A::Crouch, A::Walk, A::WalkBack, A::Block, A::CrouchBlock});
}

void Opponent::startSuper() {
  changecharacterAnim(A::Super);
  // Points above 100 are lost: 130 leaves 50, and 80 leaves 30. tryAttack asks for more than 50,
  // so the result stays above zero, and one Super never leaves enough for another.
  superPoints = std::min(superPoints, 100.0) - 50;
  fight_.updateHud = true;
  fight_.goPause = true;
  fight_.pauseBehaviour = PauseBehaviour::Enemy;
  showSuperFace();
  // Set here because tryAttack returns straight after this call, without reaching its own stun
  // line.
  stun = true;
  effect("powerupSound");
  if (!table_.behaviour.superVoice.empty()) voice(table_.behaviour.superVoice);
  attackAnimIsDone = true;
}

bool Opponent::tryAttack(int slot, AiStep& s) {
  const Behaviour& b = table_.behaviour;
  if (stun) return false;
  double p = slot == 1 ? s.a1 : slot == 2 ? s.a2 : slot == 3 ? s.a3 : s.a4;
  if (p == -1) return false;
  if (slot == 3 && !b.hasAttack3) return false;
  // Conditions are tested before the roll, so a slot that is not allowed uses up no draw.
  if (slot == 4 && (superPoints <= 50 || (b.superCondition && !b.superCondition(*this, s)))) return false;
  if (slot == 2 && b.attack2Condition && !b.attack2Condition(*this, s)) return false;
  if (!roll(p)) return false;
  if (slot == 4) {
    startSuper();
    return true;
  }
  changecharacterAnim(slot == 1 ? b.attack1 : slot == 2 ? b.attack2 : b.attack3);
  stun = true;
  attackAnimIsDone = true;
  return true;
}

void Opponent::runIdle(AiStep& s) {
  for (const IdleRow& row : table_.behaviour.idle) {
    if (row.own != currentAnimation) continue;
    if (row.standNearHero && s.dist < 30) changecharacterAnim(A::Stand);
    if (!row.onlyWhileHeroNeutral || !heroAttacking(s.heroAnim)) {
      for (const IdleEntry& e : row.entries) {
        // All entries compare the same draw. With k = 40 and n = 1, a draw of 0.03 gives 1.2 and
        // fires, while 0.1 gives 4 and does not. The loop does not stop at a match, so if several
        // fire, the last one decides the pose.
        if (roundHalf(s.r * e.k(s)) != e.n) continue;
        switch (e.to) {
          case IdleEntry::To::Anim:
            changecharacterAnim(e.target);
            break;
          case IdleEntry::To::JumpForward:
            // jump() takes its direction from the key, which is set for this one call only, so
            // that it does not steer a later jump.
            keyPressedForward = true;
            jump();
            keyPressedForward = false;
            break;
          case IdleEntry::To::JumpBack:
            keyPressedBackward = true;
            jump();
            keyPressedBackward = false;
            break;
          case IdleEntry::To::PlainJump:
            jump();
            break;
        }
      }
    }
    // A second chance to stand up, for d above 3 only: a draw of 0.4 gives 2 and fires, 0.2 gives
    // 1 and does not.
    if (row.easyWayOut && s.d > 3 && roundHalf(s.r * 5) == 2) changecharacterAnim(A::Stand);
    return;  // one row per step
  }
}

void Opponent::walk(const AiStep& s) {
  double step = roundHalf(xSpeed * s.dt);
  // At 310 units or more he keeps the pose but stops moving away, which limits how far he can
  // retreat.
  if (currentAnimation == A::WalkBack && s.dist < 310) moveForward(-step);
  if (currentAnimation == A::Walk) moveForward(step);
}

bool Opponent::calculateAI(double heroX, double heroY, ZoderivAnimation heroAnim, AirState /*heroJumpState*/,
                           double enemyX, double enemyY, double frame, int heroAnimationFrame) {
  const Behaviour& b = table_.behaviour;
  // This comes first because base fills the odds that later stages overwrite. heroAbove, heroState
  // and the counters follow in that order, and the last to write a slot decides it.
  AiStep s = beginStep(heroX, heroY, heroAnim, enemyX, enemyY, frame, heroAnimationFrame);
  // 2, 3: the hero above the floor, then his animation.
  if (s.h > 10 && b.heroAbove) b.heroAbove(*this, s);
  if (isOneOf(heroAnim, {A::Launch, A::Hit, A::Follado}) && currentAnimation == A::CrouchBlock)
    changecharacterAnim(A::Crouch);
  if (b.heroState) b.heroState(*this, s);
  // 4: getting up after a fall.
  bool wokeGuarding = false;
  if (levantandose) {
    setHurtBox(0, 0, 38, 100);
    // With d = 3, a draw below one third gives 0 and a guarded rise; with d of 1 or less, any draw
    // below 1 does. Above 3 he simply stands up.
    double k = std::floor(s.d * dice().next());
    if (k == 0 && s.d <= 3) {
      if (heroAnim == A::CrouchKick) {
        changecharacterAnim(A::CrouchBlock);
        double f = s.d * s.d * s.md;
        // The low guard is made nearly certain: with d = 2 and md = 0.3 its odds are 0.12, which
        // rounds to 0 for any draw up to 1. wokeGuarding then keeps neutralGuards from overwriting
        // these values.
        s.standGuard = 10 * f, s.crouchGuard = 0.1 * f;
        wokeGuarding = true;
      } else {
        changecharacterAnim(A::WalkBack);
      }
    } else {
      changecharacterAnim(A::Stand);
    }
  }
  // 5: counters from a guard pose.
  if (currentAnimation == A::Block || currentAnimation == A::CrouchBlock) {
    // Starts with every slot shut, so against DobleO, or a jump kick or slap outside the frames
    // tested below, he holds his guard and does not strike.
    std::array<double, 4> c{-1, -1, -1, -1};
    if (heroAnim == A::DobleO || heroAnim == A::JumpDobleO) {
    } else if (heroAnim == A::JumpKick) {
      if (heroAnimationFrame < 3) c = b.counterJumpKick(s);
    } else if (heroAnim == A::Slap) {
      if (heroAnimationFrame == 4 || heroAnimationFrame >= 9) c = b.counterSlap(s);
    } else {
      c = b.counterOther(s);
    }
    // All four odds are replaced, including those that heroState has just set.
    s.a1 = c[0], s.a2 = c[1], s.a3 = c[2], s.a4 = c[3];
    if (b.afterCounters) b.afterCounters(s);
  }
  // 6: neutral guards.
  if (!wokeGuarding && (isOneOf(currentAnimation, {A::Stand, A::Crouch, A::Walk, A::WalkBack}) ||
                        (currentAnimation == A::CrouchBlock && !levantandose && s.d <= 3)))
    neutralGuards(s);
  // 7: guards; the crouch guard wins when both fire.
  if (!stun && s.standGuard != -1 && s.d <= 3 && currentAnimation != A::CrouchBlock && clipFrame(A::CrouchBlock) > 0 &&
      roll(s.standGuard)) {
    // The standing guard is a walk backwards. Clearing doStandardMovement stops an attack from
    // replacing it in the same step, and an idle change too unless idleAfterGuard is set.
    changecharacterAnim(A::WalkBack);
    s.doStandardMovement = false;
    ++guardsTaken;
  }
  if (!stun && s.crouchGuard != -1 && s.d <= 3 && roll(s.crouchGuard)) {
    changecharacterAnim(A::CrouchBlock);
    s.doStandardMovement = false;
    ++guardsTaken;
  }
  // 8: attacks, at most one.
  if (groundPose(currentAnimation)) {
    if (s.doStandardMovement) {
      // The table sets the order, and the first slot that succeeds ends the search, so earlier
      // slots have the better chance.
      for (int slot : b.order) {
        if (tryAttack(slot, s)) break;
      }
    }
  } else if (currentAnimation == A::Jump && b.hasAirAttack) {
    if (!stun && s.air != -1 && (!b.airCondition || b.airCondition(*this, s)) && roll(s.air)) {
      changecharacterAnim(b.airAttack);
      // The clip is used without a null test, so a table with an air attack must also list its
      // clip.
      if (b.airStartFrame) characterArt(b.airAttack)->setCurrentFrame(b.airStartFrame);
      if (!b.airVoice.empty()) voice(b.airVoice);
      stun = true;
      attackAnimIsDone = true;
    }
  }
  // 9: idle changes.
  if (!stun && (s.doStandardMovement || b.idleAfterGuard)) runIdle(s);
  // 10: travelling moves, then the walk.
  if (b.travel) b.travel(*this, s);
  // Comes after the idle changes, so a walk chosen in this step already moves him in this step.
  walk(s);
  // Cleared last, since both the rise and the neutral guards read it; a fall is therefore answered
  // in one step only.
  levantandose = false;
  return attackAnimIsDone;
}

// ---------------------------------------------------------------------------------------------------------------

std::shared_ptr<ZoderivOpponent> makeOpponent(std::string_view enemyName, Services& services, FightState& fight) {
  // Tarvil has a class of his own and is made without a table from this list.
  if (enemyName == "Tarvil") return std::make_shared<Tarvil>(services, fight);
  const OpponentTable* table = nullptr;
  if (enemyName == "Orvano") table = &orvanoTable();
  if (enemyName == "DanKorvel") table = &danKorvelTable();
  if (enemyName == "Kranzer") table = &kranzerTable();
  if (enemyName == "Nefira") table = &nefiraTable();
  if (enemyName == "Br0dek") table = &br0dekTable();
  if (enemyName == "Kedorb") table = &kedorbTable();
  // An unknown name gives a null pointer, which the caller has to test.
  if (!table) return nullptr;
  // The tables seen in this program are local statics built on first use, so the one passed here
  // outlasts the opponent.
  return std::make_shared<Opponent>(services, fight, *table);
}

}  // namespace brodek
