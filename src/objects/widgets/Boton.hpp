#pragma once

// The menus' one button: a background of five sizes, a label in the big bitmap font, a highlight that flashes on a
// touch, a grey layer for the inactive look and, by kind, a price with the coin, a play icon, an info badge or an
// on/off value. It takes no touches of its own accord: the owning screen tests touches and calls it.

#include <string>
#include <string_view>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"

namespace brodek {

class Boton : public engine::Container {
 public:
  // size: "XS", "S", "M", "Select" or "L"; kind: "center", "right", "compra", "publi", "logro", "toggler" or plain.
  Boton(Services& services, std::string size, std::string text, std::string kind);

  engine::TextField* textoBoton = nullptr;  // exists once the button is on the stage
  engine::TextField* textoToggle = nullptr;
  float anchura = 0;
  float altura = 0;
  float maxAlpha = 1;
  float textoBotonOriginalX = 0;

  void activar();
  void setInactive();
  void setActive();
  bool inactive() const { return inactive_ && inactive_->visible; }
  void toggle(bool on);
  void desplazarIzq();
  void desplazarDer();
  void comprobarCompraValida();

  // Draws the label a little smaller when it is wider than `room` (menu::fitToRoom), so that it keeps clear of what
  // the picture draws beside it.
  void fitLabel(float room);
  // What a Select button leaves for its label between its arrows (15 units in from either edge, 8 wide), five units
  // clear of each and of the letters' outline.
  static constexpr float selectRoom = 207 - 2 * 15 - 2 * 5 - 2;

  // A Select button's release: true when it lands right of the centre (the next value), sliding the label in.
  bool selectStep(const engine::Touch& touch);

  float highlightAlpha() const { return highlight_ ? highlight_->alpha() : 0; }
  engine::DisplayObject* icon() const { return icon_; }
  const std::string& size() const { return size_; }
  const std::string& kind() const { return kind_; }

  static engine::Point sizeOf(std::string_view size);

 private:
  void build();
  void onFrame();

  Services& s_;
  std::string size_, text_, kind_;
  bool built_ = false;
  engine::DisplayObject* highlight_ = nullptr;
  engine::DisplayObject* inactive_ = nullptr;
  engine::DisplayObject* icon_ = nullptr;
};

// A touch of this update that began on the object, in the phase; none otherwise. Touches belong to where they began.
const engine::Touch* touchOn(const engine::Event& event, const engine::DisplayObject* obj, engine::TouchPhase phase);

}  // namespace brodek
