#include "objects/fight/GameMenu.hpp"

#include <cmath>

#include "core/ScreenChange.hpp"
#include "engine/Utf8.hpp"
#include "objects/characters/Character.hpp"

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

}  // namespace

// ---- HelpPopUp -------------------------------------------------------------------------------------------------

HelpPopUp::HelpPopUp(Services& services, float originX, float originY, bool despliegueV)
    : s_(services), originX_(originX), originY_(originY), vertical_(despliegueV) {
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

void HelpPopUp::build() {
  if (window) return;
  bgTrama = &add<engine::Quad>(GameConfig::gameWidth + 20, GameConfig::gameHeight + 20, 0x000000);
  bgTrama->setPosition(-10, -10);
  bgTrama->setAlpha(0);
  window = &add<engine::Container>();
  window->pivotX = window->x = originX_;
  window->pivotY = window->y = originY_;
  window->scaleX = 0;
  window->scaleY = vertical_ ? 0 : 1;

  // The back button: its art when the atlas has it, and always a touch area of its size.
  const engine::Texture* art = firstFrame(s_, "back_button");
  auto& button = add<engine::Container>();
  button.setName("back_button");
  button.setPosition(357, 4);
  auto& area = button.add<engine::Quad>(art ? art->width() : 24, art ? art->height() : 24, 0x000000);
  area.setAlpha(0);
  if (art) button.add<engine::Image>(art);
  backButton = &button;
  button.addEventListener(
      engine::events::Touch,
      [this, &button](engine::Event& event) {
        if (event.touch(button, engine::TouchPhase::Ended)) close();
      },
      button.life());
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
}

void HelpPopUp::close() {
  if (closing_) return;
  closing_ = true;
  if (s_.config.sound) s_.audio.playEffect("plumSound");
}

void HelpPopUp::onFrame() {
  if (!closing_) {
    bgTrama->setAlpha(std::min(0.5f, bgTrama->alpha() + 0.2f));
    grow_ += (1 - grow_) / 3;
    if (1 - grow_ < 0.002f) grow_ = 1;
  } else {
    grow_ -= grow_ / 4;
    bgTrama->setAlpha(bgTrama->alpha() - 0.2f);
    window->setAlpha(window->alpha() - 0.2f);
    if (window->alpha() <= 0) {
      auto keep = shared_from_this();  // this listener runs inside the object it removes
      removeFromParent();
      return;
    }
  }
  window->scaleX = grow_;
  if (vertical_) window->scaleY = grow_;
}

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
  auto popUp = std::make_shared<HelpPopUp>(s_, 192, 112, true);
  popUp->setName("helpPopUp");
  popUp->x = -195;
  addChild(popUp);
  helpPopUp = popUp.get();
  engine::Container& window = *popUp->window;

  auto& frame = window.add<engine::Image>(firstFrame(s_, "info_window"));
  frame.touchable = false;

  const float listHeight = c.unlockedTransform ? 115 : 100;
  TextFormat listLook{.font = "smallfont",
                      .size = TextFormat::nativeSize,
                      .color = 0xEAD91C,
                      .hAlign = HAlign::Left,
                      .vAlign = VAlign::Top,
                      .leading = -1};
  auto& moves = window.add<engine::TextField>(s_.assets.fonts(), 288, listHeight, tx.LISTA_DE_ATAQUES_LABELS, listLook);
  moves.setName("moveNames");
  moves.setPosition(50, 32);
  moves.touchable = false;
  listLook.hAlign = HAlign::Right;
  auto& inputs = window.add<engine::TextField>(s_.assets.fonts(), 288, listHeight,
                                               engine::utf8::toUpper(tx.LISTA_DE_ATAQUES_CONT), listLook);
  inputs.setName("moveInputs");
  inputs.setPosition(50, 32);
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
  TextFormat tipLook{.font = "fontPressStart", .size = 6, .color = 0xFAD006, .hAlign = HAlign::Center};
  tipLook.vAlign = VAlign::Top;
  auto& tipText = window.add<engine::TextField>(s_.assets.fonts(), 288, 40, "", tipLook);
  tipText.setName("tip");
  tipText.setMarkup(true);
  tipText.setText("<font color=\"#FAD006\">" + tx.CONSEJO_ALEATORIO + "</font><br>" + tip);
  tipText.setPosition(50, 157);
  tipText.touchable = false;
}

}  // namespace brodek
