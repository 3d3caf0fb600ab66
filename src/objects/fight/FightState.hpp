#pragma once

// The state of the running fight that the fighters, the head-up display, the dialogues and the touch controls read
// and write directly. One FightState lives as long as the game and is handed to each fight screen, which resets the
// per-round part when it builds; the fields marked "kept" carry over into the next fight.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/StageRules.hpp"
#include "engine/Clip.hpp"
#include "engine/Image.hpp"
#include "objects/characters/Zoderiv.hpp"

namespace brodek {

class Character;
class AchievementEngine;
class FightControls;
class Hud;
class GameMenu;
class Dialogues;
class DriftSmoke;

// What a pause request freezes.
enum class PauseBehaviour : std::uint8_t {
  Unset,  // the value at every build; freezes both sides until an explicit resume
  Hero,   // the hero's super: the opponent freezes for 1.25 s
  Enemy,  // an opponent's Super: the hero freezes for 1.25 s
  None,   // a full pause: both sides, until an explicit resume
};

// The scripted scene stepped every frame, in the order the scenes run.
enum class SceneKey : std::uint8_t {
  Supervivencia,  // the opponent's drop-in at the start of a mastery fight
  Br0dekIntro,
  Br0dekIntroContinue1,
  Br0dekIntroContinue2,
  Br0dekIntroContinue3,
  Br0dekIntroTransformacion,
  Br0dekIntroTransformacion2,
  Br0dekIntroTransformacion3,
  Br0dekIntroTransformacion4,
  Br0dekIntroTransformacion5,
  Br0dekTransformacionDespues,  // starts the clone's own fight transformed
};

std::string_view sceneName(SceneKey scene);

// Key codes the fight reacts to, from keys and from the touch controls alike.
namespace fightkeys {
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Space = 32;
inline constexpr int A = 65;
inline constexpr int S = 83;
inline constexpr int Punch = 97;  // keypad 1, also what the punch button sends
inline constexpr int Kick = 98;   // keypad 2, also what the kick button sends
}  // namespace fightkeys

// What objects may ask of the fight screen that is current, without knowing the screen.
class FightScreen {
 public:
  virtual ~FightScreen() = default;
  // A press and a release of a fight key (touch controls, keyboard).
  virtual void handleInputStart(int keyCode) = 0;
  virtual void handleInputStop(int keyCode) = 0;
  // Turns both fighters to face each other where they may be turned.
  virtual void checkEspejadoImagen() = 0;
  // Draws the hero directly above (true) or below (false) the opponent.
  virtual void setHeroAbove(bool above) = 0;
  // Ends any pause, paying the paused time back.
  virtual void unPauseAll() = 0;
  // Starts the round after its opening talk.
  virtual void startFight() = 0;
  // Opens a new dialogue overlay over the fight.
  virtual void startDialogue() = 0;
  // The count-in: whether it shows and its frame (the round runs from frame 3 on).
  virtual bool countInVisible() const = 0;
  virtual int countInFrame() const = 0;
  // Stage key of this fight ("tarvil" ... "kedorb").
  virtual std::string_view stageKey() const = 0;
  // Asks the game for the next screen from this fight (the bubbling screen change).
  virtual void requestScreenChange(ScreenTarget target) = 0;
  // The screen's display container, for objects that place themselves relative to it (camera in screen pixels).
  virtual engine::Container& view() = 0;

  // The head-up display and the effects as the fighters' rules use them.
  // Shows a mastery's name as a fading caption.
  virtual void setMaestriaText(int masteryId) = 0;
  // The opponent's full-life mark, shown at 0.9 so that it fades.
  virtual void flashPerfectEnemy() = 0;
  // Starts a dash puff (1 the hero's, 2 the opponent's) at a spot, drifting toward `facing`.
  virtual void startDriftSmoke(int which, double x, double y, double facing) = 0;
};

struct FightState {
  static constexpr int posicionSuelo = 210;  // the ground line

  // The current fight screen, or null while no fight is current.
  FightScreen* screen = nullptr;
  // The touch controls, which outlive every fight; null until the first fight makes them.
  FightControls* controls = nullptr;
  // The achievement engine, which lives as long as the game; null until the game hands it over.
  AchievementEngine* achievements = nullptr;

  // Pauses.
  bool pause = false;
  bool goPause = false;  // request, served by the loop's next frame
  PauseBehaviour pauseBehaviour = PauseBehaviour::Unset;
  double pauseTime = 0;     // ms paid back to airborne fighters on the next unpaused frame
  double lastGameTime = 0;  // ms; kept

  // The fighters and the objects of this fight (owned by the fight screen; null when absent).
  std::string enemy{};      // stage key + "Char", the clone's intro turned into "br0dekChar"
  std::string enemyName{};  // opponent id: "Tarvil" ... "Kedorb"
  Character* hero = nullptr;
  ZoderivOpponent* enemyChar = nullptr;  // the opponent of this stage
  Hud* hud = nullptr;
  GameMenu* gameMenu = nullptr;
  DriftSmoke* driftSmoke1 = nullptr;
  DriftSmoke* driftSmoke2 = nullptr;
  engine::Quad* fireballHitBox = nullptr;  // its y doubles as the projectile's state; parked at 1000
  engine::Clip* fireballMC = nullptr;      // null on stages without a projectile
  bool fireballOneHit = true;
  engine::Clip* crowdBot = nullptr;
  engine::Clip* crowdTop = nullptr;
  engine::Clip* textNumberCount = nullptr;  // the count-in
  engine::Clip* textKO = nullptr;           // the knock-out banner

  // The dialogue overlay that this fight has opened; none from the build until the fight opens one.
  std::shared_ptr<Dialogues> dialogues{};

  double hudYExtra = 0;  // kept
  bool updateHud = true;
  double kapowY = 0;  // kept
  bool heroKO = false;
  bool enemyKO = false;

  // Round clock (ms) and seconds.
  double segundosTiempo = 0;          // kept
  double segundosAnteriorTiempo = 0;  // kept
  double tiempoInicioRound = 0;       // kept
  double tiempoRound = 0;

  double maxComboRound = 0;
  double sumaComboRound = 0;
  std::optional<SceneKey> goScene{};  // kept
  bool bordesPantalla = true;         // kept
  double vibrarPantalla = 0;          // kept
  double pantallaX = 0;
  double pantallaY = -20;
  double calcPantallaY = 0;
  double comboHero = 0;
  double strongComboHero = 0;
  bool AI = false;

  // The fight screen's held keys and round bookkeeping that the fighters read; reset at build.
  bool keyPressedLeft = false;
  bool keyPressedRight = false;
  bool keyPressedUp = false;
  double keyPressedP = 0;  // ms of the last counted punch press, 0 when not held
  double keyPressedK = 0;
  bool firstHit = true;         // no hit has landed yet this round
  double heroReceivedHits = 0;  // unblocked hits the hero took this round
  double speedMovX = 175;       // the hero's walking and drift speed

  // The exchange being resolved; kept.
  bool strongPunch = false;
  double dmg = 0;
  double knockback = 0;

  // Round state reset when a fight screen builds.
  void resetForBuild();
  // Everything a fight screen points at is gone.
  void clearObjects();
};

}  // namespace brodek
