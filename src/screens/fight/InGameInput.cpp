#include "screens/fight/InGameInput.hpp"

#include <algorithm>
#include <cmath>

#include "objects/characters/Character.hpp"
#include "objects/fight/GameMenu.hpp"
#include "objects/fight/Hud.hpp"

namespace brodek {

namespace {

enum Zone { JoystickZone = 1, PunchZone, KickZone, MenuZone };

using engine::TouchPhase;

// A glowing disc with a darker inner disc at half opacity: the look of the highlight rings. The rim adds light;
// the inside is laid over it normally, so that it dims the glow and the rim reads as a ring.
engine::Container& ring(engine::Container& parent, float outer, std::uint32_t rimColor, float inner) {
  auto& holder = parent.add<engine::Container>();
  holder.add<engine::Circle>(outer, rimColor);
  auto& core = holder.add<engine::Circle>(inner, 0x111111);
  core.setAlpha(0.5f);
  core.blendMode = engine::BlendMode::Normal;
  holder.blendMode = engine::BlendMode::Add;
  holder.touchable = false;
  return holder;
}

}  // namespace

InGameInput::InGameInput(Services& services, FightState& fight) : s_(services), fight_(fight) {
  setName("inGameInput");
  fight_.controls = this;
  addEventListener(
      engine::events::AddedToStage,
      [this](engine::Event&) {
        build();
        if (listening_) return;
        listening_ = true;
        stage()->addEventListener(
            engine::events::TouchUpdate, [this](engine::Event&) { handleUpdate(); }, life());
      },
      life());
}

InGameInput::~InGameInput() {
  if (fight_.controls == this) fight_.controls = nullptr;
}

void InGameInput::build() {
  if (built_) return;
  built_ = true;
  pressedTint_ = std::make_shared<engine::ColorMatrixFilter>();
  pressedTint_->tint(0xFFAA00, 1);

  auto zoneOf = [this](engine::Container& holder, float zx, float zy, float w, float h, int zone) {
    auto& area = holder.add<engine::Quad>(w, h, 0x000000);
    area.setPosition(zx, zy);
    area.setAlpha(0);
    area.addEventListener(
        engine::events::Touch, [this, zone](engine::Event& e) { onTouch(e, zone); }, area.life());
    return &area;
  };

  // Bottom to top: punch zone, kick zone, menu zone, rings, knob, base, icons, overlay.
  punchButton = &add<engine::Container>();
  punchButton->setName("punchButton");
  punchDisc_ = &punchButton->add<engine::Circle>(46, 0x000000);
  punchDisc_->setPosition(690, 370);
  punchDisc_->setAlpha(0.22f);
  punchDisc_->touchable = false;
  zoneOf(*punchButton, 630, 148, 150, 300, PunchZone);

  KickButton = &add<engine::Container>();
  KickButton->setName("KickButton");
  kickDisc_ = &KickButton->add<engine::Circle>(46, 0x000000);
  kickDisc_->setPosition(570, 370);
  kickDisc_->setAlpha(0.22f);
  kickDisc_->touchable = false;
  zoneOf(*KickButton, 440, 148, 190, 300, KickZone);

  menuButton = &add<engine::Quad>(140, 80, 0x000000);
  menuButton->setName("menuButton");
  menuButton->setPosition(315, 0);
  menuButton->setAlpha(0);
  menuButton->addEventListener(
      engine::events::Touch, [this](engine::Event& e) { onTouch(e, MenuZone); }, menuButton->life());

  auto& joyRing = ring(*this, 78, 0xF6BA0B, 75);
  joyRing.setPosition(0, 0);
  for (auto& child : joyRing.children()) child->setPosition(cx, cy);
  joyRing.setAlpha(0.4f);
  joyRing.visible = false;
  joystickTuto = &joyRing;

  punchTuto = &ring(*this, 49, 0xFF2200, 46);
  punchTuto->setPosition(690, 370);
  punchTuto->setAlpha(0);
  kickTuto = &ring(*this, 49, 0xFF2200, 46);
  kickTuto->setPosition(570, 370);
  kickTuto->setAlpha(0);

  joystick = &add<engine::Container>();
  joystick->setName("joystick");
  joystick->add<engine::Circle>(50, 0x000000).setPosition(cx, cy);
  joystick->add<engine::Circle>(46, 0xFFFFFF).setPosition(cx, cy);
  joystick->setAlpha(0.16f);
  joystick->touchable = false;

  joystickBase = &add<engine::Container>();
  joystickBase->setName("joystickBase");
  auto& baseDisc = joystickBase->add<engine::Circle>(75, 0x000000);
  baseDisc.setPosition(cx, cy);
  baseDisc.touchable = false;
  zoneOf(*joystickBase, -200, 148, 500, 500, JoystickZone);
  joystickBase->setAlpha(0.15f);

  auto icon = [this](std::string_view prefix, float ix, float iy) {
    auto frames = s_.assets.getAtlas().textures(prefix);
    auto& picture = add<engine::Image>(frames.empty() ? nullptr : frames.front());
    picture.setPosition(ix, iy);
    picture.setScale(1.3f);
    picture.setAlpha(0.3f);
    picture.touchable = false;
    return &picture;
  };
  icoPunch = icon("ico_punch", 650, 337);
  icoKick = icon("ico_kick", 535, 337);

  tutorial = addChild(std::make_shared<Tutorial>(s_));
  tutorial->setScale(2);
  tutorial->y = -10;
  tutorial->visible = false;

  lockJoystick(s_.config.freeJoystick);
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
}

// ---- Showing and hiding -----------------------------------------------------------------------------------------

void InGameInput::showControls() {
  build();
  for (engine::DisplayObject* part : std::initializer_list<engine::DisplayObject*>{
           menuButton, joystick, joystickBase, punchButton, KickButton, icoPunch, icoKick})
    part->visible = true;
  const GameConfig& c = s_.config;
  if (c.showTutorial && c.roundWins == 0 && c.roundLoses == 0 && c.stageNum == 0 && tutorial->state != "super") {
    tutorial->visible = true;
    joystickTuto->visible = punchTuto->visible = kickTuto->visible = true;
    if (tutorial->hintSuper) tutorial->hintSuper->visible = false;
  }
}

void InGameInput::hideControls() {
  build();
  for (engine::DisplayObject* part :
       std::initializer_list<engine::DisplayObject*>{menuButton, joystick, joystickBase, punchButton, KickButton,
                                                     icoPunch, icoKick, tutorial, joystickTuto, punchTuto, kickTuto})
    part->visible = false;
  // Hidden controls hold nothing: every finger is let go of, and what it pressed is released.
  releaseAll();
}

void InGameInput::showSuperTutorial() {
  build();
  tutorial->visible = true;
  punchTuto->visible = true;
  kickTuto->visible = false;
  joystickTuto->visible = false;
  tutorial->setTutorial("super");
}

void InGameInput::hideTutorialForKnockOut() {
  build();
  tutorial->visible = false;
  for (engine::Clip* hint : {tutorial->hintSuper, tutorial->hintPunch, tutorial->hintKick, tutorial->hintMove})
    if (hint) hint->visible = false;
  joystickTuto->visible = punchTuto->visible = kickTuto->visible = false;
}

void InGameInput::lockJoystick(bool bul) {
  build();
  joystickBase->setPosition(0, 0);
  joystick->setPosition(0, 0);
  joystickTuto->setPosition(0, 0);
  joystickMovement = bul ? 75 : 90;
  joystickErrorMarginX = bul ? 10 : 5;
  joystickErrorMarginY = bul ? 45 : 25;
}

// ---- The pause menu ---------------------------------------------------------------------------------------------

void InGameInput::pausear() {
  build();
  ++pauseRequests;
  fight_.goPause = true;
  fight_.pauseBehaviour = PauseBehaviour::None;
  hideControls();
  if (GameMenu* menu = fight_.gameMenu) {
    menu->visible = true;
    const float screenY = fight_.screen ? fight_.screen->view().y : 0;
    menu->setPosition(static_cast<float>(195 - fight_.pantallaX / 2), -screenY / 2);
  }
  if (fight_.textNumberCount && fight_.textNumberCount->visible) s_.clock().remove(*fight_.textNumberCount);
}

void InGameInput::toggleMenu() {
  if (!fight_.pause && !fight_.goPause) {
    pausear();
    return;
  }
  GameMenu* menu = fight_.gameMenu;
  if (!menu || !menu->visible) return;  // a super's freeze: nothing to resume from here
  // Closing the menu also withdraws a request not yet served, so that the fight cannot freeze again behind it.
  fight_.goPause = false;
  if (fight_.screen) fight_.screen->unPauseAll();
  if (fight_.hud) fight_.hud->visible = true;
  if (engine::Clip* count = fight_.textNumberCount; count && count->visible) {
    if (!s_.clock().contains(*count)) s_.clock().add(*count);
    // Before its fight frame the count-in switches the opponent on itself.
    if (!fight_.screen || fight_.screen->countInFrame() < 3) fight_.AI = false;
  }
}

// ---- Touches ----------------------------------------------------------------------------------------------------

void InGameInput::onTouch(engine::Event& event, int zone) {
  if (event.touches.empty()) return;
  const engine::Touch& t = event.touches.front();
  event.stopPropagation();
  if (t.phase == TouchPhase::Began) {
    if (!fight_.screen) return;  // no fight: the controls do nothing
    fingers_[t.id] = {zone, fight_.screen};
  } else if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
    const bool gone = t.phase != TouchPhase::Moved;
    auto it = fingers_.find(t.id);
    // A finger let go of by a hide, or one that began under another fight, is nobody's any more. The latter's
    // control still comes back to rest when it goes; the fight of now is not told, its keys are its own.
    if (it == fingers_.end() || it->second.zone != zone || it->second.fight != fight_.screen) {
      if (gone && it != fingers_.end()) {
        const bool stale = it->second.zone == zone;
        fingers_.erase(it);
        if (stale) rest(zone);
      }
      return;
    }
    if (gone) fingers_.erase(it);
  } else {
    return;  // resting still and hovering do nothing
  }
  if (t.phase == TouchPhase::Cancelled) {
    // A cut-off finger lets go of its control at once, not at an update that may be far off (the game may be going
    // to the background), and what it had changed in this update is dropped with it.
    std::erase_if(update_, [&](const ZoneTouch& queued) { return queued.finger == t.id; });
    letGo(zone);
    return;
  }
  update_.push_back({t.id, zone, t.phase, t.global});
}

