// The camera: the fight screen's own position. It scrolls to keep both fighters in view inside the arena's bounds,
// tilts up with the fighters' height, shakes on strong impacts, and carries the head-up display so that it stays
// fixed on the display. The fade from and to black belongs here too.

#include <algorithm>
#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

void InGame::blackFade() {
  if (!blackScreen || !blackScreen->visible) return;
  if (blackScreen->scaleX == 1) {
    if (blackScreen->alpha() >= 0.05f) {
      blackScreen->setAlpha(blackScreen->alpha() - 0.05f);
    } else {
      blackScreen->visible = false;
    }
  } else {
    blackScreen->setAlpha(std::min(1.f, blackScreen->alpha() + 0.05f));
  }
}

void InGame::boundsAndScroll(double dt) {
  if (!fight_.bordesPantalla || fight_.pause) return;
  Character& h = hero();
  ZoderivOpponent& o = enemy();
  h.x = std::clamp(h.x, -65.f, 415.f);
  o.x = std::clamp(o.x, -60.f, 410.f);
  double& px = fight_.pantallaX;
  if (px < 192) {
    for (Zoderiv* f : {static_cast<Zoderiv*>(&h), static_cast<Zoderiv*>(&o)}) {
      if (f->x + px / 2 < 50) px += xSpeed * 2 * dt;
    }
  } else {
    px = 192;
  }
  if (px > -108) {
    for (Zoderiv* f : {static_cast<Zoderiv*>(&h), static_cast<Zoderiv*>(&o)}) {
      if (f->x + px / 2 > 334) px -= xSpeed * 2 * dt;
    }
  } else {
    px = -108;
  }
}

void InGame::tilt() {
  double& c = fight_.calcPantallaY;
  if (!fight_.enemyKO) {
    double raw = std::ceil(fight_.pantallaY - (hero().y + enemy().y / 2.0) / 210 * alturaFase * 5 + alturaFase * 5);
    c = std::clamp(raw, -40.0, 15.0);
  } else {
    c -= (c + 40) / 6;
  }
}

void InGame::shakeAndEase() {
  double& shake = fight_.vibrarPantalla;
  if (shake > 0) {
    x = static_cast<float>(fight_.pantallaX + s_.dice().next() * shake * 3);
    y = static_cast<float>(fight_.calcPantallaY + s_.dice().next() * shake * 3);
    keepArenaInView();
    shake -= 1;
  } else {
    shake = 0;
    x -= static_cast<float>((x - fight_.pantallaX) / 2);
    y = static_cast<float>(fight_.calcPantallaY);
  }
  links_.placeHud(192 - x / 2, static_cast<float>(fight_.hudYExtra + 13 - y / 2));
}

// A shake pushes the camera right and down from where it rests; near the arena's left or top edge it must not push
// past the arena picture, or the display's background would show along that edge.
void InGame::keepArenaInView() {
  const engine::Image* arena = lvlstage ? lvlstage : lvlstageTraining;
  if (!arena || !arena->texture()) return;
  constexpr float viewW = 384, viewH = 224;  // fight units in view; the screen draws them at twice their size
  const float left = arena->x, top = arena->y;
  const float right = left + arena->texture()->width(), bottom = top + arena->texture()->height();
  if (right - left >= viewW) x = std::clamp(x, -2 * (right - viewW), -2 * left);
  if (bottom - top >= viewH) y = std::clamp(y, -2 * (bottom - viewH), -2 * top);
}

}  // namespace brodek
