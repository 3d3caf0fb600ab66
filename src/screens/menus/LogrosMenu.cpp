/*
 * Builds a scrolling list of achievement boxes from the config's table and unlock map.
 * createMenuArt asks the two order functions for their keys and carries one running height from
 * the unlocked group into the locked one. Pressing the back button asks for the change to the
 * menu.
 */
#include "screens/menus/LogrosMenu.hpp"

#include <algorithm>
#include <utility>

#include "core/ScreenChange.hpp"
#include "objects/widgets/LogroBox.hpp"
#include "objects/widgets/MenuArt.hpp"

namespace brodek {

std::vector<std::string> LogrosMenu::unlockedOrder(const GameConfig& c) {
  // From the held rows, newest first by their unlock numbers; rows that hold the same number keep the table's order.
  std::vector<std::pair<int, const std::string*>> held;
  // Walking the table, not the unlock map, leaves out keys found only in the map, where
  // MaestriaMenu also records its purchases.
  for (const auto& [key, row] : *c.desbloqueablesList) {
    auto found = c.unlockedLogros.find(key);
    if (row.logro && found != c.unlockedLogros.end()) held.emplace_back(found->second, &key);
  }
  std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> keys;
  keys.reserve(held.size());
  for (const auto& [number, key] : held) keys.push_back(*key);
  return keys;
}

std::vector<std::string> LogrosMenu::lockedOrder(const GameConfig& c) {
  std::vector<std::string> keys;
  // One pass over the table per category keeps the table's order inside each; a row outside 1 to 6
  // is not listed.
  for (int category = 1; category <= 6; ++category) {
    for (const auto& [key, row] : *c.desbloqueablesList) {
      if (row.category == category && row.logro && !c.isUnlocked(key)) keys.push_back(key);
    }
  }
  return keys;
}

void LogrosMenu::createMenuArt() {
  GameConfig& c = s_.config;
  Textos& t = s_.textos();
  scroller = addChild(std::make_shared<Scroller>(340, 224));
  scroller->x = 15;
  const auto heading = menu::bitmapFormat(0xFFFF88, engine::HAlign::Left, engine::VAlign::Top);
  auto& first = menu::addText(*scroller, s_, 330, 20, t.LOGROS_DESBLOQUEADOS, heading, 8, 8);
  float place = 30;
  const auto unlocked = unlockedOrder(c);
  for (const auto& key : unlocked) {
    scroller->add<LogroBox>(s_, key, "1").setPosition(0, place);
    place += 65;
  }
  // With two unlocked boxes place is 160 here: the heading goes to 188 and the first locked box to
  // 210, 22 below it as in the first group.
  auto& second = menu::addText(*scroller, s_, 330, 20, t.LOGROS_POR_DESBLOQUEAR, heading, 8, place + 40 - 12);
  if (unlocked.empty()) {
    first.visible = false;
    second.y = 8;
    place = 30;
  } else {
    place += 50;
  }
  for (const auto& key : lockedOrder(c)) {
    scroller->add<LogroBox>(s_, key, "unchecked").setPosition(0, place);
    place += 65;
  }
  backButton = &addBackButton();
}

void LogrosMenu::isPressed(engine::Event& event) {
  if (touchOn(event, backButton, engine::TouchPhase::Began)) requestScreenChange(*this, ScreenTarget::Menu);
}

}  // namespace brodek
