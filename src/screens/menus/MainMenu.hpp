#pragma once

// The screen that holds every menu. At the first start it plays the title sequence (the hero's four parts bounce
// under two strokes of lightning, fall into a white-out and the title is revealed); it keeps the drifting explosion
// backdrop, the title art, the logo and the bar, hosts the reward pop-up that shows what a run earned, and switches
// its sub-screens on request. Everything inside is laid out in a 384 by 224 view drawn at scale 2.

#include <memory>
#include <string_view>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "objects/widgets/RewardPopUp.hpp"

namespace brodek {

class HorizontalMenu;

class MainMenu : public engine::Container {
 public:
  explicit MainMenu(Services& services);

  void cambiarMenuA(std::string_view target);
  void limpiarMenus();

  engine::Quad* power = nullptr;  // the full-screen flash layer
  RewardPopUp* rewardPopUp = nullptr;
  HorizontalMenu* bar() const { return bar_; }
  engine::DisplayObject* subScreen() const { return sub_; }
  bool revealed() const { return counter_ >= 200; }
  engine::DisplayObject* titleArt() const { return title_; }

 private:
  void build();
  void onFrame();
  void counterAction();
  void reveal();
  void showBodyFrame(int frame);

  Services& s_;
  engine::Quad* lightning_ = nullptr;
  engine::Image* parts_[4] = {nullptr, nullptr, nullptr, nullptr};  // body, head, left arm, right arm
  engine::Image* exploBg_ = nullptr;
  engine::Image* exploScreen_ = nullptr;
  engine::Image* title_ = nullptr;
  engine::Image* logo_ = nullptr;
  std::shared_ptr<HorizontalMenu> barMade_;
  HorizontalMenu* bar_ = nullptr;
  engine::DisplayObject* sub_ = nullptr;
  int counter_ = 0;
  float speed_ = 0;
  float sway_ = 0;
};

}  // namespace brodek
