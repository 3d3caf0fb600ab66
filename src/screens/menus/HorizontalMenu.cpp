/*
 * Draws the main menu's sliding bar and opens the submenu of the cell tapped. Touches set the
 * slide speed and the slide flag, and the frame handler uses both to let the bar glide on after a
 * drag. The cells serve as touch targets and as highlights that fade out.
 */
#include "screens/menus/HorizontalMenu.hpp"

#include <cmath>

#include "objects/widgets/MenuArt.hpp"
#include "screens/menus/MainMenu.hpp"

namespace brodek {

HorizontalMenu::HorizontalMenu(Services& services, MainMenu& menu) : s_(services), menu_(menu) {
  menu::buildOnStage(
      *this, [this] { build(); },
      [this] {
        // Emptying the cells also lifts the guard at the top of build, so the bar can be built
        // again.
        cells = {};
        recordText = countText = nullptr;
      });
}

void HorizontalMenu::build() {
  if (cells[0]) return;
  menu::addPicture(*this, s_, "menu_horizontal");
  Textos& t = s_.textos();
  const std::string labels[4] = {t.MENU_JUGAR, t.MENU_LOGROS, t.MENU_OPCIONES, t.MENU_HALL_OF_FAME};
  for (int i = 0; i < 4; ++i) {
    menu::addText(*this, s_, 300, 100, labels[i],
                  menu::bitmapFormat(0xFFFF88, engine::HAlign::Left, engine::VAlign::Top), 38 + spacing * i, 158)
        .setName("label" + std::to_string(i));
  }
  GameConfig& c = s_.config;
  const std::string record =
      c.record > 0 ? t.MENU_RECORD + GameConfig::getPuntuacionParseada(c.record) + ".000" : std::string();
  const auto info = menu::pressStart(7.5f, 0xFFEEDD, engine::HAlign::Left, engine::VAlign::Bottom);
  recordText = &menu::addText(*this, s_, 300, 40, record, info, 33, 158);
  countText = &menu::addText(*this, s_, 300, 40,
                             std::to_string(c.unlockedAchievements()) + "/" + std::to_string(c.totalAchievements()),
                             info, 33 + spacing, 158);
  // Added after the labels and numbers, the cells lie over them and are the target that onTouch
  // looks for.
  for (int i = 0; i < 4; ++i) {
    auto& cell = menu::addPicture(*this, s_, "celdamenu", 23 + spacing * i, 148);
    cell.setName("barCell" + std::to_string(i));
    engine::DisplayObject* target = &cell;
    // A cell without art is replaced by a 140 by 60 area, so it can still be tapped.
    if (!cell.texture()) {
      auto& area = menu::addHitArea(*this, 23 + spacing * i, 148, 140, 60);
      area.setName(cell.name());
      cell.setName({});  // the stand-in takes the name, so tools find what takes the touch
      target = &area;
    }
    target->setAlpha(1);
    cells[static_cast<std::size_t>(i)] = target;
  }
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
  addEventListener(
      engine::events::Touch, [this](engine::Event& e) { onTouch(e); }, life());
}

void HorizontalMenu::onFrame() {
  for (auto* cell : cells) {
    if (!cell) continue;
    // A lit cell loses 0.1 a frame and is dark after about ten.
    cell->setAlpha(cell->alpha() > 0.1f ? cell->alpha() - 0.1f : 0);
  }
  // The speed decays even during a drag, so a finger that rests before lifting leaves little
  // fling. A release at 11 moves the bar 10, then about 9, and some 110 in all.
  slideSpeed /= 1.1f;
  if (slide) x += slideSpeed;
}

void HorizontalMenu::onTouch(engine::Event& e) {
  const engine::Touch* t = e.touch(*this);
  if (!t) return;
  using engine::TouchPhase;
  if (t->phase == TouchPhase::Began) {
    mouseXIni = t->global.x;
    mouseYIni = t->global.y;
  } else if (t->phase == TouchPhase::Moved) {
    slideSpeed = t->global.x - t->previous.x;
  } else if (t->phase == TouchPhase::Ended) {
    slide = true;
  } else if (t->phase == TouchPhase::Cancelled) {  // cut off: the bar lets go where it is, without a fling
    slide = true;
    slideSpeed = 0;
    return;
  }
  // Up to 10 units of travel on both axes still counts as a tap, so a slightly shaky finger opens
  // a menu instead of dragging the bar.
  const bool tap = std::abs(t->global.x - mouseXIni) <= 10 && std::abs(t->global.y - mouseYIni) <= 10;
  if (tap) {
    static constexpr const char* targets[4] = {"playMenu", "logrosMenu", "optionsMenu", "hallOfFame"};
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (!cells[i] || t->target != cells[i]) continue;
      if (t->phase == TouchPhase::Began) cells[i]->setAlpha(1);
      if (t->phase == TouchPhase::Ended) {
        // While the tutorial is on, the first cell skips playMenu and goes straight to the choice
        // of level.
        const char* target = i == 0 && s_.config.showTutorial ? "difficultyMenu" : targets[i];
        menu_.cambiarMenuA(target);
        return;  // the switch hid this bar
      }
    }
  } else if (t->phase == TouchPhase::Moved) {
    // The bar follows at half the finger's pace, 10 units for a move of 20, and gliding is off
    // until the touch ends.
    x += (t->global.x - t->previous.x) / 2;
    slide = false;
  }
}

}  // namespace brodek