void InGameInput::rest(int zone) {
  for (const auto& [id, finger] : fingers_)
    if (finger.zone == zone) return;  // another finger holds it now
  if (zone == JoystickZone) {
    for (int code : {fightkeys::Left, fightkeys::Right, fightkeys::Up, fightkeys::Down}) held_.erase(code);
    joystick->setAlpha(0.12f);
    joystick->setPosition(joystickBase->x, joystickBase->y);
    joystickBase->setAlpha(0.15f);
  } else if (zone == PunchZone || zone == KickZone) {
    held_.erase(zone == PunchZone ? fightkeys::Punch : fightkeys::Kick);
    setButtonLook(zone == PunchZone, false);
  }
}

void InGameInput::letGo(int zone) {
  switch (zone) {
    case JoystickZone:
      joystickTouch(TouchPhase::Ended, 0, 0);
      break;
    case PunchZone:
      buttonTouch(true, TouchPhase::Ended);
      break;
    case KickZone:
      buttonTouch(false, TouchPhase::Ended);
      break;
    default:
      break;  // the menu zone acts only when touched
  }
}

// The zones that changed in one update act in the order joystick, punch, kick, menu, so that a direction pushed in
// the same update as a button is already held when the button writes the key buffer. One finger's changes keep
// their order. The menu zone acts once per update: a second finger on it would close at once what the first opened.
void InGameInput::handleUpdate() {
  std::vector<ZoneTouch> update = std::move(update_);
  update_.clear();
  std::stable_sort(update.begin(), update.end(),
                   [](const ZoneTouch& a, const ZoneTouch& b) { return a.zone < b.zone; });
  bool menuTouched = false;
  for (const ZoneTouch& t : update) {
    switch (t.zone) {
      case JoystickZone:
        joystickTouch(t.phase, t.at.x, t.at.y);
        break;
      case PunchZone:
        buttonTouch(true, t.phase);
        break;
      case KickZone:
        buttonTouch(false, t.phase);
        break;
      case MenuZone:
        if (t.phase != TouchPhase::Began || menuTouched) break;
        menuTouched = true;
        menuTouch(t.phase);
        break;
      default:
        break;
    }
  }
}

