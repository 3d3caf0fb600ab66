/*
 * Names the scripted scenes and prepares the shared fight state between fights: one method
 * restores the per-round values, the other drops the pointers to a fight's objects. Fields that
 * neither touches carry over.
 */
#include "objects/fight/FightState.hpp"

#include <array>

namespace brodek {

namespace {
// Indexed by the value of SceneKey, so both lists must keep the same order.
constexpr std::array<std::string_view, 11> kSceneNames{
    "supervivencia",
    "br0dekIntro",
    "br0dekIntro_continue1",
    "br0dekIntro_continue2",
    "br0dekIntro_continue3",
    "br0dekIntro_transformacion",
    "br0dekIntro_transformacion2",
    "br0dekIntro_transformacion3",
    "br0dekIntro_transformacion4",
    "br0dekIntro_transformacion5",
    "br0dek_transformacion_despues",
};
}  // namespace

std::string_view sceneName(SceneKey scene) { return kSceneNames[static_cast<std::size_t>(scene)]; }

void FightState::resetForBuild() {
  tiempoRound = 0;
  maxComboRound = sumaComboRound = 0;
  updateHud = true;
  heroKO = enemyKO = pause = goPause = false;
  dialogues.reset();  // this fight's talk, if it opens one, and never an earlier fight's
  pauseTime = 0;
  pauseBehaviour = PauseBehaviour::Unset;
  comboHero = strongComboHero = 0;
  AI = false;
  keyPressedLeft = keyPressedRight = keyPressedUp = false;
  keyPressedP = keyPressedK = 0;
  firstHit = true;
  heroReceivedHits = 0;
  speedMovX = 175;
}

// Only forgets the pointers and frees nothing, since the fight screen owns the objects. The
// controls and achievements pointers stay because they outlive a fight.
void FightState::clearObjects() {
  screen = nullptr;
  hero = nullptr;
  enemyChar = nullptr;
  hud = nullptr;
  gameMenu = nullptr;
  driftSmoke1 = driftSmoke2 = nullptr;
  fireballHitBox = nullptr;
  fireballMC = nullptr;
  crowdBot = crowdTop = nullptr;
  textNumberCount = textKO = nullptr;
}

}  // namespace brodek
