#pragma once

// The contract that every fighter offers the fight: the hero and the seven opponents share nothing else. A fighter
// is a container whose origin is at its feet; it holds one clip per animation (only the current one shows and runs)
// and two boxes, the attack box and the body box, all mirrored by its facing (scaleX).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Geometry.hpp"
#include "engine/Image.hpp"

namespace brodek {

struct Services;
struct FightState;

// Every animation any fighter has. The name is also the name part of the clip field (`characterArt` + name).
enum class ZoderivAnimation : std::uint8_t {
  Stand,
  Walk,
  WalkBack,
  Crouch,
  CrouchBlock,
  Block,
  Jump,
  Hit,
  Launch,
  Suelo,
  Super,
  // the hero's
  Slap,
  JumpSlap,
  JumpKick,
  StandToKick,
  CrouchKick,
  PreSoryuken,
  Soryuken,
  DobleO,
  JumpDobleO,
  LanzandoMoney,
  JumpLanzandoMoney,
  Follado,
  Transformacion,
  Destransformacion,
  // the opponents' own moves
  PalomaLaunch,
  Hostia,
  HostiaBaja,
  HostiaAir,
  Latigazo,
  Uppercut,
  Movil,
  Heil,
  Kicks,
  Gas,
  Patada,
};
inline constexpr std::size_t kAnimationCount = static_cast<std::size_t>(ZoderivAnimation::Patada) + 1;

std::string_view animationName(ZoderivAnimation animation);
std::optional<ZoderivAnimation> parseAnimation(std::string_view name);

// The air state of a fighter (`stateJumping`), also the argument of `launch`.
enum class AirState : std::int32_t {
  Ground = 0,
  Up = 1,
  Left = 2,
  Right = 3,
  SlowLeft = 4,
  SlowRight = 5,
};

// The word an opponent gives for its attack or projectile touching the hero's body box.
enum class HitOutcome : std::uint8_t {
  Hit,
  LaunchF,    // launched away from the opponent
  LaunchU,    // launched straight up
  LaunchLow,  // launched straight up, low (jumpSpeed 190)
  Follado,
  Money,
  Blocked,
  MicroHit,  // never returned by an opponent: the first hit taken under the mastery that softens it
  None,      // no reaction animation; damage and meters still apply
};

std::string_view outcomeName(HitOutcome outcome);

// A box in fighter space: bottom centre (x, y), width and height; the feet at (0, 0), x toward the fighter's front,
// y downward. Width 0 is closed.
struct Box {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool closed() const { return w == 0; }
};

// A box placed for a fighter at (fx, fy) facing `facing`, in the fight screen's space.
struct PlacedBox {
  double left = 0, right = 0, top = 0, bottom = 0;
  bool open = false;
};
PlacedBox placeBox(const Box& box, double fx, double fy, double facing);
// Touching needs an overlap of positive width and height; shared edges and closed boxes never touch.
bool touches(const PlacedBox& a, const PlacedBox& b);

class Zoderiv : public engine::Container {
 public:
  Zoderiv(Services& services, FightState& fight);
  ~Zoderiv() override;

  // Position, facing and visibility are the display object's own x, y, scaleX (1 right, -1 left) and visible.

  double vida = 0;
  double vidaTotal = 0;
  double superPoints = 0;  // shown as 0..100; may pass 100 until a spending clamps it
  ZoderivAnimation currentAnimation = ZoderivAnimation::Stand;  // written only by changecharacterAnim
  bool stun = false;  // a move or reaction is running: no input for the hero, no decisions for an opponent

  // The arc (see the fight's arc step).
  AirState stateJumping = AirState::Ground;
  std::int32_t jumpForce = 400;
  std::int32_t jumpSpeed = 0;
  double timerJump = 0;  // ms
  double posicionOrigenJump = 210;
  double posY = 210;
  double jumpElapsedTime = 0;  // s

