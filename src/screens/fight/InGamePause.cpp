// Pauses: a super freeze stops one side for 1.25 s, a full pause stops both until something resumes. Resuming pays
// the paused time back to the round clock and to airborne fighters.

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {
constexpr double kFreezeSeconds = 1.25;
}

void InGame::pauseAllExcept(PauseBehaviour target) {
  fight_.pause = true;
  fight_.AI = false;
  if (fight_.fireballMC && s_.clock().contains(*fight_.fireballMC)) s_.clock().remove(*fight_.fireballMC);
  auto freezeEnd = [this] {
    if (timerUnPause) s_.clock().cancel(*timerUnPause);
    timerUnPause = s_.clock().delayCall(
        kFreezeSeconds,
        [this] {
          timerUnPause.reset();
          unPauseAll();
        },
        life());
  };
  switch (target) {
    case PauseBehaviour::Hero:
      enemy().pauseChar();
      freezeEnd();
      break;
    case PauseBehaviour::Enemy:
      hero().pauseChar();
      freezeEnd();
      break;
    default:
      // A full pause holds the fight until it is resumed: a freeze's pending end must not resume it under the menu.
      if (timerUnPause) {
        s_.clock().cancel(*timerUnPause);
        timerUnPause.reset();
      }
      hero().pauseChar();
      enemy().pauseChar();
      break;
  }
}

// The opponent decides only while the round runs: after the count-in's start, with nobody knocked out and no talk.
bool InGame::roundRunning() const {
  return roundStarted_ && !fight_.enemyKO && !fight_.heroKO && !links_.dialoguesVisible() && !fight_.pause;
}

void InGame::unPauseAll() {
  if (timerUnPause) {
    s_.clock().cancel(*timerUnPause);
    timerUnPause.reset();
  }
  if (fight_.fireballMC && fight_.fireballMC->visible && !s_.clock().contains(*fight_.fireballMC)) {
    s_.clock().add(*fight_.fireballMC);
  }
  fight_.pause = false;
  if (fight_.tiempoInicioRound > 0) {
    fight_.pauseTime = now() - fight_.lastGameTime;
    fight_.tiempoInicioRound += fight_.pauseTime;
  }
  Character& h = hero();
  // A knocked-out hero lying on the floor stays down.
  if (!(fight_.heroKO && h.currentAnimation == A::Suelo)) h.unPauseChar();
  if (!fight_.enemyKO) {
    enemy().unPauseChar();
    fight_.AI = roundRunning() && !sceneHoldsOpponent();
  } else {
    fight_.AI = false;
  }
}

void InGame::unPauseSlap() {
  slapStop.reset();
  Character& h = hero();
  // Only a slap that is still showing, and not frozen by a pause since, goes on.
  if (h.currentAnimation != A::Slap || fight_.pause) return;
  for (auto* clip : {h.characterArt(A::Slap), h.characterArtLegs(A::Slap)}) {
    if (clip && !s_.clock().contains(*clip)) s_.clock().add(*clip);
  }
}

}  // namespace brodek
