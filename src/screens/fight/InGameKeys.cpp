// Keys and buttons become held directions, press stamps and the key buffer: a short code of attack and direction,
// relative to the hero's facing. A press made mid-move waits there, so that a combo does not need frame-perfect
// timing.

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;
namespace key = fightkeys;

namespace {
const std::string kNoCode = "0";
}

// In the clone's arrival the hero takes no input until the hint asks for the held kick, and then only the kick.
bool InGame::sceneTakesKey(int code) const {
  if (!fight_.goScene || code == key::Space) return true;
  SceneKey scene = *fight_.goScene;
  if (scene >= SceneKey::Br0dekIntro && scene < SceneKey::Br0dekIntroTransformacion2) return false;
  if (scene == SceneKey::Br0dekIntroTransformacion2) return code == key::S || code == key::Kick;
  return true;
}

void InGame::handleInputStart(int code) {
  if (!fight_.hero || !sceneTakesKey(code)) return;
  Character& h = hero();
  const bool free = !h.stun && !fight_.pause;
  switch (code) {
    case key::Left:
      fight_.keyPressedLeft = true;
      break;
    case key::Right:
      fight_.keyPressedRight = true;
      break;
    case key::Up:
      fight_.keyPressedUp = true;
      saveKeyBuffer('0');
      h.calculateAction();
      break;
    case key::Down: {
      A a = h.currentAnimation;
      if (!h.keyPressedDown && free && (a == A::Stand || a == A::Walk || a == A::WalkBack)) {
        h.changecharacterAnim(A::Crouch, false);
      }
      h.keyPressedDown = true;
      saveKeyBuffer('0');
      break;
    }
    case key::A:
    case key::Punch:
      if (fight_.keyPressedP != 0 && fight_.keyPressedP + 300 < now()) break;
      fight_.keyPressedP = now();
      saveKeyBuffer('p');
      if (free) {
        h.calculateAction();
        setHeroAbove(true);
        h.keyBuffer = kNoCode;
      }
      break;
    case key::S:
    case key::Kick:
      fight_.keyPressedK = now();
      saveKeyBuffer('k');
      if (free) {
        h.calculateAction();
        setHeroAbove(true);
        clearKeyBuffer();
      }
      break;
    case key::Space:
      if (fight_.pause || fight_.goPause) {
        // A request raised earlier in this frame stays: it is served on the next frame all the same.
        if (links_.menuVisible()) {
          links_.toggleMenu();
        } else {
          unPauseAll();
        }
      } else {
        fight_.goPause = true;
        fight_.pauseBehaviour = PauseBehaviour::None;
      }
      break;
    default:
      break;
  }
}

void InGame::handleInputStop(int code) {
  if (!fight_.hero || !sceneTakesKey(code)) return;
  Character& h = hero();
  auto standOrCrouch = [&h] { h.changecharacterAnim(h.keyPressedDown ? A::Crouch : A::Stand, false); };
  switch (code) {
    case key::Down:
      h.keyPressedDown = false;
      if (h.currentAnimation == A::Crouch) h.changecharacterAnim(A::Stand, false);
      if (h.currentAnimation == A::CrouchBlock) h.changecharacterAnim(A::Block, false);
      break;
    case key::Up:
      fight_.keyPressedUp = false;
      break;
    case key::Left:
    case key::Right:
      (code == key::Left ? fight_.keyPressedLeft : fight_.keyPressedRight) = false;
      if (h.currentAnimation == A::Walk || h.currentAnimation == A::WalkBack) standOrCrouch();
      if (h.currentAnimation == A::Block || h.currentAnimation == A::CrouchBlock) standOrCrouch();
      break;
    case key::A:
    case key::Punch:
      fight_.keyPressedP = 0;
      break;
    case key::S:
    case key::Kick:
      fight_.keyPressedK = 0;
      break;
    default:
      break;
  }
}

void InGame::saveKeyBuffer(char attack) {
  Character& h = hero();
  const bool right = h.scaleX > 0;
  h.keyPressedBackward = right ? fight_.keyPressedLeft : fight_.keyPressedRight;
  h.keyPressedForward = right ? fight_.keyPressedRight : fight_.keyPressedLeft;
  h.keyPressedUp = fight_.keyPressedUp;
  char code[4] = {attack, 0, 0, 0};
  int n = 1;
  if (h.keyPressedUp) {
    code[n++] = 'u';
  } else if (h.keyPressedDown) {
    code[n++] = 'd';
  }
  if (h.keyPressedForward) {
    code[n++] = 'f';
  } else if (h.keyPressedBackward) {
    code[n++] = 'b';
  }
  h.keyBuffer = code;
  keyBufferAtTime = static_cast<std::int32_t>(now());
}

// The held buttons' codes carry no directions, but the directions are stored all the same.
void InGame::saveHeldBuffer(std::string_view code) {
  saveKeyBuffer('0');
  hero().keyBuffer = std::string(code);
}

void InGame::clearKeyBuffer() {
  Character& h = hero();
  h.keyBuffer = kNoCode;
  h.keyPressedForward = h.keyPressedBackward = h.keyPressedUp = false;
}

void InGame::expireKeyBuffer() {
  if (keyBufferAtTime < now() - bufferTime) {
    saveKeyBuffer('0');
    keyBufferAtTime = static_cast<std::int32_t>(now() + 9999);
  }
}

}  // namespace brodek
