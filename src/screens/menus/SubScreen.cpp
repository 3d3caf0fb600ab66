/*
 * Runs a subclass's createMenuArt once, then hands it frames through onFrame and touches through
 * isPressed.
 */
#include "screens/menus/SubScreen.hpp"

#include "objects/widgets/MenuArt.hpp"

namespace brodek {

SubScreen::SubScreen(Services& services, MainMenu& menu) : s_(services), menu_(menu) {
  menu::buildOnStage(*this, [this] {
    // A second run would double the art and both listeners.
    if (built_) return;
    built_ = true;
    addEventListener(
        engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
    createMenuArt();
    addEventListener(
        engine::events::Touch, [this](engine::Event& e) { isPressed(e); }, life());
  });
}

engine::DisplayObject& SubScreen::addBackButton() { return menu::addBackButton(*this, s_); }

}  // namespace brodek
