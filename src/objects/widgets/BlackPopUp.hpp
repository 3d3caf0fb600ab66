#pragma once

// The modal frame of the menus: a dark patterned layer over the whole view with the owner's content on top and a back
// button in the corner. It fades in, closes on its back button or when the owner clears `activo`, fades out and
// leaves its parent by itself. `Scroller` is the drag area with glide and spring-back that long lists live in.

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"

namespace brodek {

class BlackPopUp : public engine::Container {
 public:
  BlackPopUp(Services& services, float originX, float originY, bool vertical);

  bool activo = true;
  engine::DisplayObject* windowBackground = nullptr;
  engine::Container* windowArt = nullptr;
  engine::DisplayObject* backButton = nullptr;

  void removePopUp();
  float backgroundAlpha() const { return windowBackground ? windowBackground->alpha() : 0; }

 private:
  void build();
  void onFrame();
  Services& s_;
  engine::DisplayObject* modalArea_ = nullptr;
  float originX_, originY_;
  bool vertical_;
};

class Scroller : public engine::Container {
 public:
  Scroller(float width, float height);

  float mouseXIni = 0;
  float mouseYIni = 0;
  float slideSpeed = 0;
  bool slide = true;

  // Whether the touch has stayed within ten stage units of where it began vertically: a tap rather than a drag.
  bool isTap(const engine::Touch& t) const;

 private:
  void build();
  void onTouch(engine::Event& event);
  void onFrame();
  engine::Quad* area_ = nullptr;
  float w_, h_;
  bool dragged_ = false;
};

}  // namespace brodek
