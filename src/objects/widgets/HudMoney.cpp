#include "objects/widgets/HudMoney.hpp"

#include "objects/widgets/MenuArt.hpp"

namespace brodek {

HudMoney::HudMoney(Services& services) : s_(services) {
  menu::buildOnStage(
      *this,
      [this] {
        if (textoHudMoney) return;
        x = homeX;
        menu::addPicture(*this, s_, "money_hud");
        // No handler of its own, but the counter still catches a touch, so a press on it reaches nothing beneath.
        menu::addHitArea(*this, 0, 0, 75, 16);
        textoHudMoney = &menu::addText(*this, s_, 75, 16, "",
                                       menu::pressStart(7, 0xFDF8EA, engine::HAlign::Right, engine::VAlign::Center));
        update();
      },
      [this] { textoHudMoney = nullptr; });
}

void HudMoney::update() {
  if (textoHudMoney) textoHudMoney->setText(std::to_string(s_.config.dedezuded));
}

}  // namespace brodek