  Box hitBox;            // attack box
  Box hurtBox1;          // body box
  double hitNumber = 1;  // attack-window counter: every close of the attack box starts a new window
  double anteriorWidth = 0;
  bool viewRects = false;
  bool keyPressedForward = false;
  bool keyPressedBackward = false;  // tested first by jump()

  bool airborne() const { return stateJumping != AirState::Ground; }
  bool onGround() const { return stateJumping == AirState::Ground; }

  // The clip of an animation (`characterArt` + name), or null when this fighter has none.
  engine::Clip* characterArt(ZoderivAnimation animation) const { return clips_[static_cast<std::size_t>(animation)]; }
  engine::Clip* currentClip() const { return characterArt(currentAnimation); }

  // The contract's operations; each fighter fills them in with its own rules.
  virtual void changecharacterAnim(ZoderivAnimation animation, bool legsAnim = false) = 0;
  virtual void checkNextAction(bool recovery) = 0;
  // Sets the attack box. Opening it (w not 0 after a width of 0) whooshes unless silentAttack(); every close adds
  // one to hitNumber, also when the box was closed already.
  virtual void setHitBox(double bx, double by, double w, double h);
  virtual void setHurtBox(double bx, double by, double w, double h);
  virtual bool canMirror() const = 0;
  virtual void recoveryStatus() = 0;
  virtual void jump() = 0;
  virtual void launch(AirState state) = 0;
  virtual void pauseChar() = 0;
  virtual void unPauseChar() = 0;

  PlacedBox placedHitBox() const { return placeBox(hitBox, x, y, scaleX); }
  PlacedBox placedHurtBox() const { return placeBox(hurtBox1, x, y, scaleX); }

 protected:
  // Adds the two boxes as the fighter's first children: 100 by 100 from (-50, -100), then scaled to the numbers.
  void buildBoxes();
  // Records the clip of an animation, so that characterArt() finds it.
  void setCharacterArt(ZoderivAnimation animation, engine::Clip* clip) {
    clips_[static_cast<std::size_t>(animation)] = clip;
  }
  // The attack box opens without a whoosh (the hero's super moves).
  virtual bool silentAttack() const { return false; }

  Services& s_;
  FightState& fight_;

 private:
  static void shapeQuad(engine::Quad* quad, const Box& box);
  std::array<engine::Clip*, kAnimationCount> clips_{};
  engine::Quad* hurtQuad_ = nullptr;
  engine::Quad* hitQuad_ = nullptr;
};

// The operations that only the opponents offer, through which the fight screen drives whichever one is on stage.
class ZoderivOpponent : public Zoderiv {
 public:
  using Zoderiv::Zoderiv;

  double anchura = 35;  // body spacing for separation and the hero's attacks

  // The outcome of a contact with the hero's body box: of the current attack, or of the stage's projectile when
  // fireballHit. Sets dmg and knockback (and usually strongPunch) of the fight state first.
  virtual HitOutcome calculateConsecuences(AirState heroStateJumping, ZoderivAnimation heroAnim, bool fireballHit,
                                           double heroX) = 0;
  // One decision step; true when an attack started in this call. frame is the step's length in seconds.
  virtual bool calculateAI(double heroX, double heroY, ZoderivAnimation heroAnim, AirState heroJumpState, double enemyX,
                           double enemyY, double frame, int heroAnimationFrame) = 0;
  // A chance action of the behaviour (every opponent but Kranzer).
  virtual bool specialAction(ZoderivAnimation /*action*/, double /*posibility*/) { return false; }

  // Hooks of single opponents that the fight screen reaches; the others keep these defaults.
  // Tarvil's anger, called by the mastery drop-in scene.
  virtual void encabronarse() {}
  // Nefira's crowd: items still to throw; -1 once the throws are over.
  double superThrowCount = 0;
};

// Makes the opponent whose id is given ("Tarvil", "Kranzer", "Nefira", "Orvano", "DanKorvel", "Br0dek", "Kedorb"),
// not yet added; defined with the opponents. Null for an unknown id.
std::shared_ptr<ZoderivOpponent> makeOpponent(std::string_view enemyName, Services& services, FightState& fight);

}  // namespace brodek
