// The hero's set-up, his facing rule and his part in pauses.

#include <cmath>

#include "core/Services.hpp"
#include "objects/characters/Character.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

using A = ZoderivAnimation;

Character::Character(Services& services, FightState& fight) : Zoderiv(services, fight) {
  setName("hero");
  vidaTotal = GameConfig::heroVida;
  vida = vidaTotal;
  superPoints = services.config.heroSuperPoints;
  skinName = std::string(services.config.currentSkinId());
  // The cast matters: std::tolower is undefined for a negative char.
  if (!skinName.empty()) skinName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(skinName[0])));
  subAtlasName = skinName;
  hurtBox1 = {0, 0, 65, 100};
  addEventListener(
      engine::events::AddedToStage,
      [this](engine::Event&) {
        // Being added to the stage again must not set him up twice: the clips would be rebuilt and
        // the Mastery scaling applied once more.
        if (built_) return;
        built_ = true;
        // Read again, as the setting may have changed since construction.
        superPoints = s_.config.heroSuperPoints;
        initiateInGame();
      },
      life());
}

bool Character::mastery(int id) const { return s_.config.isMaestriaSelected(id); }
bool Character::paused() const { return fight_.pause; }
double Character::now() const { return s_.clock().now(); }

int Character::currentFrame() const {
  auto* clip = currentClip();
  return clip ? clip->currentFrame() : 0;
}

void Character::initiateInGame() {
  if (s_.config.currentGameMode == GameMode::Mastery) {
    // A total of 75 at a transcendence of 150 becomes 112.
    vidaTotal = std::floor(vidaTotal * s_.config.transcendence / 100);
  }
  buildBoxes();
  setHurtBox(0, 0, 65, 100);
  setHitBox(0, 0, 0, 0);
  createOrChangeCharacterArts();
  currentAnimation = A::Stand;
  // The clips must exist by now, since the stand clip is used without a null check.
  auto* stand = characterArt(A::Stand);
  stand->visible = true;
  stand->setCurrentFrame(0);
  s_.clock().add(*stand);
  firstKick = firstUppercut = true;
}

// Accepts null, as an animation may have no legs overlay, and never adds a clip that is already on
// the clock.
void Character::onClock(engine::Clip* clip, bool on) {
  if (!clip) return;
  if (on && !s_.clock().contains(*clip)) s_.clock().add(*clip);
  if (!on) s_.clock().remove(*clip);
}

// During these moves he keeps the facing he started with.
bool Character::canMirror() const {
  switch (currentAnimation) {
    case A::JumpKick:
    case A::Suelo:
    case A::Launch:
    case A::DobleO:
    case A::JumpDobleO:
    case A::Soryuken:
    case A::CrouchKick:
    case A::PreSoryuken:
      return false;
    default:
      return true;
  }
}

void Character::pauseChar() {
  auto* clip = currentClip();
  // A clip already off the clock means there is nothing to pause, so a second call changes
  // nothing. The legs stop along with the body to stay in step.
  if (clip && s_.clock().contains(*clip)) {
    s_.clock().remove(*clip);
    if (currentLegsAnim_) onClock(characterArtLegs(currentLegsAnimation_), false);
  }
}

void Character::unPauseChar() {
  auto* clip = currentClip();
  if (clip && !s_.clock().contains(*clip)) {
    s_.clock().add(*clip);
    if (currentLegsAnim_) onClock(characterArtLegs(currentLegsAnimation_), true);
  }
  // If no direction is held when play resumes, a walk would go on by itself, so he returns to
  // standing.
  if ((currentAnimation == A::Walk || currentAnimation == A::WalkBack) && !keyPressedForward && !keyPressedBackward) {
    changecharacterAnim(A::Stand, false);
  }
}

}  // namespace brodek
