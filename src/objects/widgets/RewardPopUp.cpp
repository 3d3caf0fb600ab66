/*
 * Plays the reward queue as a chain of growing and shrinking windows. activo is the direction:
 * while it is true onFrame grows the window and then reveals its contents, and releasing OK only
 * clears it, which makes onFrame shrink and fade the window until nextPopUp tears it down. The
 * entry on show stays at the front of the queue until then, so buildEntry reads the front each
 * time.
 */
#include "objects/widgets/RewardPopUp.hpp"

#include <cmath>

#include "objects/widgets/MenuArt.hpp"

namespace brodek {

RewardPopUp::RewardPopUp(Services& services) : s_(services) {
  menu::buildOnStage(*this, [this] {
    addEventListener(
        engine::events::Touch, [this](engine::Event& e) { onTouch(e); }, life());
    if (s_.config.popUpList.empty()) {
      ended_ = true;
      // Leaving the parent may release the last other reference, so this one keeps the object
      // alive to the end of the handler.
      auto keep = shared_from_this();
      removeEventListeners();
      removeFromParent();
      return;
    }
    buildEntry();
    addEventListener(
        engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
  });
}

void RewardPopUp::buildEntry() {
  const RewardPopUpEntry& entry = s_.config.popUpList.front();
  originWindowX = entry.x;
  originWindowY = entry.y;
  despliegueVertical = entry.despliegueVertical;
  auto& dim = menu::addPicture(*this, s_, "bg_trama");
  if (dim.texture()) dim.setWidth(anchoScreen), dim.setHeight(altoScreen);
  dim.setAlpha(0);
  windowBackground = &dim;
  // The pop-up is modal: nothing under it takes a touch while it shows.
  menu::addHitArea(*this, 0, 0, anchoScreen, altoScreen);
  windowArt = &menu::addPicture(*this, s_, "info_window");
  w_ = 0;
  wx_ = static_cast<float>(entry.x);
  h_ = despliegueVertical ? 0 : altoScreen;
  wy_ = despliegueVertical ? static_cast<float>(entry.y) : 0;
  sizeWindow();
  rewardArt = &add<LogroBox>(s_, entry.reward, "0");
  // The card draws itself when it joins the stage, so its width is known only after add. A width
  // of 300 gives x = 50.
  rewardArt->setPosition(std::round(8 + 192 - rewardArt->width() / 2), 40);
  rewardArt->visible = false;
  auto ok = std::make_shared<Boton>(s_, "S", "OK", "center");
  ok->setName("botonOk");
  ok->setPosition(192, 173);
  botonOk = addChild(ok);
  botonOk->visible = false;
  textoTitulo = &menu::addText(*this, s_, anchoScreen, 80, entry.textoTitulo, menu::bitmapFormat(0xFFFF88), 0, -5);
  textoTitulo->visible = false;
}

void RewardPopUp::sizeWindow() {
  if (!windowArt) return;
  windowArt->setPosition(wx_, wy_);
  if (!windowArt->texture()) return;
  windowArt->scaleX = w_ / windowArt->texture()->width();
  windowArt->scaleY = h_ / windowArt->texture()->height();
}

void RewardPopUp::onFrame() {
  if (ended_ || !windowBackground) return;
  if (activo) {
    if (windowBackground->alpha() < 1) windowBackground->setAlpha(windowBackground->alpha() + 0.2f);
    if (w_ < anchoScreen) {
      // Rounding up makes the width arrive (0, 128, 214, 271 and so on to 384); unrounded steps of
      // a third would only creep closer, and the contents below wait for the full width.
      w_ = std::ceil(w_ + (anchoScreen - w_) / 3);
      wx_ += (0 - wx_) / 3;
    } else {
      botonOk->visible = rewardArt->visible = textoTitulo->visible = true;
    }
    if (despliegueVertical && h_ < altoScreen) {
      h_ = std::ceil(h_ + (altoScreen - h_) / 3);
      wy_ += (0 - wy_) / 3;
    }
    sizeWindow();
    return;
  }
  botonOk->visible = rewardArt->visible = textoTitulo->visible = false;
  w_ = std::floor(w_ - w_ / 4);
  wx_ += (static_cast<float>(originWindowX) - wx_) / 3;
  if (despliegueVertical && h_ > 0) {
    h_ = std::floor(h_ - h_ / 4);
    wy_ += (static_cast<float>(originWindowY) - wy_) / 3;
  }
  sizeWindow();
  // The backdrop's fade, not the window's size, decides when closing ends; the window art fades
  // faster so that it is gone first.
  if (windowBackground->alpha() > 0) {
    windowBackground->setAlpha(windowBackground->alpha() - 0.2f);
    windowArt->setAlpha(windowArt->alpha() - 0.25f);
  } else {
    nextPopUp();
  }
}

void RewardPopUp::onTouch(engine::Event& e) {
  if (!activo || !botonOk) return;  // a closing window takes no touches
  if (touchOn(e, botonOk, engine::TouchPhase::Began)) botonOk->activar();
  if (touchOn(e, botonOk, engine::TouchPhase::Ended)) activo = false;
}

void RewardPopUp::nextPopUp() {
  removeChildren();
  windowBackground = nullptr;
  windowArt = nullptr;
  rewardArt = nullptr;
  botonOk = nullptr;
  textoTitulo = nullptr;
  auto& queue = s_.config.popUpList;
  if (!queue.empty()) queue.pop_front();
  if (!queue.empty()) {
    // The close left this false, and the next window would shrink at once without it.
    activo = true;
    s_.audio.playEffect("plumSound");
    buildEntry();
    return;
  }
  // An earnings card may still work out its sum from the run's points, so they are cleared only
  // once the queue is empty.
  s_.config.totalPoints = 0;
  ended_ = true;
}

}  // namespace brodek
