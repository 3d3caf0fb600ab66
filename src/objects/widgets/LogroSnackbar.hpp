#pragma once

// The one place where achievements are granted and announced. A grant records the key with the next unlock number,
// pays the row's money, queues the menu's reward pop-up and a banner notice, then runs the three meta rules (the
// king, the collections, the transformation), which may grant further achievements depth first. The banner slides up
// from below the view, holds 2.5 seconds and slides away, one queued achievement after another.

#include <deque>
#include <string>
#include <string_view>

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Clock.hpp"
#include "engine/Container.hpp"
#include "engine/TextField.hpp"
#include "objects/fight/FightLinks.hpp"

namespace brodek {

class LogroSnackbar : public engine::Container, public AchievementEngine {
 public:
  // Without services the notice stays idle until `attach`; the root may make it before the game's services reach it.
  explicit LogroSnackbar(Services* services = nullptr);
  void attach(Services& services);
  bool attached() const { return s_ != nullptr; }

  void achieveLogro(std::string_view logroId) override;
  void desaparecerLogro();

  std::string logroEstadoBox = "inactivo";
  std::deque<std::string> logrosToShow;
  engine::CallId timerDesaparecer = 0;
  engine::Clip* logroBox = nullptr;
  engine::TextField* logroText = nullptr;
  engine::TextField* logroName = nullptr;
  float offset() const { return offset_; }

  static constexpr float hiddenOffset = 80;

 private:
  void build();
  void onFrame();
  void place();
  void grant(std::string_view logroId, GameConfig& c, Textos& t);

  Services* s_ = nullptr;
  engine::Container* body_ = nullptr;
  float offset_ = hiddenOffset;
  bool showing_ = false;
};

}  // namespace brodek
