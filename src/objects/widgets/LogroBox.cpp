#include "objects/widgets/LogroBox.hpp"

#include "engine/Utf8.hpp"
#include "objects/widgets/MenuArt.hpp"

namespace brodek {

namespace {

// A picture stretched to the given box when the atlas has it.
engine::Image& boxed(engine::Container& parent, Services& s, std::string_view prefix, float x, float y, float w,
                     float h) {
  auto& img = menu::addPicture(parent, s, prefix, x, y);
  if (img.texture()) img.setWidth(w), img.setHeight(h);
  img.touchable = false;
  return img;
}

// The description, up to three lines under the title. The pixel face has no leading of its own and sets an accented
// capital's mark above its cell (VERIFICACIÓN), so two lines get room enough to keep marks and descenders apart;
// three take all the room there is above the reward's tab, still with air between a descender and the line below.
engine::TextField& addDescription(engine::Container& parent, Services& s, const std::string& text, float x, float y) {
  auto look = menu::pressStart(6.5f, 0xFFEEDD);
  look.leading = 2.5f;
  auto& field = menu::addText(parent, s, 230, 25, text, look, x, y);
  if (field.layout().lines.size() > 2) {
    look.leading = 1;
    field.setFormat(look);
  }
  field.setName("description");
  return field;
}

}  // namespace

LogroBox::LogroBox(Services& services, std::string logro, std::string tipo)
    : s_(services), logro_(std::move(logro)), tipo_(std::move(tipo)) {
  touchable = false;
  menu::buildOnStage(*this, [this] { build(); });
}

void LogroBox::build() {
  if (built_) return;
  built_ = true;
  if (logro_ == "Dedezuded") tipo_ = "Dedezuded";
  if (tipo_ == "Dedezuded") {
    buildEarnings();
  } else if (tipo_ == "0") {
    buildPopUpCard();
  } else {
    buildRow(tipo_ == "unchecked");
  }
}

void LogroBox::buildEarnings() {
  // With no header above it, the panel stands a little lower, between the pop-up's title and its OK button.
  constexpr float top = 24;
  boxed(*this, s_, "box_reward", 0, top, panelWidth, 60);
  menu::addCentredIcon(*this, s_, "ico_big_dedezuded", 8, top + 6, 48);
  // What the run brought: once it has been paid, the sum actually paid (a retried run is paid only beyond its first
  // payment, and the final win on top of it), else what its points are worth.
  const GameConfig& c = s_.config;
  const auto amount = c.zovozevadoRecibidos ? c.runEarningsPaid : c.getMoneyFromTotalPoints() * 2;
  auto& text = menu::addText(*this, s_, panelWidth - 60, 60, std::to_string(amount) + " ZOVOZEVADO",
                             menu::bitmapFormat(), 56, top);
  text.setName("rewardText");
}

void LogroBox::buildPopUpCard() {
  Textos& t = s_.textos();
  const UnlockableRow& row = t.desbloqueablesList->at(logro_);
  // The header: the badge with the tick over its top left corner, then the title and the description.
  menu::addPicture(*this, s_, "ico_logro", 9, 0).touchable = false;
  menu::addPicture(*this, s_, "ico_check", 0, 0).touchable = false;
  menu::addText(*this, s_, 230, 10, t.LOGRO + " " + menu::upper(row.name), menu::pressStart(6.5f), 37, 4)
      .setName("title");
  addDescription(*this, s_, row.description, 37, 14);
  // The panel with what it gives.
  constexpr float top = 40;
  boxed(*this, s_, "box_reward", 0, top, panelWidth, 60);
  boxed(*this, s_, "ico_bg_logro", 8, top + 6, 48, 48);
  menu::addCentredIcon(*this, s_, row.icon, 8, top + 6, 48);
  menu::addText(*this, s_, panelWidth - 60, 60, row.reward, menu::bitmapFormat(), 56, top).setName("rewardText");
}

void LogroBox::buildRow(bool locked) {
  Textos& t = s_.textos();
  const UnlockableRow& row = t.desbloqueablesList->at(logro_);
  auto& panel = boxed(*this, s_, "celda_ventana", 0, 0, panelWidth, panelHeight);
  auto& square = boxed(*this, s_, "ico_bg_logro", 6, 6, 40, 40);
  auto& icon = menu::addCentredIcon(*this, s_, row.icon, 6, 6, 40);
  auto& mark = menu::addPicture(*this, s_, "ico_logro", 0, 32);
  mark.touchable = false;
  menu::addText(*this, s_, 230, 10, t.LOGRO + " " + menu::upper(row.name), menu::pressStart(6.5f), 52, 5)
      .setName("title");
  addDescription(*this, s_, row.description, 52, 15);
  std::string line;
  if (locked) {
    line = "<font color='#888888'>" + t.PREMIO + ": </font>" + row.reward;
  } else {
    line = "<font color='#904204'>" + t.PREMIO + ": </font>" + row.reward;
  }
  auto& reward = menu::addText(*this, s_, 230, 10, line,
                               menu::pressStart(locked ? 6.5f : 7, locked ? 0xAAAAAA : 0xFFFFFF), 52, 40);
  reward.setMarkup(true);
  reward.setName("rewardLine");
  // The label sits on the panel's tab and what the achievement gives starts clear of the tab's right end, whatever
  // the label's length and size: the line moves so that its first letter after the label stands there.
  const std::size_t labelLength = engine::utf8::length(t.PREMIO + ": ");
  if (const auto& glyphs = reward.layout().glyphs; glyphs.size() > labelLength) {
    reward.x = rewardX - glyphs[labelLength].x;
  }
  if (locked) {
    panel.filter = menu::adjusted(0, -0.06f, -0.5f);
    square.filter = menu::adjusted(-1, -0.06f, -0.5f);
    icon.filter = menu::adjusted(-0.8f, -0.06f, 0);
    mark.filter = menu::adjusted(-1, -0.06f, -0.4f);
  }
}

}  // namespace brodek
