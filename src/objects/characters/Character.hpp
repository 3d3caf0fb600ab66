#pragma once

// The hero: the one fighter the player controls. His timing lives in his clips (CharacterClips.cpp), his choice of
// move from the key buffer and the hand-over between moves in CharacterActions.cpp.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/TextureAtlas.hpp"
#include "objects/characters/Zoderiv.hpp"

namespace brodek {

class Character : public Zoderiv {
 public:
  Character(Services& services, FightState& fight);

  std::string keyBuffer = "0";  // the buffered input code
  bool keyPressedUp = false;    // up as stored at the last buffer write
  bool keyPressedDown = false;  // down held
  bool moveStun = false;        // move lock: no walking, no guard change
  double moneyThrowNum = 0;
  double crouchKickTime = 0;  // ms
  double crouchKickAddedSpeed = 0;
  double crouchKickStartX = 0;
  bool firstKick = true;
  bool firstUppercut = true;
  std::string skinName;      // the worn costume, first letter in lower case
  std::string subAtlasName;  // the costume whose art is built: skinName, or "skinTransform"
  static constexpr std::string_view kTransformArt = "skinTransform";
  bool transformed() const { return subAtlasName == kTransformArt; }
  bool wearsTransformSkin() const { return skinName == kTransformArt; }

  // The legs overlay of an animation, or null when it has none.
  engine::Clip* characterArtLegs(ZoderivAnimation animation) const {
    return legs_[static_cast<std::size_t>(animation)];
  }
  engine::Clip* characterArtMoney = nullptr;
  int currentFrame() const;  // of the current clip, 0 without one

  void initiateInGame();
  void createOrChangeCharacterArts();

  // Actions.
  void calculateAction();
  void setSlapAnimation();
  void jumpSoryuken();
  void moneyThrow();

  // Zoderiv.
  void changecharacterAnim(ZoderivAnimation animation, bool legsAnim = false) override;
  void checkNextAction(bool recovery) override;
  bool canMirror() const override;
  void recoveryStatus() override;
  void jump() override;
  void launch(AirState state) override;
  void pauseChar() override;
  void unPauseChar() override;

 protected:
  bool silentAttack() const override {
    return currentAnimation == ZoderivAnimation::DobleO || currentAnimation == ZoderivAnimation::JumpDobleO;
  }

 private:
  // Builds or refills one clip from the costume's sheet; `frames` are sheet indices (copies repeat one).
  engine::Clip* changeOrCreateArt(ZoderivAnimation animation, bool legs, std::string_view suffix, double fps,
                                  const std::vector<int>& frames);
  std::vector<const engine::Texture*> sheet(std::string_view suffix) const;
  const engine::TextureAtlas& costumeAtlas() const;
  // Sets the listed frames' durations; a frame past the clip's end is left alone.
  static void durations(engine::Clip* clip, std::initializer_list<std::pair<int, double>> list);
  void buildClips();
  void decorateClips();
  void decorateMoves();
  void decorateSupers();
  void decorateReactions();
  bool trySoryukenCombo(double minX, double maxX);
  void slideCheck();
  void transformNow();
  void burstArc();
  void onClock(engine::Clip* clip, bool on);
  bool mastery(int id) const;
  bool paused() const;
  double now() const;

  std::array<engine::Clip*, kAnimationCount> legs_{};
  bool built_ = false;
  bool currentLegsAnim_ = false;
  ZoderivAnimation currentLegsAnimation_ = ZoderivAnimation::Stand;
};

}  // namespace brodek
