#pragma once

// The balance of Zovozevado at the top of the screens where money is spent; its owner refreshes it after a purchase.

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/TextField.hpp"

namespace brodek {

class HudMoney : public engine::Container {
 public:
  static constexpr float homeX = 196;  // where it places itself at the top of its screen

  explicit HudMoney(Services& services);
  engine::TextField* textoHudMoney = nullptr;
  void update();

 private:
  Services& s_;
};

}  // namespace brodek
