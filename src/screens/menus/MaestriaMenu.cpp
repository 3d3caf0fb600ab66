/*
 * Sets up a mastery run: three slot cards, a board to buy and equip masteries, and a confirmation
 * that trades them for a higher transcendence level. isPressed routes touches by which window is
 * up; a tapped hexagon goes to seleccionarMaestria, which refreshes the filters and then decides
 * what the buttons offer. Buying, equipping and transcending check again at the release, change
 * the shared config and store it. The open level, ultimoNivelDesbloqueado, is worked out from the
 * purchases by ponerTodosLosFiltros and must be fresh before it is compared. onFrame runs the
 * fades and brings the money counter home.
 */
#include "screens/menus/MaestriaMenu.hpp"

#include <algorithm>
#include <cmath>

#include "core/ScreenChange.hpp"
#include "objects/widgets/MenuArt.hpp"
#include "screens/menus/MainMenu.hpp"

namespace brodek {

namespace {

constexpr std::uint32_t kCaptionOpen = 0xDDBC65;
constexpr std::uint32_t kCaptionClosed = 0x473E28;
constexpr std::uint32_t kDescription = 0xFFEEDD;
constexpr std::uint32_t kDescriptionDim = 0xB4ABC2;  // dimmed, still to be read while deciding to buy
constexpr std::uint32_t kDescriptionClosed = 0xECD38F;
constexpr float kScrollX = 8;
constexpr float kHexagon = 64;
constexpr float kHexagonDrawn = 40;  // the icons are drawn this wide and high from the hexagon's place
// Over the board the money counter stands right of the board's left panel, whose frame ends at 210, above the right
// panel's frame and left of the back button.
constexpr float kMoneyOverBoardX = 212;

// Changes only the colour: the field's format is copied, altered and set back, so its size,
// alignment and leading survive. A null field is ignored.
void recolour(engine::TextField* field, std::uint32_t colour) {
  if (!field) return;
  auto f = field->format();
  f.color = colour;
  field->setFormat(f);
}

}  // namespace

// Pads numbers for the picture names: 7 gives 007 and 42 gives 042, while 1234 and negative
// numbers come out unpadded.
std::string pasarATresCifras(int n) {
  std::string digits = std::to_string(n);
  if (n >= 0 && digits.size() < 3) digits.insert(std::size_t{0}, 3 - digits.size(), '0');
  return digits;
}

// ---- the slot card

Maestria::Maestria(Services& services, int idNum) : id(idNum), s_(services) {
  menu::buildOnStage(*this, [this] {
    if (built_) return;
    built_ = true;
    createMaestriaArt();
  });
}

// Rebuilds the card in place, so pointers to the card stay good, while those to its former
// children must be read again from its fields. id is set first because createMaestriaArt chooses
// the layout by it.
void Maestria::changeMaestriaId(int newId) {
  id = newId;
  removeChildren();
  createMaestriaArt();
}

void Maestria::createMaestriaArt() {
  // Cleared because not every layout sets them: an empty slot fills both, a mastery only the
  // first, a locked slot neither.
  textoMaestria = exclamacion = nullptr;
  auto& cell = menu::addPicture(*this, s_, "celda_maestria");
  maestriaCelda = &cell;
  // The card's whole face takes its touches.
  menu::addHitArea(*this, 0, 0, width, height);
  textoNivel = &menu::addText(*this, s_, 96, 10, "", menu::pressStart(6.5f, 0xDDBC65), 50, 32);
  auto& border = menu::addPicture(*this, s_, "reborde_maestria");
  border.touchable = false;
  maestriaReborde = &border;
  Textos& t = s_.textos();
  // A name or the invitation may take two lines, the second often with an accented capital (MAESTRÍA, FÁCIL): the
  // pixel face sets the mark above its cell, so the lines need room enough for it to stay clear of the line above.
  constexpr float nameLeading = 3.5f;
  if (id == 0) {
    // The "!" stands in the empty icon well and the invitation beside it, where a mastery's name goes.
    auto invitation = menu::pressStart(6.5f, 0xFFEEDD, engine::HAlign::Left, engine::VAlign::Center);
    invitation.leading = nameLeading;
    textoMaestria = &menu::addText(*this, s_, 96, 40, t.SELECCIONA_MAESTRIA, invitation, 50, 4);
    exclamacion = &menu::addText(*this, s_, 20, 20, "!", menu::bitmapFormat(0xEAC006), 4, 4);
    exclamacion->setScale(2);
    border.setAlpha(1);
  } else if (id == -1) {
    cell.setAlpha(0.5f);
    border.setAlpha(0.5f);
    auto& lock = menu::addPicture(*this, s_, "mode_blocked_off");
    lock.touchable = false;
  } else {
    const MasteryTable& table = *s_.config.maestriasList;
    menu::addCentredIcon(*this, s_, "maestria_" + pasarATresCifras(id), 4, 4, 40);
    const MasteryRow& row = table.at(static_cast<std::size_t>(id));
    auto name = menu::pressStart(6.5f, 0xFFEEDD);
    name.leading = nameLeading;
    textoMaestria = &menu::addText(*this, s_, 96, 27, row.nombre, name, 50, 6);
    if (row.nivel < 6) textoNivel->setText(t.NIVEL + " " + std::to_string(row.nivel));
    // A mastery hides the border, where an empty slot shows it in full and a locked one at half
    // strength.
    border.setAlpha(0);
  }
  // Added last so that it lies over the card. It stays invisible until replaceSlot sets it to 1,
  // and MaestriaMenu::onFrame then fades it out in about 30 frames.
  auto& glow = menu::addPicture(*this, s_, "maestria_brillo");
  glow.blendMode = engine::BlendMode::Add;
  glow.setAlpha(0);
  glow.touchable = false;
  brilloMaestria = &glow;
}

// ---- the screen

const MasteryRow& MaestriaMenu::row(int id) const { return s_.config.maestriasList->at(static_cast<std::size_t>(id)); }

// With both test flags on, every id counts as bought. Otherwise the key decides, and it carries
// the plain number: maestriaId7, not the padded 007 of the pictures.
bool MaestriaMenu::bought(int id) const {
  if (GameConfig::testeando && GameConfig::desbloquearSkins) return true;
  return s_.config.isUnlocked("maestriaId" + std::to_string(id));
}

void MaestriaMenu::createMenuArt() {
  GameConfig& c = s_.config;
  Textos& t = s_.textos();
  auto& background = add<engine::Clip>(s_.assets.getAtlas().textures("maestria_menu"), 20);
  background.touchable = false;
  for (int i = 0; i < 3; ++i) {
    auto card = std::make_shared<Maestria>(s_, c.maestriasSeleccionadas[static_cast<std::size_t>(i)]);
    card->setName("maestria" + std::to_string(i + 1));
    card->setPosition(222, 30 + 55 * static_cast<float>(i));
    slots[static_cast<std::size_t>(i)] = addChild(card);
  }
  startButton = addChild(std::make_shared<Boton>(s_, "S", t.EMPEZAR, "left"));
  startButton->setName("startButton");
  startButton->setPosition(10, 176);
  const std::string title = c.gameModes && c.gameModes->size() > 2 ? (*c.gameModes)[2] : std::string();
  menu::addText(*this, s_, 200, 24, title, menu::bitmapFormat(0xFFFF88, engine::HAlign::Left), 10, 6);
  // The pixel face has no leading of its own: a little air keeps descenders and accents off the next line.
  constexpr float descriptionLeading = 1.5f;
  auto description = menu::pressStart(7, 0xFFEEDD);
  description.leading = descriptionLeading;
  menu::addText(*this, s_, 196, 110, t.DECRIPCION_MODO_MAESTRIA, description, 10, 36);
  if (c.recordMaestria > 0) {
    textoRecord = &menu::addText(*this, s_, 200, 12, t.RECORD_MAESTRIA + " " + std::to_string(c.recordMaestria),
                                 menu::pressStart(7, 0xEAD91C), 10, 153);
  }
  hudMoney = addChild(std::make_shared<HudMoney>(s_));
  backButton = &addBackButton();
  transcendenceHud = &menu::addPicture(*this, s_, "transcendencia_hud", 156, 192);
  transcendenceHud->touchable = false;
  const auto value = menu::pressStart(7, 0xFDF8EA, engine::HAlign::Center, engine::VAlign::Center);
  // Both fields carry the level; they share the plate's space right of its icon, so they read as one.
  textoTranscendence1 = &menu::addText(*this, s_, 44, 26, "", value, 182, 192);
  textoTranscendence2 = &menu::addText(*this, s_, 44, 26, "", value, 182, 192);
  showTranscendence();
}

void MaestriaMenu::showTranscendence() {
  const std::string v = std::to_string(s_.config.transcendence) + "%";
  textoTranscendence1->setText(v);
  textoTranscendence2->setText(v);
  // The plate shows only above 100: from 100, one call of transcender gives 125% and brings it up.
  const bool shown = s_.config.transcendence > 100;
  transcendenceHud->visible = textoTranscendence1->visible = textoTranscendence2->visible = shown;
}

void MaestriaMenu::onFrame() {
  // Asked on each frame, so the counter returns home however the board was closed, with no notice
  // needed from it.
  if (!boardOpen()) hudMoney->x = HudMoney::homeX;
  if (power) power->setAlpha(power->alpha() - 0.02f);
  for (Maestria* card : slots) {
    if (!card) continue;
    // A pressed card at 0.2 takes about eight frames to return to full; while visibilizarBotones
    // is false it stays dim.
    if (visibilizarBotones) card->setAlpha(card->alpha() + 0.1f);
    if (card->brilloMaestria) card->brilloMaestria->setAlpha(card->brilloMaestria->alpha() - 0.0333f);
  }
}

// Changes only the card; the caller writes the choice to the config. The glow is lit after the
// rebuild because changeMaestriaId replaces it with a new one at alpha 0.
Maestria* MaestriaMenu::replaceSlot(int slot, int id) {
  Maestria* card = slots[static_cast<std::size_t>(slot)];
  card->changeMaestriaId(id);
  card->brilloMaestria->setAlpha(1);
  return card;
}

// Two hexagons share a row r, 82 apart, and even rows shift right by 41. At level 1, n = 1 gives
// (12, 32.5), n = 2 gives (94, 32.5) and n = 3, in row 2, gives (53, 55). Each further level adds
// 53 to y. Drawing and touch tests both use this, so they stay in step.
engine::Point MaestriaMenu::hexagonPlace(int n, int nivel) {
  const int r = (n + 1) / 2;
  float x = 12 + (r % 2 == 0 ? 41.0f : 0) + (n % 2 == 0 ? 82.0f : 0);
  float y = 10 + 22.5f * static_cast<float>(r) + 53 * static_cast<float>(nivel - 1);
  if (n == kTranscendenceId) x += 20, y += 8;
  return {x, y};
}

void MaestriaMenu::crearPopUpMaestrias(float popX, float popY) {
  Textos& t = s_.textos();
  boardHold_ = std::make_shared<BlackPopUp>(s_, popX, popY, true);
  popUpSelectMaestria = addChild(boardHold_);
  // The earlier preview belonged to the board just replaced; left set, seleccionarMaestria would
  // ask a card that may be gone.
  maestriaInfo = nullptr;
  auto scroller = std::make_shared<Scroller>(360, 630);
  auto& art = popUpSelectMaestria->add<engine::Clip>(s_.assets.getAtlas().textures("maestria_popup"), 20);
  art.touchable = false;
  auto described = menu::pressStart(7, kDescription);
  described.leading = 1.5f;  // as the mode's description: air between the lines
  descripcionMaestria = &menu::addText(*popUpSelectMaestria, s_, 135, 130, "", described, 226, 78);
  scroll = popUpSelectMaestria->addChild(scroller);
  scroll->x = kScrollX;
  auto& trans = scroll->add<engine::Clip>(s_.assets.getAtlas().textures("transcender"), 20);
  trans.setPosition(12, 620);
  trans.touchable = false;
  transcenderArt = &trans;
  hexagonosArray.clear();
  for (int n = 1; n < static_cast<int>(s_.config.maestriasList->size()); ++n) createHexagon(n);
  const std::string captions[6] = {t.MAESTRIAS_NIVEL_1, t.MAESTRIAS_NIVEL_2, t.MAESTRIAS_NIVEL_3,
                                   t.MAESTRIAS_NIVEL_4, t.MAESTRIAS_NIVEL_5, t.MAESTRIAS_NIVEL_6};
  for (int i = 0; i < 6; ++i) {
    // Later code only lightens captions; they start dark again because each opening of the board
    // builds new ones.
    textoMaestrias[static_cast<std::size_t>(i)] =
        &menu::addText(*scroll, s_, 180, 12, captions[i], menu::pressStart(7, i == 0 ? kCaptionOpen : kCaptionClosed),
                       22, 20 + 120 * static_cast<float>(i));
  }
  botonEquipar = popUpSelectMaestria->addChild(std::make_shared<Boton>(s_, "S", t.EQUIPAR, ""));
  botonEquipar->setName("botonEquipar");
  botonEquipar->setPosition(224, 178);
  // The warning wraps inside the greyed equip button it lies on.
  maestriaSimilarText =
      &menu::addText(*popUpSelectMaestria, s_, 127, 40, t.EQUIPADA_MAESTRIA_SIMILAR,
                     menu::pressStart(6.5f, 0xEAC006, engine::HAlign::Center, engine::VAlign::Center), 230, 178);
  maestriaSimilarText->visible = false;
  botonComprar = popUpSelectMaestria->addChild(std::make_shared<Boton>(s_, "XS", "", "compra"));
  botonComprar->setName("botonComprar");
  botonComprar->setPosition(229, 182);
  botonComprar->visible = false;
  maestriaSeleccionada = s_.config.maestriasSeleccionadas[static_cast<std::size_t>(currentSlotMaestria)];
  // Has to follow the making of the buttons, the warning, the description and the captions, since
  // it writes to them. An empty slot's 0 becomes 1 inside.
  seleccionarMaestria();
  ponerTodosLosFiltros();
  setChildIndex(hudMoney, numChildren() - 1);
  hudMoney->x = kMoneyOverBoardX;
}

void MaestriaMenu::createHexagon(int n) {
  const engine::Point at = hexagonPlace(n, row(n).nivel);
  // A hexagon's whole square takes touches and counts in the list's height, whatever its picture's margins.
  menu::addHitArea(*scroll, at.x, at.y, kHexagon, kHexagon);
  auto& icon = menu::addPicture(*scroll, s_, "maestria_" + pasarATresCifras(n), at.x, at.y);
  icon.touchable = false;
  auto& border = scroll->add<engine::Clip>(s_.assets.getAtlas().textures("reborde_maestria"), 20);
  // The border is a little larger than its icon: it is centred on it, so that it rims all six sides alike.
  const engine::Rect inner = icon.bounds(scroll);
  const engine::Rect outer = border.bounds(&border);
  // Taking off outer.x allows for a border whose own bounds do not start at 0. If the icon starts
  // at 12 and is 40 wide, and the border starts at -2 and is 48 wide, x becomes 12 - 4 + 2 = 10
  // and the border is drawn from 8 to 56, 4 beyond the icon on both sides.
  border.setPosition(inner.x + (inner.width - outer.width) / 2 - outer.x,
                     inner.y + (inner.height - outer.height) / 2 - outer.y);
  border.touchable = false;
  hexagonosArray["maestriaId" + std::to_string(n)] = &icon;
  hexagonosArray["bordeId" + std::to_string(n)] = &border;
  ponerFiltro(n);
}

// The answer is true when another slot already holds m or a mastery with the same similares tag.
// The edited slot is skipped, so its own mastery may be chosen again; a locked slot is skipped
// too, as -1 has no row. An empty tag matches nothing.
bool MaestriaMenu::isMaestriaAvailable(int m) const {
  const GameConfig& c = s_.config;
  const std::string& tag = row(m).similares;
  for (int k = 0; k < 3; ++k) {
    if (k == currentSlotMaestria) continue;
    const int held = c.maestriasSeleccionadas[static_cast<std::size_t>(k)];
    if (held < 0) continue;
    if (held == m) return true;
    if (!tag.empty() && row(held).similares == tag) return true;
  }
  return false;
}

// Shades one hexagon by its state and, on the way, lowers ultimoNivelDesbloqueado to the level of
// an unbought mastery that is still open. The ids must therefore be visited from 1 upwards, as
// ponerTodosLosFiltros does.
void MaestriaMenu::ponerFiltro(int n) {
  engine::DisplayObject* icon = hexagonosArray["maestriaId" + std::to_string(n)];
  engine::DisplayObject* border = hexagonosArray["bordeId" + std::to_string(n)];
  if (!icon || !border) return;
  icon->filter = border->filter = nullptr;
  if (n == kTranscendenceId) {
    // This id comes after those of the masteries, so in a full pass a value of 5 or less means
    // that one of them is still unbought.
    if (ultimoNivelDesbloqueado <= 5) {
      icon->filter = border->filter = menu::adjusted(-0.9f, -0.7f, -0.4f);
      if (transcenderArt) transcenderArt->filter = menu::adjusted(-0.9f, -0.7f, -0.4f);
    } else if (transcenderArt) {
      transcenderArt->filter = nullptr;
    }
  } else if (!bought(n)) {
    // From 100, an unbought mastery of level 2 passes and sets 2; others of level 2 still pass,
    // but one of level 3 fails and is shown closed. This relies on the levels rising with the ids.
    if (ultimoNivelDesbloqueado >= row(n).nivel) {
      icon->filter = menu::adjusted(-0.9f, -0.3f, -0.2f);
      ultimoNivelDesbloqueado = row(n).nivel;
    } else {
      icon->filter = border->filter = menu::adjusted(-0.9f, -0.7f, -0.4f);
    }
  } else if (isMaestriaAvailable(n)) {
    icon->filter = menu::adjusted(0, -0.3f, -0.3f);
  }
  if (n == maestriaSeleccionada) {
    border->filter = std::make_shared<engine::GlowFilter>(0xFFF7D9, 4, 0.5f);
    border->setAlpha(1);
  } else {
    border->setAlpha(0.2f);
  }
}

void MaestriaMenu::ponerTodosLosFiltros() {
  // Starting at 100 lets the first unbought mastery set the level; if none is left, 100 survives
  // the pass and is cut to 6 below. A result of 2 lights the first two captions.
  ultimoNivelDesbloqueado = 100;
  for (int n = 1; n < static_cast<int>(s_.config.maestriasList->size()); ++n) ponerFiltro(n);
  ultimoNivelDesbloqueado = std::min(ultimoNivelDesbloqueado, 6);
  for (int i = 0; i < ultimoNivelDesbloqueado && i < 6; ++i)
    recolour(textoMaestrias[static_cast<std::size_t>(i)], kCaptionOpen);
}

void MaestriaMenu::seleccionarMaestria() {
  // Slot values 0 and -1 name no mastery, so the first one is shown instead.
  if (maestriaSeleccionada <= 0) maestriaSeleccionada = 1;
  Textos& t = s_.textos();
  if (maestriaInfo && maestriaInfo->parent() == popUpSelectMaestria) popUpSelectMaestria->removeChild(maestriaInfo);
  auto card = std::make_shared<Maestria>(s_, maestriaSeleccionada);
  card->setPosition(218, 26);
  card->touchable = false;
  maestriaInfo = popUpSelectMaestria->addChild(card);
  // Must run before the level test below, which relies on the value worked out here.
  ponerTodosLosFiltros();
  maestriaSimilarText->visible = false;
  const MasteryRow& r = row(maestriaSeleccionada);
  if (r.nivel > ultimoNivelDesbloqueado) {
    descripcionMaestria->setText(t.NECESITAS_MAESTRIAS_ANTERIORES);
    descripcionMaestria->y = 100;
    recolour(descripcionMaestria, kDescriptionClosed);
    botonComprar->visible = botonEquipar->visible = false;
    return;
  }
  descripcionMaestria->setText(r.description);
  descripcionMaestria->y = 78;
  botonEquipar->visible = true;
  if (!bought(maestriaSeleccionada)) {
    botonComprar->textoBoton->setText(std::to_string(r.precio));
    botonComprar->comprobarCompraValida();
    botonComprar->visible = true;
    botonEquipar->textoBoton->setText(t.EQUIPAR);
    botonEquipar->setInactive();
    botonEquipar->touchable = false;
    recolour(descripcionMaestria, kDescriptionDim);
  } else if (isMaestriaAvailable(maestriaSeleccionada)) {
    botonComprar->visible = false;
    maestriaSimilarText->visible = true;
    botonEquipar->textoBoton->setText("");
    botonEquipar->setInactive();
    botonEquipar->touchable = false;
    recolour(descripcionMaestria, kDescriptionDim);
  } else {
    botonComprar->visible = false;
    // Written anew each time because the blocked case above empties the label.
    botonEquipar->textoBoton->setText(r.nivel < 6 ? t.EQUIPAR : t.TRANSCENDER);
    botonEquipar->touchable = true;
    botonEquipar->setActive();
    recolour(descripcionMaestria, kDescription);
  }
}

// The middle of the drawn icon, which sits at the hexagon's place, in stage units.
float MaestriaMenu::getCentroGlobalXDeHexagono(int id) const {
  // Doubled for the main menu's scale of 2: with the list at x 8, id 1 gives 2 * (12 + 20 + 8) =
  // 80.
  return 2 * (hexagonPlace(id, row(id).nivel).x + kHexagonDrawn / 2 + scroll->x);
}
float MaestriaMenu::getCentroGlobalYDeHexagono(int id) const {
  return 2 * (hexagonPlace(id, row(id).nivel).y + kHexagonDrawn / 2 + scroll->y);
}

void MaestriaMenu::comprarMaestria() {
  GameConfig& c = s_.config;
  const int id = maestriaSeleccionada;
  // Checked at the release: the shown mastery must still be for sale, open and affordable.
  if (id < 1 || id >= kTranscendenceId || bought(id) || row(id).nivel > ultimoNivelDesbloqueado) return;
  const int price = row(id).precio;
  if (c.dedezuded < price) return;
  c.dedezuded -= price;
  hudMoney->update();
  s_.audio.playEffect("compraSound");
  // The count is stored and then raised: at 12 this purchase gets 12 and the next unlock 13. Money
  // and key both change before store, so they are saved together.
  c.unlockedLogros["maestriaId" + std::to_string(id)] = c.numUnlockedLogros++;
  c.store();
  seleccionarMaestria();
  ponerTodosLosFiltros();
}

void MaestriaMenu::equipar(const engine::Touch& touch) {
  GameConfig& c = s_.config;
  const int id = maestriaSeleccionada;
  // Checked at the release: bought, open and not similar to another slot's.
  if (!bought(id) || row(id).nivel > ultimoNivelDesbloqueado || isMaestriaAvailable(id)) return;
  s_.audio.playEffect("plumSound");
  // Below level 6 the mastery goes into the slot and the board closes; from 6 up nothing is
  // equipped and the confirmation opens instead.
  if (row(id).nivel < 6) {
    c.maestriasSeleccionadas[static_cast<std::size_t>(currentSlotMaestria)] = id;
    s_.audio.playEffect("thunderSound", 1600);
    s_.audio.playEffect("powerupSound", 700);
    // This is the main menu's quad, which its own onFrame fades; the power of this screen is made
    // only in transcender.
    if (menu_.power) menu_.power->setAlpha(1);
    c.store();
    popUpSelectMaestria->activo = false;
    replaceSlot(currentSlotMaestria, id);
    return;
  }
  const engine::Point p = menu::menuPoint(touch);
  crearPopUpTranscender(p.x, p.y);
}

// Builds the question over the board, which stays open beneath; isPressed silences the board's
// controls while this window has a parent.
void MaestriaMenu::crearPopUpTranscender(float popX, float popY) {
  Textos& t = s_.textos();
  confirmHold_ = std::make_shared<BlackPopUp>(s_, popX, popY, true);
  popUpTranscendence = addChild(confirmHold_);
  // A window of its own, so the question does not read over the board's texts; the back button stays above it.
  menu::addPicture(*popUpTranscendence, s_, "info_window").touchable = false;
  popUpTranscendence->setChildIndex(popUpTranscendence->backButton, popUpTranscendence->numChildren() - 1);
  auto question = menu::pressStart(7, 0xFFEEDD, engine::HAlign::Center, engine::VAlign::Center);
  question.leading = 2;  // air between the lines, for the accents and descenders
  menu::addText(*popUpTranscendence, s_, 320, 120, t.ESTAS_SEGURO_TRANSCENDER, question, 32, 30);
  botonTranscender = popUpTranscendence->addChild(std::make_shared<Boton>(s_, "L", t.TRANSCENDER_HUMILDAD, ""));
  botonTranscender->setName("botonTranscender");
  botonTranscender->setPosition(57, 164);
  setChildIndex(hudMoney, numChildren() - 1);
}

void MaestriaMenu::transcender() {
  GameConfig& c = s_.config;
  // Only with every mastery bought, as the board showed when the confirmation opened.
  for (int n = 1; n < kTranscendenceId; ++n) {
    if (!bought(n)) return;
  }
  if (popUpSelectMaestria) popUpSelectMaestria->activo = false;
  popUpTranscendence->activo = false;
  power = &add<engine::Quad>(400, 600, 0xF8E2AD);
  power->blendMode = engine::BlendMode::Add;
  power->touchable = false;
  // Only the keys go: numUnlockedLogros is not lowered, so later unlocks keep getting higher
  // numbers.
  for (int n = 1; n < kTranscendenceId; ++n) c.unlockedLogros.erase("maestriaId" + std::to_string(n));
  // All three slots end empty, a locked one included; replaceSlot does not write to the config, so
  // the next line does.
  for (int i = 0; i < 3; ++i) replaceSlot(i, 0);
  c.maestriasSeleccionadas = {0, 0, 0};
  c.transcendence += 25;
  showTranscendence();
  c.store();
  s_.audio.playEffect("koSound");
  s_.audio.playEffect("thunderSound");
}

void MaestriaMenu::isPressed(engine::Event& event) {
  using engine::TouchPhase;
  GameConfig& c = s_.config;
  // Taken once, before any handler runs, so a touch that changes the windows is still judged by
  // what was up when it arrived. It asks for a parent, not for activo: a window on its way out
  // still holds back the cards.
  const bool modal =
      (popUpSelectMaestria && popUpSelectMaestria->parent()) || (popUpTranscendence && popUpTranscendence->parent());
  if (!modal) {
    if (touchOn(event, backButton, TouchPhase::Began)) {
      // This takes the present screen out of the main menu, so nothing but the return may follow.
      menu_.cambiarMenuA("playMenu");
      return;
    }
    for (int i = 0; i < 3; ++i) {
      Maestria* card = slots[static_cast<std::size_t>(i)];
      if (touchOn(event, card, TouchPhase::Began)) {
        card->setAlpha(0.2f);
        visibilizarBotones = false;
      }
      if (touchOn(event, card, TouchPhase::Cancelled)) visibilizarBotones = true;  // fades back in, opens nothing
      if (const auto* t = touchOn(event, card, TouchPhase::Ended)) {
        visibilizarBotones = true;
        currentSlotMaestria = i;
        if (c.maestriasSeleccionadas[static_cast<std::size_t>(i)] != -1) {
          const engine::Point p = menu::menuPoint(*t);
          crearPopUpMaestrias(p.x, p.y);
          return;
        }
      }
    }
  } else {
    // A card pressed before the board opened still fades back in when its finger lifts or is cut off.
    for (Maestria* card : slots) {
      if (touchOn(event, card, TouchPhase::Ended) || touchOn(event, card, TouchPhase::Cancelled))
        visibilizarBotones = true;
    }
  }
  // The board's controls answer only while it is open and the confirmation is not.
  if (boardOpen() && !(popUpTranscendence && popUpTranscendence->parent())) {
    if (touchOn(event, botonComprar, TouchPhase::Began)) botonComprar->activar();
    if (touchOn(event, botonComprar, TouchPhase::Ended)) comprarMaestria();
    if (touchOn(event, botonEquipar, TouchPhase::Began)) botonEquipar->activar();
    if (const auto* t = touchOn(event, botonEquipar, TouchPhase::Ended)) {
      equipar(*t);
      return;
    }
    if (const auto* t = touchOn(event, scroll, TouchPhase::Ended)) {
      // A release less than 10 stage units from the starting height counts as a tap; anything
      // further was a drag and selects nothing.
      if (std::abs(t->global.y - scroll->mouseYIni) < 10) {
        for (int n = 1; n < static_cast<int>(c.maestriasList->size()); ++n) {
          // Hexagons in neighbouring rows lie 82 across and 45 down on the stage, so their
          // 100-unit squares overlap; a touch in the overlap goes to the lower id, as the loop
          // stops at the first match. With no match the selection stays.
          if (std::abs(getCentroGlobalXDeHexagono(n) - t->global.x) < 50 &&
              std::abs(getCentroGlobalYDeHexagono(n) - t->global.y) < 50) {
            maestriaSeleccionada = n;
            break;
          }
        }
        seleccionarMaestria();
      }
    }
  }
  if (confirmationOpen()) {
    if (touchOn(event, botonTranscender, TouchPhase::Began)) botonTranscender->activar();
    if (touchOn(event, botonTranscender, TouchPhase::Ended)) {
      transcender();
      return;
    }
  }
  if (!modal) {
    if (touchOn(event, startButton, TouchPhase::Began)) startButton->activar();
    if (touchOn(event, startButton, TouchPhase::Ended)) {
      s_.audio.playEffect("plumSound");
      // Runs first, so that it cannot overwrite the counters and the difficulty set below.
      c.restartGameParameters();
      // A run lost in its first fight is scored and paid like any other: both counters start at 1.
      c.roundWins = 1;
      c.roundLoses = 1;
      c.dificulty = 1.2;
      requestScreenChange(*this, ScreenTarget::Next);
    }
  }
}

}  // namespace brodek