void InGameInput::press(int code) {
  if (!fight_.screen) return;
  held_.insert(code);
  fight_.screen->handleInputStart(code);
}

void InGameInput::release(int code) {
  if (!fight_.screen) return;
  held_.erase(code);
  fight_.screen->handleInputStop(code);
}

void InGameInput::releaseAll() {
  fingers_.clear();
  const std::set<int> keys = held_;
  held_.clear();
  if (fight_.screen)
    for (int code : keys) fight_.screen->handleInputStop(code);
  if (!built_) return;
  joystick->setPosition(joystickBase->x, joystickBase->y);
  joystick->setAlpha(0.12f);
  setButtonLook(true, false);
  setButtonLook(false, false);
}

bool InGameInput::heroDownHeld() const { return fight_.hero && fight_.hero->keyPressedDown; }

void InGameInput::joystickTouch(TouchPhase phase, float x, float y) {
  if (!fight_.screen) return;
  if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
    if (phase == TouchPhase::Began) joystick->setAlpha(0.22f);
    if (s_.config.freeJoystick)
      fixedRule(x, y);
    else
      floatingRule(x, y);
  } else if (phase == TouchPhase::Ended) {
    if (fight_.keyPressedRight) release(fightkeys::Right);
    if (fight_.keyPressedLeft) release(fightkeys::Left);
    release(fightkeys::Down);
    release(fightkeys::Up);
    // A direction that a key let go of meanwhile is not held by the joystick either.
    held_.erase(fightkeys::Right);
    held_.erase(fightkeys::Left);
    joystick->setAlpha(0.12f);
    joystick->setPosition(joystickBase->x, joystickBase->y);
    joystickBase->setAlpha(0.15f);
  }
}

