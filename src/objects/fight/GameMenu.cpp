#include "objects/fight/GameMenu.hpp"

#include <cmath>

#include "core/ScreenChange.hpp"
#include "engine/Utf8.hpp"
#include "objects/characters/Character.hpp"
#include "objects/widgets/BlackPopUp.hpp"

namespace brodek {

namespace {

using engine::HAlign;
using engine::TextFormat;
using engine::VAlign;

const engine::Texture* firstFrame(Services& s, std::string_view prefix) {
  auto frames = s.assets.getAtlas().textures(prefix);
  return frames.empty() ? nullptr : frames.front();
}

// A picture centred on the menu's centre line (its own width decides x).
engine::Image& centred(engine::Container& parent, const engine::Texture* texture, float py) {
  auto& picture = parent.add<engine::Image>(texture);
  picture.x = texture ? std::ceil(-texture->width() / 2) : 0;
  picture.y = py;
  return picture;
}

constexpr int moveListEntries = 8;  // the move list's lines; the last one is the transformation

}  // namespace

// ---- GameMenu --------------------------------------------------------------------------------------------------

GameMenu::GameMenu(Services& services, FightState& fight, FightControls* controls)
    : s_(services), fight_(fight), controls_(controls) {
  setName("gameMenu");
  visible = false;
  x = 191;
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

std::string GameMenu::onOff(bool on) const { return on ? s_.textos().ON : s_.textos().OFF; }

void GameMenu::build() {
  if (blackground) return;
  const Textos& tx = s_.textos();
  const bool testing = GameConfig::testeando;

  blackground = &add<engine::Quad>(400, 600, 0x111111);
  blackground->setPosition(-200, -200);
  blackground->setAlpha(0.7f);

  const engine::Texture* plate = firstFrame(s_, "stagemenu");
  for (int row = 0; row < rows; ++row) {
    menuArt[static_cast<std::size_t>(row)] = &centred(*this, plate, 11.0f + 40 * row);
  }

  const std::string names[rows] = {tx.CONTINUAR, tx.LISTA_DE_ATAQUES, testing ? "GANAR" : tx.MUSICA,
                                   testing ? "PERDER" : tx.EFECTOS, tx.SALIR_DE_LA_PARTIDA};
  TextFormat look{.font = "brodekfont",
                  .size = TextFormat::nativeSize,
                  .color = 0xFFFF88,
                  .hAlign = HAlign::Left,
                  .vAlign = VAlign::Top};
  for (int row = 0; row < rows; ++row) {
    auto& label = add<engine::TextField>(s_.assets.fonts(), 300, 100, names[row], look);
    label.setPosition(-80, 23.0f + 40 * row);
    label.touchable = false;
    labels[static_cast<std::size_t>(row)] = &label;
  }
  look.hAlign = HAlign::Right;
  texto1 = &add<engine::TextField>(s_.assets.fonts(), 78, 100, onOff(s_.config.music), look);
  texto1->setPosition(20, 103);
  texto1->touchable = false;
  texto2 = &add<engine::TextField>(s_.assets.fonts(), 78, 100, onOff(s_.config.sound), look);
  texto2->setPosition(21, 142);
  texto2->touchable = false;

  const engine::Texture* hover = firstFrame(s_, "stagemenu_hover");
  for (int row = 0; row < rows; ++row) {
    // The highlight and, under it, a clear area of its size that takes the row's touches.
    auto& cell = add<engine::Container>();
    const float w = hover ? hover->width() : 200, h = hover ? hover->height() : 30;
    cell.setPosition(std::ceil(-w / 2), 15.0f + 40 * row);
    cell.add<engine::Quad>(w, h, 0x000000).setAlpha(0);
    cell.add<engine::Image>(hover).touchable = false;
    cell.setName("menuCell" + std::to_string(row + 1) + "Active");
    menuCellActive[static_cast<std::size_t>(row)] = &cell;
    cell.addEventListener(
        engine::events::Touch,
        [this, &cell, row](engine::Event& event) {
          if (event.touch(cell, engine::TouchPhase::Began)) cell.setAlpha(1);
          if (event.touch(cell, engine::TouchPhase::Ended)) actRow(row + 1);
        },
        cell.life());
  }
}

void GameMenu::brillarCelda(int numeroCelda, double decrementoAlfa) {
  if (numeroCelda < 1 || numeroCelda > rows) return;
  engine::Container* cell = menuCellActive[static_cast<std::size_t>(numeroCelda - 1)];
  if (!cell) return;
  cell->setAlpha(cell->alpha() > 0.1f ? cell->alpha() - static_cast<float>(decrementoAlfa) : 0);
}

void GameMenu::resetHighlights() {
  for (engine::Container* cell : menuCellActive)
    if (cell) cell->setAlpha(1);
}

void GameMenu::closeHelp() {
  while (engine::DisplayObject* popUp = childByName("helpPopUp")) removeChild(popUp);
}

BlackPopUp* GameMenu::helpPopUp() const {
  const std::shared_ptr<BlackPopUp> popUp = help_.lock();
  return popUp && popUp->parent() == this ? popUp.get() : nullptr;
}

void GameMenu::click() {
  if (s_.config.sound) s_.audio.playEffect("plumSound");
}

void GameMenu::actRow(int row) {
  GameConfig& c = s_.config;
  const bool testing = GameConfig::testeando;
  switch (row) {
    case 1:
      click();
      if (controls_) controls_->toggleMenu();
      break;
    case 2:
      showHelp();
      break;
    case 3:
      if (testing) {
        c.roundWins = 2;
        if (fight_.enemyChar) {
          fight_.enemyChar->vida = -1;
          fight_.enemyChar->launch(AirState::Up);
        }
        fight_.updateHud = true;
        if (fight_.textNumberCount) fight_.textNumberCount->visible = false;
        c.totalPoints += 400;
        if (controls_) controls_->toggleMenu();
      } else if (c.music) {
        s_.audio.setMusicVolumeTo(0);
        c.music = false;
        texto1->setText(onOff(c.music));
      } else {
        c.music = true;
        s_.audio.setMusicVolumeTo(SoundPlayer::musicVolume);
        texto1->setText(onOff(c.music));
      }
      break;
    case 4:
      if (testing) {
        if (fight_.hero) fight_.hero->vida = -1;
        c.roundLoses = 2;
        fight_.updateHud = true;
        if (fight_.textNumberCount) fight_.textNumberCount->visible = false;
        c.totalPoints += 400;
        if (controls_) controls_->toggleMenu();
        if (fight_.hero) fight_.hero->launch(AirState::Up);
      } else {
        c.sound = !c.sound;
        texto2->setText(onOff(c.sound));
      }
      break;
    case 5:
      requestScreenChange(*this, ScreenTarget::Menu);
      break;
    default:
      break;
  }
}

void GameMenu::showHelp() {
  GameConfig& c = s_.config;
  const Textos& tx = s_.textos();
  click();
  // The menus' pop-up frame; the list goes straight into it, over its dim and under its back button.
  auto popUp = std::make_shared<BlackPopUp>(s_, 192, 112, true);
  popUp->setName("helpPopUp");
  popUp->x = -195;
  addChild(popUp);
  help_ = popUp;

  auto& frame = popUp->add<engine::Image>(firstFrame(s_, "info_window"));
  frame.touchable = false;

  // Each move takes two lines, its name and just below it the input, right-aligned: the longest names and inputs
  // are far too wide to share a row at the list font's size. The inputs' column sits one input line below the
  // names', both stepping a whole entry a line. While the transformation is locked, its entry (the last) is left
  // out by a box one entry shorter. The two columns stand out to the window's margins, so that a long name and the
  // long input under it (GANCHO VERTICAL DE HUMILDAD:, ABAJO Y ATRÁS + PUÑETAZO) keep apart, the input's accents
  // reaching up beside the name's end; an input's foot keeps a little air above the next name.
  constexpr float lineHeight = 10;  // the list font's own
  constexpr float inputDrop = 8;    // from a name down to its input
  constexpr float entryPitch = inputDrop + lineHeight;
  constexpr float listTop = 17;
  constexpr float listX = 44, listWidth = 300;
  const int entries = c.unlockedTransform ? moveListEntries : moveListEntries - 1;
  const float listHeight = (entries - 1) * entryPitch + lineHeight;
  TextFormat listLook{.font = "smallfont",
                      .size = TextFormat::nativeSize,
                      .color = 0xEAD91C,
                      .hAlign = HAlign::Left,
                      .vAlign = VAlign::Top,
                      .leading = entryPitch - lineHeight};
  moveNames =
      &popUp->add<engine::TextField>(s_.assets.fonts(), listWidth, listHeight, tx.LISTA_DE_ATAQUES_LABELS, listLook);
  moveNames->setPosition(listX, listTop);
  moveNames->touchable = false;
  listLook.hAlign = HAlign::Right;
  auto& inputs = popUp->add<engine::TextField>(s_.assets.fonts(), listWidth, listHeight,
                                               engine::utf8::toUpper(tx.LISTA_DE_ATAQUES_CONT), listLook);
  inputs.setPosition(listX, listTop + inputDrop);
  inputs.setAlpha(0.7f);
  inputs.touchable = false;

  // The last four tips are about the transformed hero; rounding makes the ends of the range half as likely.
  const std::vector<std::string>* tips = tx.CONSEJOS;
  std::string tip;
  if (tips && !tips->empty()) {
    const int last = static_cast<int>(tips->size()) - 1;
    const int range = c.unlockedTransform ? last : std::min(8, last);
    lastTip = static_cast<int>(std::floor(s_.dice().next() * range + 0.5));
    tip = (*tips)[static_cast<std::size_t>(lastTip)];
  }
  constexpr float tipGap = 5;
  // A little air between the tip's lines, so that descenders keep off the capitals below.
  TextFormat tipLook{.font = "fontPressStart", .size = 6, .color = 0xFAD006, .hAlign = HAlign::Center, .leading = 2};
  tipLook.vAlign = VAlign::Top;
  auto& tipText = popUp->add<engine::TextField>(s_.assets.fonts(), 288, 40, "", tipLook);
  tipText.setMarkup(true);
  tipText.setText("<font color=\"#FAD006\">" + tx.CONSEJO_ALEATORIO + "</font><br>" + tip);
  // Set apart from the list by more than its lines are from one another, so that it reads as no entry of it, and
  // with room under its longest tips before the window's rim.
  tipText.setPosition(50, listTop + inputDrop + listHeight + tipGap);
  tipText.touchable = false;

  // The back button stays on top of the window.
  for (int i = popUp->numChildren() - 1; i >= 0; --i) {
    engine::DisplayObject* child = popUp->childAt(i);
    if (child->name().starts_with("backButton")) popUp->setChildIndex(child, popUp->numChildren() - 1);
  }
}

}  // namespace brodek
