/*
 * Plays the opening animation, then shows the title, the menu bar and at most one sub-screen.
 * onFrame drives it: while parts_[2] exists it bounces the figure and advances counter_, which
 * counterAction turns into effects, and at 100 reveal swaps the figure for the title art.
 * cambiarMenuA may be called before or after that moment, so it tests the pointers that reveal
 * fills in. The bar is made in build but joins the display only in reveal.
 */
#include "screens/menus/MainMenu.hpp"

#include <cmath>

#include "core/ScreenChange.hpp"
#include "objects/widgets/MenuArt.hpp"
#include "screens/menus/DifficultyMenu.hpp"
#include "screens/menus/HallOfFame.hpp"
#include "screens/menus/HorizontalMenu.hpp"
#include "screens/menus/LogrosMenu.hpp"
#include "screens/menus/MaestriaMenu.hpp"
#include "screens/menus/OptionsMenu.hpp"
#include "screens/menus/PlayMenu.hpp"
#include "screens/menus/TrainingMenu.hpp"

namespace brodek {

namespace {
constexpr const char* kParts[4] = {"cuerpo", "cabeza", "brazoL", "brazoR"};
}

MainMenu::MainMenu(Services& services) : s_(services) {
  setName("mainMenu");
  menu::buildOnStage(
      *this, [this] { build(); },
      [this] {
        power = nullptr;
        rewardPopUp = nullptr;
        bar_ = nullptr;
        sub_ = nullptr;
      });
}

void MainMenu::build() {
  // power doubles as the sign that the screen is built; the second callback clears it so that a
  // later call can build anew.
  if (power) return;
  // Children are laid out in half stage units, which is why MaestriaMenu doubles its hexagon
  // centres before comparing them with touches.
  setScale(2);
  add<engine::Quad>(400, 600, 0x090909).touchable = false;
  lightning_ = &add<engine::Quad>(400, 600, 0xFFFFFF);
  lightning_->setAlpha(0);
  lightning_->touchable = false;
  for (int i = 0; i < 4; ++i) {
    parts_[i] = &menu::addPicture(*this, s_, kParts[i]);
    parts_[i]->touchable = false;
  }
  power = &add<engine::Quad>(400, 600, 0xF8E2AD);
  power->blendMode = engine::BlendMode::Add;
  power->touchable = false;
  power->setAlpha(0);
  barMade_ = std::make_shared<HorizontalMenu>(s_, *this);
  barMade_->x = 384;
  if (s_.config.saltarIntro) counter_ = 100;
  s_.audio.setMusic("Menu");
  if (!s_.config.saltarIntro) s_.audio.setMusicVolumeTo(0);
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
}

void MainMenu::showBodyFrame(int frame) {
  for (int i = 0; i < 4; ++i) {
    if (!parts_[i]) continue;
    auto frames = s_.assets.getAtlas().textures(kParts[i]);
    if (static_cast<int>(frames.size()) > frame) parts_[i]->setTexture(frames[static_cast<std::size_t>(frame)]);
  }
}

// Cases that raise counter_ step on by themselves each frame; at other values, such as 8 or 14, it
// waits for onFrame to count a bounce. The strike at 3 thus shows frame 1 until 7 restores frame
// 0.
void MainMenu::counterAction() {
  switch (counter_) {
    case 3:
    case 10:
      lightning_->setAlpha(1);
      s_.audio.playEffect("thunderSound", 50);
      ++counter_;
      showBodyFrame(1);
      break;
    case 18:
      ++counter_;
      showBodyFrame(1);
      break;
    case 4:
    case 5:
    case 6:
    case 11:
    case 12:
    case 13:
      ++counter_;
      break;
    case 7:
      showBodyFrame(0);
      ++counter_;
      break;
    case 19:
      setChildIndex(lightning_, numChildren() - 1);
      s_.audio.playEffect("preparationSound");
      ++counter_;
      break;
    case 100:
      reveal();
      break;
    default:
      break;
  }
}

void MainMenu::onFrame() {
  if (s_.config.music && s_.audio.volumenActual + 0.001 <= SoundPlayer::musicVolume) {
    s_.audio.setMusicVolumeTo(s_.audio.volumenActual + 0.001);
  }
  if (lightning_->alpha() > 0) lightning_->setAlpha(lightning_->alpha() - 0.2f);
  if (parts_[2]) {
    engine::Image& arm = *parts_[2];
    if (counter_ == 100) {
      // A return to the menus, or the end of the fall: the reveal, with nothing more this frame.
      counterAction();
      return;
    }
    if (counter_ < 18) {
      // The speed grows by 0.4 a frame until the arm passes 10; then it is thrown up at -4, the
      // sway turns round and one bounce is counted.
      speed_ += 0.4f;
      if (arm.y > 10) {
        speed_ = -4;
        ++counter_;
        sway_ = sway_ <= 0 ? 0.4f : -0.4f;
      }
    } else {
      speed_ = 1.5f;
      sway_ = -0.55f;
      // The fade above takes 0.2 a frame, so the flash creeps up by 0.004: 0.204, then 0.208, and
      // so on.
      lightning_->setAlpha(lightning_->alpha() + 0.204f);
      power->setAlpha(power->alpha() + 0.03f);
      if (arm.y > 80) counter_ = 100;
    }
    counterAction();
    // counterAction may just have run reveal, which removes the parts, and arm must not be used
    // after that; hence the second test.
    if (parts_[2]) {
      arm.y += speed_;
      parts_[1]->y = arm.y / 2;
      parts_[0]->y = -10 + arm.y / 1.5f;
      parts_[3]->y = -10 + arm.y / 1.2f;
      parts_[1]->x -= 1.2f * sway_;
      parts_[0]->x -= 1.4f * sway_;
      arm.x -= 2 * sway_;
      parts_[3]->x -= 0.8f * sway_;
    }
  } else {
    power->setAlpha(power->alpha() - 0.02f);
  }
  if (title_ && title_->alpha() >= 1) {
    title_->x -= title_->x / 10;
    title_->y -= title_->y / 10;
    logo_->setAlpha(logo_->alpha() + 0.05f);
    if (title_->y <= 10) {
      // The bar glides in by thirds, from 384 to 256 and on towards 0; beyond -300 it is drawn
      // back the same way, so -330 becomes -320.
      if (bar_->x >= 1) bar_->x -= bar_->x / 3;
      if (bar_->x <= -300) bar_->x -= (bar_->x + 300) / 3;
    } else {
      exploScreen_->y = title_->y - 100;
    }
  }
  if (exploScreen_) {
    const double t = s_.clock().now();
    exploScreen_->y -= 0.7f;
    exploScreen_->x = static_cast<float>(-10 + 10 * std::cos(t / 1000));
    if (exploScreen_->y <= -233) exploScreen_->y = 0;
    exploBg_->y -= 0.4f;
    exploBg_->scaleX = static_cast<float>(1 + 0.05 * std::cos(t / 1000));
    if (exploBg_->y <= -232) exploBg_->y = 0;
  }
}

void MainMenu::reveal() {
  // No case handles 200, so the reveal does not repeat.
  counter_ = 200;
  for (auto*& part : parts_) {
    removeChild(part);
    part = nullptr;
  }
  if (!s_.config.saltarIntro) {
    s_.audio.playEffect("koSound");
    s_.audio.playEffect("vantorZoderivSound");
  }
  s_.config.saltarIntro = true;
  exploBg_ = &menu::addPicture(*this, s_, "explo_bg");
  exploScreen_ = &menu::addPicture(*this, s_, "explo_screen");
  exploScreen_->blendMode = engine::BlendMode::Screen;
  title_ = &menu::addPicture(*this, s_, "brodo_vantor", 70, 50);
  logo_ = &menu::addPicture(*this, s_, "logo");
  logo_->setAlpha(0);
  for (engine::DisplayObject* art :
       std::initializer_list<engine::DisplayObject*>{exploBg_, exploScreen_, title_, logo_}) {
    art->touchable = false;
  }
  // Raised over the new art so that its glow covers the change; the bar and the reward window are
  // added after it and lie above.
  setChildIndex(power, numChildren() - 1);
  bar_ = addChild(barMade_);
  rewardPopUp = addChild(std::make_shared<RewardPopUp>(s_));
  if (rewardPopUp && !rewardPopUp->parent()) rewardPopUp = nullptr;
  // A sub-screen asked for before the reveal stays above the main screen.
  if (sub_) setChildIndex(sub_, numChildren() - 1);
  if (!bar_->visible && title_) title_->setAlpha(0), logo_->setAlpha(0);
}

void MainMenu::limpiarMenus() {
  if (!sub_) return;
  removeChild(sub_);
  sub_ = nullptr;
}

void MainMenu::cambiarMenuA(std::string_view target) {
  if (power) power->setAlpha(0.7f);
  s_.audio.playEffect("plumSound");
  limpiarMenus();
  if (target == "mainMenu") return;
  if (title_) title_->setAlpha(0);
  if (logo_) logo_->setAlpha(0);
  // barMade_ exists before bar_ is set, so a choice made before the reveal still hides the bar,
  // and reveal reads that to hide the title and logo too.
  if (barMade_) barMade_->visible = false;
  std::shared_ptr<engine::DisplayObject> made;
  if (target == "difficultyMenu") {
    made = std::make_shared<DifficultyMenu>(s_, *this);
  } else if (target == "trainingMenu") {
    made = std::make_shared<TrainingMenu>(s_, *this);
  } else if (target == "maestriaMenu") {
    made = std::make_shared<MaestriaMenu>(s_, *this);
  } else if (target == "logrosMenu") {
    made = std::make_shared<LogrosMenu>(s_, *this);
  } else if (target == "optionsMenu") {
    made = std::make_shared<OptionsMenu>(s_, *this);
  } else if (target == "hallOfFame") {
    made = std::make_shared<HallOfFame>(s_, *this);
  } else {
    // playMenu and any name not listed above end here.
    made = std::make_shared<PlayMenu>(s_, *this);
  }
  sub_ = addChild(made);
}

}  // namespace brodek