void InGameInput::fixedRule(float x, float y) {
  const float T = joystickMovement, mx = joystickErrorMarginX, my = joystickErrorMarginY;
  marginXExtra = y < cy ? (cy - y) / 3 : 0;
  const float e = marginXExtra;
  if (x > cx + mx + e) {
    if (!fight_.keyPressedRight) press(fightkeys::Right);
    if (fight_.keyPressedLeft) release(fightkeys::Left);
    joystick->x = std::min(x - cx, T);
  } else if (x < cx - mx - e) {
    if (!fight_.keyPressedLeft) press(fightkeys::Left);
    if (fight_.keyPressedRight) release(fightkeys::Right);
    joystick->x = std::max(x - cx, -T);
  } else {
    release(fightkeys::Left);
    release(fightkeys::Right);
    joystick->x = 0;
  }
  if (y > cy + my) {
    if (!heroDownHeld()) press(fightkeys::Down);
    joystick->y = std::min(y - cy, T);
  } else {
    release(fightkeys::Down);
    if (y < cy - my) {
      if (!fight_.keyPressedUp) press(fightkeys::Up);
      joystick->y = std::max(y - cy, -T);
    } else {
      release(fightkeys::Up);
      joystick->y = 0;
    }
  }
}

void InGameInput::floatingRule(float x, float y) {
  const float T = joystickMovement, mx = joystickErrorMarginX, my = joystickErrorMarginY;
  float bx = joystickBase->x, by = joystickBase->y;
  marginXExtra = y < cy ? (cy - y) / 3 : 0;
  const float e = marginXExtra;

  if (x > cx + bx + mx + e) {
    if (!fight_.keyPressedRight) press(fightkeys::Right);
    if (fight_.keyPressedLeft) release(fightkeys::Left);
    if (x < cx + bx + T) {
      joystick->x = x - cx;
    } else if (x - (cx + T) < baseRight) {
      bx = x - (cx + T);
      joystick->x = x - cx;
    } else {
      bx = baseRight;
      joystick->x = baseRight + T;
    }
  } else if (x < cx + bx - mx - e) {
    if (!fight_.keyPressedLeft) press(fightkeys::Left);
    if (fight_.keyPressedRight) release(fightkeys::Right);
    if (x > cx + bx - T) {
      joystick->x = x - cx;
    } else if (x - (cx - T) > baseLeft) {
      bx = x - (cx - T);
      joystick->x = x - cx;
    } else {
      bx = baseLeft;
      joystick->x = baseLeft - T;
    }
  } else {
    release(fightkeys::Left);
    release(fightkeys::Right);
    joystick->x = bx;
  }

  if (y > cy + by + my) {
    if (!heroDownHeld()) press(fightkeys::Down);
    if (y < cy + by + T) {
      joystick->y = y - cy;
    } else if (y - (cy + T) < baseBottom) {
      by = y - (cy + T);
      joystick->y = y - cy;
    } else {
      by = baseBottom;
      joystick->y = baseBottom + T;
    }
  } else {
    release(fightkeys::Down);
    // The up threshold stays at the drawn centre, wherever the base was dragged.
    if (y < cy - my) {
      if (!fight_.keyPressedUp) press(fightkeys::Up);
      if (y > cy + by - T) {
        joystick->y = y - cy;
      } else if (y - (cy - T) > baseTop) {
        by = y - (cy - T);
        joystick->y = y - cy;
      } else {
        by = baseTop;
        joystick->y = baseTop - T;
      }
    } else {
      release(fightkeys::Up);
      joystick->y = by;
    }
  }
  joystickBase->setPosition(bx, by);
  joystickTuto->setPosition(bx, by);
}

