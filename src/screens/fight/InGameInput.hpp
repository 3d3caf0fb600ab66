#pragma once

// The on-screen controls of the fights, in stage pixels: a joystick at the lower left, kick and punch buttons at the
// lower right, an invisible menu zone at the top centre, three highlight rings for the tutorial and the tutorial
// overlay. Touches become the same key presses and releases the keyboard makes, sent to the current fight screen.
// One layer is made at the first fight and kept until the game closes; several fingers may touch at once, and each
// touch belongs to the zone where it began until it lifts.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/Filter.hpp"
#include "engine/Image.hpp"
#include "objects/fight/FightLinks.hpp"
#include "objects/fight/FightState.hpp"
#include "objects/fight/Tutorial.hpp"

namespace brodek {

class InGameInput : public engine::Container, public FightControls {
 public:
  static constexpr float cx = 100;  // the joystick's drawn centre
  static constexpr float cy = 360;

  // The layer makes itself the fight's controls for as long as it lives.
  InGameInput(Services& services, FightState& fight);
  ~InGameInput() override;

  // FightControls.
  void showControls() override;
  void toggleMenu() override;
  void showSuperTutorial() override;
  void hideTutorialForKnockOut() override;

  void hideControls();
  // The base and knob back where they are drawn, with the geometry of the fixed (true) or floating joystick.
  void lockJoystick(bool bul);
  // Opens the pause menu over the current fight.
  void pausear();
  // The rings' pulse and the charge display, once per displayed frame by the fight loop; `now` in ms.
  void updateRings(double now);

  // Touch handling by zone, with stage coordinates; public so that the rules can be driven directly.
  void joystickTouch(engine::TouchPhase phase, float x, float y);
  void buttonTouch(bool punch, engine::TouchPhase phase);
  void menuTouch(engine::TouchPhase phase);

  engine::Container* joystickBase = nullptr;
  engine::Container* joystick = nullptr;
  engine::Container* punchButton = nullptr;
  engine::Container* KickButton = nullptr;
  engine::Quad* menuButton = nullptr;
  engine::Container* joystickTuto = nullptr;
  engine::Container* punchTuto = nullptr;
  engine::Container* kickTuto = nullptr;
  engine::Image* icoPunch = nullptr;
  engine::Image* icoKick = nullptr;
  Tutorial* tutorial = nullptr;

  float joystickMovement = 75;
  float joystickErrorMarginX = 10;
  float joystickErrorMarginY = 45;
  float marginXExtra = 0;
  static constexpr float baseLeft = -10, baseRight = 70, baseTop = -40, baseBottom = 20;

  // How often the pause menu has been asked for, for the app's own checks.
  int pauseRequests = 0;

  // The keys this layer holds down on the fight screen.
  const std::set<int>& heldKeys() const { return held_; }

 private:
  void build();
  void onTouch(engine::Event& event, int zone);
  // Releases what the zone's finger held, as its lift would without acting.
  void letGo(int zone);
  // Puts the zone's control back at rest in this layer alone, for a finger whose fight has gone.
  void rest(int zone);
  void fixedRule(float x, float y);
  void floatingRule(float x, float y);
  void press(int code);
  void release(int code);
  void releaseAll();
  bool heroDownHeld() const;
  void setButtonLook(bool punch, bool pressed);
  void onFrame();

  Services& s_;
  FightState& fight_;
  std::shared_ptr<engine::ColorMatrixFilter> pressedTint_;
  engine::Circle* punchDisc_ = nullptr;
  engine::Circle* kickDisc_ = nullptr;
  std::set<int> held_;
  // Fingers that began on a zone while a fight was current, with the zone and that fight.
  struct Finger {
    int zone = 0;
    FightScreen* fight = nullptr;
  };
  std::map<int, Finger> fingers_;
  // The zone touches of the current touch update, handled together at its end.
  struct ZoneTouch {
    int finger = 0;
    int zone = 0;
    engine::TouchPhase phase{};
    engine::Point at;
  };
  std::vector<ZoneTouch> update_;
  void handleUpdate();
  bool listening_ = false;
  bool built_ = false;
};

}  // namespace brodek
