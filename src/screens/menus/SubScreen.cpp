#include "screens/menus/SubScreen.hpp"

#include "objects/widgets/MenuArt.hpp"

namespace brodek {

SubScreen::SubScreen(Services& services, MainMenu& menu) : s_(services), menu_(menu) {
  addEventListener(
      engine::events::AddedToStage,
      [this](engine::Event&) {
        if (built_) return;
        built_ = true;
        addEventListener(
            engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
        createMenuArt();
        addEventListener(
            engine::events::Touch, [this](engine::Event& e) { isPressed(e); }, life());
      },
      life());
  addEventListener(
      engine::events::RemovedFromStage,
      [this](engine::Event&) {
        removeEventListeners();
        removeChildren();
      },
      life());
}

engine::DisplayObject& SubScreen::addBackButton() {
  auto& back = menu::addPicture(*this, s_, "back_button", 357, 0);
  back.setName("backButton");
  if (back.texture()) return back;
  back.setName({});
  auto& area = menu::addHitArea(*this, 357, 0, 27, 27);
  area.setName("backButton");
  return area;
}

}  // namespace brodek