void InGameInput::setButtonLook(bool punch, bool pressed) {
  engine::Circle* disc = punch ? punchDisc_ : kickDisc_;
  engine::Image* icon = punch ? icoPunch : icoKick;
  disc->setAlpha(pressed ? 0.28f : 0.22f);
  icon->setAlpha(pressed ? 0.25f : 0.2f);
  icon->filter = pressed ? pressedTint_ : nullptr;
}

void InGameInput::buttonTouch(bool punch, TouchPhase phase) {
  if (!fight_.screen) return;
  const int code = punch ? fightkeys::Punch : fightkeys::Kick;
  if (phase == TouchPhase::Began) {
    press(code);
    setButtonLook(punch, true);
  } else if (phase == TouchPhase::Ended) {
    release(code);
    setButtonLook(punch, false);
  }
}

void InGameInput::menuTouch(TouchPhase phase) {
  if (!fight_.screen || phase != TouchPhase::Began) return;
  // During the knock-out's delay the menu cannot be opened.
  if (fight_.hud && fight_.hud->timerDCPending()) return;
  if (s_.config.sound) s_.audio.playEffect("plumSound");
  toggleMenu();
}

// ---- Per frame --------------------------------------------------------------------------------------------------

void InGameInput::onFrame() {
  // A fight that went leaves no controls behind it.
  if (!fight_.screen && (joystickBase->visible || !held_.empty() || !fingers_.empty() || tutorial->visible))
    hideControls();
}

void InGameInput::updateRings(double now) {
  build();
  const auto pulse = static_cast<float>(0.2 + (std::cos(now * 0.005) + 1) / 5);
  Tutorial& tuto = *tutorial;
  auto shows = [](engine::Clip* hint) { return hint && hint->visible; };

  if (shows(tuto.hintMove) && joystickTuto->visible) joystickTuto->setAlpha(pulse);

  auto pulseOrFade = [pulse](engine::Container* r, bool lit) {
    if (lit) {
      if (r->visible) {
        r->setAlpha(pulse);
        r->setScale(1);
      }
    } else {
      r->setAlpha(r->alpha() / 3);
    }
  };
  pulseOrFade(punchTuto, tuto.visible && (shows(tuto.hintPunch) || shows(tuto.hintSuper)));
  pulseOrFade(kickTuto, tuto.visible && (shows(tuto.hintPunch) || shows(tuto.hintTransform)));

  const Character* hero = fight_.hero;
  const bool charged = hero && (hero->superPoints > 50 || hero->transformed());
  auto charge = [now](engine::Container* r, double stamp) {
    const double o = std::min((now - stamp) / 400 + 0.5, 1.0);
    r->visible = true;
    r->setAlpha(static_cast<float>(o));
    r->setScale(static_cast<float>(std::min(o + (1.05 - o) / 3 * o, 1.05)));
  };
  if (fight_.keyPressedP != 0 && charged) charge(punchTuto, fight_.keyPressedP);
  if (fight_.keyPressedK != 0 && charged && s_.config.unlockedTransform) charge(kickTuto, fight_.keyPressedK);
}

}  // namespace brodek
