/*
 * Assembles a button from stacked layers once it is on the stage, then animates its flash and its
 * label every frame. Layers are drawn in the order they are added, so build's sequence decides
 * what covers what: face, label, highlight, the kind's extras and last the grey layer. The owner's
 * calls only set an alpha, a visibility or an offset, and onFrame eases the flash and the shifted
 * label back to rest. Before build has run, those calls find null pointers and are dropped, not
 * remembered.
 */
#include "objects/widgets/Boton.hpp"

#include <charconv>

#include "objects/widgets/MenuArt.hpp"

namespace brodek {

using engine::HAlign;
using engine::VAlign;

// A null, hidden or untouchable object gives no touch, so callers can pass an optional button
// without checking it first.
const engine::Touch* touchOn(const engine::Event& event, const engine::DisplayObject* obj, engine::TouchPhase phase) {
  if (!obj || !obj->visible || !obj->touchable) return nullptr;
  return event.touch(*obj, phase);
}

// An unknown name falls through to the "L" measures.
engine::Point Boton::sizeOf(std::string_view size) {
  if (size == "XS") return {129, 31};
  if (size == "S") return {139, 40};
  if (size == "M") return {145, 40};
  if (size == "Select") return {207, 40};
  return {269, 40};  // "L"
}

Boton::Boton(Services& services, std::string size, std::string text, std::string kind)
    : s_(services), size_(std::move(size)), text_(std::move(text)), kind_(std::move(kind)) {
  menu::buildOnStage(
      *this, [this] { build(); },
      [this] {
        textoBoton = textoToggle = nullptr;
        highlight_ = inactive_ = icon_ = nullptr;
      });
}

void Boton::build() {
  // Must run once: the centred kinds move the button's own x and y below, and a second pass would
  // move them again.
  if (built_) return;
  built_ = true;
  auto& background = menu::addPicture(*this, s_, "boton" + size_);
  const engine::Point dims = sizeOf(size_);
  anchura = dims.x;
  altura = dims.y;
  if (background.texture()) {
    background.setWidth(anchura);
    background.setHeight(altura);
  }
  // The whole face takes touches, whatever the picture's transparent margins.
  menu::addHitArea(*this, 0, 0, anchura, altura);

  const bool logro = kind_ == "logro";
  if (logro) {
    // The badge sits under the highlight and the "i" above it.
    icon_ = &menu::addPicture(*this, s_, "ico_logro", -39 + anchura / 2, -24);
  } else {
    textoBoton = &menu::addText(*this, s_, anchura, altura, text_, menu::bitmapFormat(), -2, -1);
    if (size_ == "Select") {
      // The selector's picture carries an arrow at each end, 15 units in from either edge: the value is centred in
      // the room between them, two units clear of each, so that the longest ("AGGRESSIVE ATTITUDE") stays on one
      // line.
      textoBoton->setBoxSize(anchura - 34, altura);
      textoBoton->x = 17;
    }
  }
  auto& on = menu::addPicture(*this, s_, "botonOn");
  if (on.texture()) on.setWidth(anchura), on.setHeight(altura);
  on.setAlpha(0);
  on.touchable = false;
  highlight_ = &on;

  if (logro) {
    const float w = icon_->width() > 0 ? icon_->width() : 24;
    const float h = icon_->height() > 0 ? icon_->height() : 24;
    // This kind skipped the label above, so the "i" becomes textoBoton; every kind therefore has
    // one by the time its x is read at the end.
    textoBoton = &menu::addText(*this, s_, w, h, "i", menu::pressStart(7, 0x863D25, HAlign::Center, VAlign::Center),
                                icon_->x, icon_->y);
  } else if (kind_ == "center" || kind_ == "publi") {
    // Takes the position the owner gave as the centre: an "L" button set at x = 240 moves to
    // 105.5. The owner has to place it before it joins the stage.
    x -= anchura / 2;
    y -= altura / 2;
    if (kind_ == "publi") {
      icon_ = &menu::addPicture(*this, s_, "ico_play", 8, 4);
      auto f = textoBoton->format();
      f.hAlign = HAlign::Left;
      textoBoton->setFormat(f);
      textoBoton->x = 44;
    }
  } else if (kind_ == "right") {
    auto f = textoBoton->format();
    f.hAlign = HAlign::Right;
    textoBoton->setFormat(f);
    textoBoton->x = -22;
  } else if (kind_ == "compra") {
    // The coin and the price meet around the middle. On an "S" button the coin starts at 10 + 69.5
    // = 79.5 and the price's box ends at 5 + 69.5 = 74.5, whatever the number's length.
    icon_ = &menu::addPicture(*this, s_, "ico_small_dedezuded", 10 + anchura / 2, 0);
    icon_->touchable = false;
    auto f = textoBoton->format();
    f.hAlign = HAlign::Right;
    textoBoton->setFormat(f);
    textoBoton->x = 5 - anchura / 2;
  } else if (kind_ == "toggler") {
    auto f = textoBoton->format();
    f.hAlign = HAlign::Left;
    textoBoton->setFormat(f);
    textoBoton->x = 20;
    // Stays blank until the owner calls toggle.
    textoToggle = &menu::addText(*this, s_, anchura, altura, "", menu::bitmapFormat(0xFFFF88, HAlign::Right), -20, 0);
  }
  if (icon_) icon_->touchable = false;
  // The info badge reaches above the button's face, and it is what a player taps: it takes touches too.
  if (logro) menu::addHitArea(*this, icon_->x, icon_->y, textoBoton->boxWidth(), textoBoton->boxHeight());

  auto& off = menu::addPicture(*this, s_, "botonOff");
  if (off.texture()) off.setWidth(anchura), off.setHeight(altura);
  off.visible = false;
  off.touchable = false;
  inactive_ = &off;
  // Read after the kind's shifts, since this is the resting place the label slides back to.
  textoBotonOriginalX = textoBoton->x;
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
}

void Boton::onFrame() {
  // A quarter of the distance each frame: 25, 18.75, 14.06. Other sizes are not eased, so a shift
  // given to them would stay.
  if (size_ == "Select" && textoBoton) textoBoton->x -= (textoBoton->x - textoBotonOriginalX) / 4;
  if (!highlight_) return;
  // Fades in tenths of maxAlpha and cuts the last faint remainder to zero; an inactive button
  // loses its flash at once.
  if (highlight_->alpha() > 0.1f && !inactive_->visible) {
    highlight_->setAlpha(highlight_->alpha() - maxAlpha / 10);
  } else {
    highlight_->setAlpha(0);
  }
}

void Boton::fitLabel(float room) {
  if (textoBoton) menu::fitToRoom(*textoBoton, s_, room);
}

void Boton::activar() {
  if (highlight_) highlight_->setAlpha(maxAlpha);
}
// Changes the look alone. The face still takes touches, so the owner has to ask inactive() before
// acting on one.
void Boton::setInactive() {
  if (inactive_) inactive_->visible = true;
}
void Boton::setActive() {
  if (inactive_) inactive_->visible = false;
}

void Boton::toggle(bool on) {
  if (textoToggle) textoToggle->setText(on ? s_.textos().ON : s_.textos().OFF);
}

// Measured from the resting place, not from the present x, so quick repeated taps do not push the
// label further away.
void Boton::desplazarIzq() {
  if (textoBoton) textoBoton->x = textoBotonOriginalX - 25;
}
void Boton::desplazarDer() {
  if (textoBoton) textoBoton->x = textoBotonOriginalX + 25;
}

bool Boton::selectStep(const engine::Touch& touch) {
  // The button's own space is the menu's, moved: its centre is anchura / 2.
  const bool right = touch.location(*this).x > anchura / 2;
  // A touch exactly on the centre, 103.5 on a "Select" button, counts as left.
  if (right) {
    desplazarDer();
  } else {
    desplazarIzq();
  }
  return right;
}

// Dims a price above the player's dedezuded but does not block the purchase. With 200 in hand,
// "250" is dimmed and "200" is not. The whole label must parse as a number: a word, a trailing
// sign or a value too large for long long keeps the full look.
void Boton::comprobarCompraValida() {
  if (!textoBoton) return;
  const std::string& t = textoBoton->text();
  long long price = 0;
  auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), price);
  const bool number = err == std::errc() && end == t.data() + t.size() && !t.empty();
  const bool dear = number && price > s_.config.dedezuded;
  textoBoton->setAlpha(dear ? 0.5f : 1);
  if (icon_) icon_->setAlpha(dear ? 0.7f : 1);
}

}  // namespace brodek
