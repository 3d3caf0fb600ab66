#pragma once

// What the player has earned, one reward at a time from the queue that runs and achievements fill: a window grows
// from the entry's point, shows the title, the card and OK; OK shrinks it away and the next entry opens. After the
// last one the run's points are cleared.

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "objects/widgets/Boton.hpp"
#include "objects/widgets/LogroBox.hpp"

namespace brodek {

class RewardPopUp : public engine::Container {
 public:
  explicit RewardPopUp(Services& services);

  bool activo = true;
  double originWindowX = 0, originWindowY = 0;
  bool despliegueVertical = true;
  static constexpr float anchoScreen = 384;
  static constexpr float altoScreen = 224;
  engine::DisplayObject* windowBackground = nullptr;
  engine::Image* windowArt = nullptr;
  LogroBox* rewardArt = nullptr;
  Boton* botonOk = nullptr;
  engine::TextField* textoTitulo = nullptr;

  bool ended() const { return ended_; }
  float windowWidth() const { return w_; }
  float windowHeight() const { return h_; }

 private:
  void buildEntry();
  void onFrame();
  void onTouch(engine::Event& e);
  void nextPopUp();
  void sizeWindow();

  Services& s_;
  float w_ = 0, h_ = 0, wx_ = 0, wy_ = 0;
  bool ended_ = false;
};

}  // namespace brodek
