// The hero's side of control: a key-buffer code becomes a move, a finished move hands over to the buffered one or
// back to neutral, and the jump, launch, money throw, facing rule and pauses.

#include <cmath>

#include "core/Services.hpp"
#include "objects/characters/Character.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

using A = ZoderivAnimation;

// Acts on the current keyBuffer code. The branches are tried in order and the first match wins; an
// empty or unlisted code changes nothing, which lets checkNextAction call this without looking
// first. Nothing here tests stun, so the caller decides when a new move may cut in.
void Character::calculateAction() {
  if (paused()) return;
  const std::string code = keyBuffer;
  auto superRequest = [this] {
    fight_.goPause = true;
    fight_.pauseBehaviour = PauseBehaviour::Hero;
  };
  // A slap already running is not restarted: setSlapAnimation only moves it to its other half.
  // moveStun is raised last because the codes that leap first go through jump(), which clears it.
  auto slapCode = [this] {
    stun = true;
    if (currentAnimation == A::Slap || currentAnimation == A::JumpSlap) {
      setSlapAnimation();
    } else {
      changecharacterAnim(onGround() ? A::Slap : A::JumpSlap, true);
    }
    moveStun = true;
  };
  auto kickCode = [this] {
    if (firstKick && mastery(9) && fight_.screen) fight_.screen->setMaestriaText(9);
    stun = true;
    // A kick chained out of JumpKick on the ground goes through StandToKick, whose frame 2
    // switches to JumpKick. In every other case JumpKick starts directly.
    changecharacterAnim(currentAnimation == A::JumpKick && onGround() ? A::StandToKick : A::JumpKick, false);
    moveStun = true;
  };
  auto burst = [this] {
    stun = true;
    changecharacterAnim(A::Transformacion, false);
    moveStun = true;
  };
  if (code == "sp") {
    if (!transformed()) {
      superRequest();
      stun = true;
      changecharacterAnim(onGround() ? A::DobleO : A::JumpDobleO, true);
      moveStun = true;
    } else if (mastery(30) && !wearsTransformSkin()) {
      s_.audio.playEffect("powerupSound");
      // The costume is swapped and the clips rebuilt before the animation starts, because
      // Destransformacion is built and given its frame actions only while transformed() is false.
      subAtlasName = skinName;
      createOrChangeCharacterArts();
      stun = true;
      changecharacterAnim(A::Destransformacion, false);
      moveStun = true;
    } else {
      burst();
    }
  } else if (code == "sk") {
    // Only the first transformation asks for the hero pause; a burst while already transformed
    // runs without it.
    if (!transformed()) superRequest();
    burst();
  } else if ((code == "pd" || code == "pdf" || code == "pdb") && onGround()) {
    // The leap comes later: frame 2 of PreSoryuken calls jumpSoryuken. Until then he stays on the
    // ground with stun set.
    changecharacterAnim(A::PreSoryuken, false);
    stun = true;
    if (firstUppercut && mastery(16) && fight_.screen) fight_.screen->setMaestriaText(16);
  } else if (code == "pd" || code == "pdf" || code == "pdb" || code == "pu" || code == "puf" || code == "pub") {
    // The down codes get here only in the air, since the branch above takes them on the ground.
    // jump() refuses to start while stun is set, so it is cleared first and slapCode sets it
    // again. In the air jump() does no more than clear moveStun.
    stun = false;
    jump();
    slapCode();
  } else if (code == "p" || code == "pf" || code == "pb") {
    slapCode();
  } else if ((code == "kd" || code == "kdf" || code == "kdb") && onGround()) {
    stun = true;
    changecharacterAnim(A::CrouchKick, false);
    crouchKickStartX = x;
    moveStun = true;
  } else if (code == "kd" || code == "kdf" || code == "kdb" || code == "ku" || code == "kuf" || code == "kub") {
    stun = false;
    jump();
    kickCode();
  } else if (code == "k" || code == "kf" || code == "kb") {
    kickCode();
  } else if (code == "0d") {
    if (currentAnimation != A::CrouchBlock && onGround()) {
      changecharacterAnim(A::Crouch, false);
      // Crouching out of a move ends it for good: the lock and the attack box go with it.
      if (moveStun && currentAnimation == A::Crouch) {
        moveStun = false;
        if (!hitBox.closed()) setHitBox(0, 0, 0, 0);
      }
    }
  } else if (code == "0u") {
    jump();
  } else if (code == "0uf") {
    // jump() takes its direction from the held-key flags and not from the code, so the flag must
    // be set before the call.
    keyPressedForward = true;
    jump();
  } else if (code == "0ub") {
    keyPressedBackward = true;
    jump();
  }
}

