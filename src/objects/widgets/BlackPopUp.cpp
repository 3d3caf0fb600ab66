/*
 * Animates a modal frame and a draggable list by easing a little each frame instead of running
 * timed tweens. In the frame, the flag activo is the one switch: while it is set onFrame opens the
 * window, and once the back button or the owner clears it, the same handler shrinks and fades the
 * window, then removes it. The list keeps its motion in slideSpeed and slide, which the touch
 * handler sets and the frame handler spends.
 */
#include "objects/widgets/BlackPopUp.hpp"

#include <algorithm>
#include <cmath>

#include "objects/widgets/Boton.hpp"
#include "objects/widgets/MenuArt.hpp"

namespace brodek {

// Nothing is built here. The second callback nulls the child pointers, which also lets build pass
// its guard again.
BlackPopUp::BlackPopUp(Services& services, float originX, float originY, bool vertical)
    : s_(services), originX_(originX), originY_(originY), vertical_(vertical) {
  menu::buildOnStage(
      *this, [this] { build(); },
      [this] {
        windowBackground = backButton = modalArea_ = nullptr;
        windowArt = nullptr;
      });
}

void BlackPopUp::build() {
  if (windowBackground) return;
  auto& trama = menu::addPicture(*this, s_, "bg_trama");
  trama.setName("windowBackground");
  if (trama.texture()) trama.setWidth(GameConfig::gameWidth), trama.setHeight(GameConfig::gameHeight);
  trama.setAlpha(0);
  windowBackground = &trama;
  // The frame is modal: touches that land beside the content stop here.
  modalArea_ = &menu::addHitArea(*this, 0, 0, GameConfig::gameWidth, GameConfig::gameHeight);
  modalArea_->setName("windowBackground");
  windowArt = &add<engine::Container>();
  windowArt->setName("windowArt");
  // Starts flat at the origin point; onFrame widens it while bringing x to 0, so the window seems
  // to grow out of that point.
  windowArt->scaleX = 0;
  windowArt->x = originX_;
  if (vertical_) {
    windowArt->scaleY = 0;
    windowArt->y = originY_;
  }
  auto& back = menu::addBackButton(*this, s_);
  backButton = &back;
  addEventListener(
      engine::events::Touch,
      [this](engine::Event& e) {
        if (!activo || !backButton) return;  // a closing frame takes no touches
        if (!e.touch(*backButton, engine::TouchPhase::Ended)) return;
        s_.audio.playEffect("plumSound");
        // Only starts the closing; onFrame plays it out and removes the frame.
        activo = false;
      },
      life());
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
}

void BlackPopUp::onFrame() {
  if (!windowBackground) return;
  engine::Container& art = *windowArt;
  if (activo) {
    if (windowBackground->alpha() < 1) {
      windowBackground->setAlpha(windowBackground->alpha() + 0.2f);
      art.setAlpha(art.alpha() + 0.2f);
    }
    if (art.scaleX < 1) {
      // A third of what is left each frame: 0, 0.33, 0.56, 0.70. The position eases at the same
      // rate, so size and place arrive together.
      art.scaleX += (1 - art.scaleX) / 3;
      art.x += (0 - art.x) / 3;
    }
    if (vertical_ && art.scaleY < 1) {
      art.scaleY += (1 - art.scaleY) / 3;
      art.y += (0 - art.y) / 3;
    }
    return;
  }
  if (art.scaleX >= 0) {
    art.scaleX -= art.scaleX / 4;
    art.x += (originX_ - art.x) / 3;
  }
  if (vertical_ && art.scaleY > 0) {
    art.scaleY -= art.scaleY / 4;
    art.y += (originY_ - art.y) / 3;
  }
  if (windowBackground->alpha() > 0) {
    windowBackground->setAlpha(windowBackground->alpha() - 0.2f);
    art.setAlpha(art.alpha() - 0.25f);
  } else {
    // The return matters: removePopUp has dropped the children and nulled windowArt, which the
    // loop below would still use through art.
    removePopUp();
    return;
  }
  // The owner's content fades with the window, named or not; the frame's own layers keep their looks.
  for (const auto& child : children()) {
    const engine::DisplayObject* layer = child.get();
    if (layer != windowBackground && layer != modalArea_ && layer != windowArt && layer != backButton)
      child->setAlpha(art.alpha());
  }
}

// The object must be owned by a shared_ptr, or shared_from_this throws. Leaving the parent comes
// last, when listeners and child pointers are already gone.
void BlackPopUp::removePopUp() {
  auto keep = shared_from_this();  // the frame's own step may be what removes it
  removeEventListeners();
  removeChildren();
  windowBackground = backButton = modalArea_ = nullptr;
  windowArt = nullptr;
  removeFromParent();
}

Scroller::Scroller(float width, float height) : w_(width), h_(height) {
  menu::buildOnStage(
      *this, [this] { build(); }, [this] { area_ = nullptr; });
}

void Scroller::build() {
  if (area_) return;
  // Index 0 puts the area beneath whatever the owner has already added, so it catches drags
  // between the items without covering them.
  area_ = addChildAt(std::make_shared<engine::Quad>(w_, h_, 0x000000), 0);
  area_->setAlpha(0);
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
  addEventListener(
      engine::events::Touch, [this](engine::Event& e) { onTouch(e); }, life());
}

// Compares only the present height with the starting one, so a finger that wanders off and comes
// back within ten units counts as a tap again.
bool Scroller::isTap(const engine::Touch& t) const { return std::abs(t.global.y - mouseYIni) < 10; }

void Scroller::onTouch(engine::Event& event) {
  const engine::Touch* t = event.touch(*this);
  if (!t) return;
  switch (t->phase) {
    case engine::TouchPhase::Began: {
      const engine::Rect all = localBounds();
      // Stretched at each new touch, since the content may have grown since the last one.
      area_->setSize(w_, std::max(h_, all.bottom()));
      mouseXIni = t->global.x;
      mouseYIni = t->global.y;
      break;
    }
    case engine::TouchPhase::Moved:
      slideSpeed = t->global.y - t->previous.y;
      break;
    case engine::TouchPhase::Ended:
      slide = true;
      break;
    case engine::TouchPhase::Cancelled:  // cut off: the list lets go where it is, without a fling
      slide = true;
      slideSpeed = 0;
      break;
    default:
      break;
  }
  // The list follows at half the finger's pace: 30 units of drag move it 15. Clearing slide keeps
  // onFrame from adding the same movement a second time.
  if (t->phase == engine::TouchPhase::Moved && !isTap(*t)) {
    y += (t->global.y - t->previous.y) / 2;
    slide = false;
  }
}

void Scroller::onFrame() {
  // Losing a eleventh of the speed each frame makes a fling travel about ten times its last step:
  // a final move of 12 glides some 120 units, unless a spring stops it.
  slideSpeed /= 1.1f;
  if (slide) y += slideSpeed;
  const float height = std::max(h_, localBounds().bottom());
  // The springs also run during a drag, so pulling past an end meets resistance. With a height of
  // 500 the lower limit is 224 - 500 = -276, and y = -300 goes back by 8 in the first frame.
  if (y >= 1) y -= y / 3;
  if (y <= 224 - height) y -= (y - (224 - height)) / 3;
}

}  // namespace brodek
