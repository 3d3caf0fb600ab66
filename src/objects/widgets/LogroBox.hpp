#pragma once

// One achievement as a card, or the run's earnings. Layout "0" is the reward pop-up's card, "1" an unlocked row of
// the list, "unchecked" a locked row (its art and reward line dimmed), "info" the how-to-unlock card; the key
// "Dedezuded" always draws the earnings card.

#include <string>

#include "core/Services.hpp"
#include "engine/Container.hpp"

namespace brodek {

class LogroBox : public engine::Container {
 public:
  LogroBox(Services& services, std::string logro, std::string tipo);

  const std::string& logro() const { return logro_; }
  const std::string& tipo() const { return tipo_; }

  static constexpr float panelWidth = 300;
  static constexpr float panelHeight = 52;
  // The list panel's tab for the reward's label ends 108 units in; the reward itself starts three units after it.
  static constexpr float tabRight = 108;
  static constexpr float rewardX = tabRight + 3;

 private:
  void build();
  void buildEarnings();
  void buildPopUpCard();
  void buildRow(bool locked);

  Services& s_;
  std::string logro_, tipo_;
  bool built_ = false;
};

}  // namespace brodek