// Called from clip frames where a move may hand over. With an attack buffered, stun stays set and
// the next move follows without passing through neutral. Otherwise stun must drop before
// recoveryStatus, which leaves the pose alone while it is set; the buffered code then runs from
// neutral, so a held "0d" or "0u" still counts.
void Character::checkNextAction(bool recovery) {
  hitNumber += 1;
  if (!keyBuffer.empty() && (keyBuffer[0] == 'p' || keyBuffer[0] == 'k')) {
    calculateAction();
    return;
  }
  stun = false;
  if (recovery) recoveryStatus();
  calculateAction();
}

// The lock and the attack box are always cleared, but the neutral pose is taken only when stun is
// off. The slap clips rely on this: they call it at the start of each half, where it just closes
// the box if a chained slap has kept stun on.
void Character::recoveryStatus() {
  moveStun = false;
  setHitBox(0, 0, 0, 0);
  if (stun || paused()) return;
  if (onGround()) {
    changecharacterAnim(keyPressedDown ? A::Crouch : A::Stand, false);
  } else {
    changecharacterAnim(A::Jump, false);
    // Frame 4 skips the take-off frames, among them frame 1 with its 0.34 second hold and jump
    // voice, so falling out of a move does not look or sound like a new jump.
    characterArt(A::Jump)->setCurrentFrame(4);
  }
}

// Swaps the visible clip and, if asked, the separate legs clip. currentAnimation changes only at
// the end, and the frames are read before any reset, because the special cases below compare the
// old move with the new one and may carry its frame over. While paused nothing changes, so callers
// cannot assume the swap took place.
void Character::changecharacterAnim(ZoderivAnimation animation, bool legsAnim) {
  if (paused()) return;
  const A old = currentAnimation;
  engine::Clip* oldClip = characterArt(old);
  engine::Clip* oldLegs = currentLegsAnim_ ? characterArtLegs(currentLegsAnimation_) : nullptr;
  const int oldFrame = oldClip ? oldClip->currentFrame() : 0;
  const int oldLegsFrame = oldLegs ? oldLegs->currentFrame() : 0;

  if (old == A::Follado && fight_.fireballMC) {
    auto* ball = fight_.fireballMC;
    ball->visible = true;
    ball->setAlpha(0.99f);
    ball->y = 130;
    ball->x = static_cast<float>(x - 25 * ball->scaleX);
  }
  // The old clip is stopped and hidden before the new one starts. When a move restarts itself both
  // are the same clip, and the opposite order would leave it hidden and off the clock. The legs
  // below follow the same order.
  if (oldClip) {
    onClock(oldClip, false);
    oldClip->visible = false;
  }
  engine::Clip* clip = characterArt(animation);
  if (clip) {
    clip->setCurrentFrame(0);
    clip->visible = true;
    onClock(clip, true);
  }
  if (old == A::Jump && animation == A::Stand && clip) clip->setCurrentFrame(6);
  // A kick out of these air moves skips the wind-up frame and opens its attack box at once.
  if ((old == A::Jump || old == A::JumpSlap || old == A::Soryuken) && animation == A::JumpKick) {
    if (clip) clip->setCurrentFrame(1);
    setHitBox(20, -3, 34, 66);
  }
  if (oldLegs) {
    onClock(oldLegs, false);
    oldLegs->visible = false;
  }
  engine::Clip* newLegs = legsAnim ? characterArtLegs(animation) : nullptr;
  if (newLegs) {
    newLegs->setCurrentFrame(0);
    newLegs->visible = true;
    onClock(newLegs, true);
  }
  currentLegsAnim_ = newLegs != nullptr;
  // Going from the air version to the ground version continues at the same frame. This works
  // because buildClips gives both body clips the same frame list.
  if (old == A::JumpDobleO && animation == A::DobleO) {
    if (clip) clip->setCurrentFrame(oldFrame);
    if (newLegs) newLegs->setCurrentFrame(oldLegsFrame);
  }
  if (old == A::JumpSlap && animation == A::Slap) {
    if (clip) clip->setCurrentFrame(oldFrame);
    if (auto* slapLegs = characterArtLegs(A::Slap)) slapLegs->setCurrentFrame(oldFrame);
  }
  if (old == A::JumpKick && animation != A::JumpKick) firstKick = false;
  if (old == A::Soryuken) firstUppercut = false;
  if (old == A::PreSoryuken && animation != A::Soryuken) firstUppercut = false;
  // A kick restarted on the ground keeps its place up to frame 4 and otherwise goes to 6: 3 stays
  // 3, while 5 and 7 both become 6.
  if (old == A::JumpKick && animation == A::JumpKick && onGround() && clip) {
    clip->setCurrentFrame(oldFrame < 5 ? oldFrame : 6);
  }
  // Getting up from a launch or the floor ends the transformation. The new clip is already running
  // here, which is fine because a refill keeps its frame and visibility.
  if ((old == A::Launch || old == A::Suelo) && animation != A::Suelo && animation != A::Launch &&
      animation != A::Transformacion && transformed()) {
    subAtlasName = skinName;
    createOrChangeCharacterArts();
  }
  currentLegsAnimation_ = currentAnimation = animation;
}

void Character::setSlapAnimation() {
  auto* clip = currentClip();
  if (!clip) return;
  // The clip holds two slaps, starting at frames 0 and 6. A chain at frame 5 goes to 6 for the
  // second slap; a chain at frame 10 goes back to 0.
  int frame = clip->currentFrame() > 6 ? 0 : 6;
  clip->setCurrentFrame(frame);
  if (onGround()) {
    if (auto* slapLegs = characterArtLegs(A::Slap)) slapLegs->setCurrentFrame(frame);
  }
}

void Character::jump() {
  moveStun = false;
  // moveStun has been cleared by now even if the jump is refused.
  if (!onGround() || stun || paused()) return;
  const bool right = scaleX > 0;
  if (currentAnimation == A::PreSoryuken) {
    if (keyPressedBackward) {
      jumpSpeed = jumpForce;
      stateJumping = right ? AirState::SlowRight : AirState::SlowLeft;
    } else {
      // The uppercut rises with less force unless back is held; the result is truncated, so 500
      // would give 416.
      jumpSpeed = static_cast<std::int32_t>(jumpForce / 1.2);
      stateJumping = right ? AirState::Right : AirState::Left;
    }
  } else {
    jumpSpeed = jumpForce;
    if (currentAnimation != A::Transformacion) changecharacterAnim(A::Jump, false);
    if (keyPressedBackward) {
      stateJumping = right ? AirState::Left : AirState::Right;
    } else if (keyPressedForward) {
      stateJumping = right ? AirState::Right : AirState::Left;
    } else {
      stateJumping = AirState::Up;
    }
  }
  timerJump = now();
  // A jump during Transformacion keeps its clip and current height and uses half the force.
  if (currentAnimation == A::Transformacion) {
    jumpSpeed = jumpForce / 2;
  } else {
    y = 200;
  }
}

// stun is lifted only for the call, since jump() refuses a stunned hero. The clip changes
// afterwards because jump() recognises the uppercut by PreSoryuken still being current.
void Character::jumpSoryuken() {
  setHurtBox(0, 0, 40, 80);
  stun = false;
  jump();
  stun = true;
  changecharacterAnim(A::Soryuken, false);
}

void Character::launch(AirState state) {
  if (mastery(18) && fight_.heroReceivedHits < 1) return;
  stun = true;
  if (transformed()) {
    // With 20 points left the result is -5, so points are set to 0 and a hero wearing the
    // transform skin loses all his life. Exactly 25 points leave 0 and do not trigger that.
    superPoints -= 25;
    if (superPoints < 0) {
      superPoints = 0;
      if (wearsTransformSkin()) vida = -100;
    }
    fight_.updateHud = true;
  }
  changecharacterAnim(A::Launch, false);
  stateJumping = state;
  jumpSpeed = jumpForce;
  timerJump = now();
  y = 200;
}

void Character::moneyThrow() {
  s_.audio.playAirSound();
  moneyThrowNum -= 1;
  characterArtMoney->visible = true;
  // Both throw clips are rewound, so the one on screen plays again and reaches frame 4, where the
  // next throw or the end of the move is decided.
  for (A throwAnim : {A::LanzandoMoney, A::JumpLanzandoMoney}) {
    if (auto* clip = characterArt(throwAnim)) clip->setCurrentFrame(0);
    if (auto* legsClip = characterArtLegs(throwAnim)) legsClip->setCurrentFrame(0);
  }
  characterArtMoney->setCurrentFrame(0);
  if (fight_.screen) fight_.screen->flashPerfectEnemy();
  if (auto* dan = fight_.enemyChar; dan && fight_.enemyName == "DanKorvel") {
    dan->vida = dan->vida + 2 <= dan->vidaTotal ? dan->vida + 2 : dan->vidaTotal;
  }
  // The throw costs 3 life but cannot finish him: 4 becomes 1, while 3 or less becomes 0.1.
  vida = vida - 3 > 0 ? vida - 3 : 0.1;
  fight_.updateHud = true;
}

}  // namespace brodek
