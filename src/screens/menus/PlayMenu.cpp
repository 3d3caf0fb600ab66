#include "screens/menus/PlayMenu.hpp"

#include <algorithm>
#include <charconv>

#include "core/ScreenChange.hpp"
#include "objects/fight/Effects.hpp"
#include "objects/widgets/LogroBox.hpp"
#include "objects/widgets/MenuArt.hpp"
#include "screens/menus/MainMenu.hpp"

namespace brodek {

namespace {

constexpr float kPreviewX = 81;
constexpr float kPreviewY = 112;
// The fighter's frames stand on an 800 by 400 canvas with the feet near (364, 310). The figure stands on the shadow
// at the size that keeps the tallest costume (a hat, a helmet, bubbles) whole inside the preview's window; only the
// tips of the transformed hero's blaze rise behind the header.
constexpr float kFeetX = 364;
constexpr float kFeetY = 310;
constexpr float kPreviewScale = 0.6f;
constexpr float kStandY = kPreviewY + 7;

// The left panel's header, the background's rows above the line that tops the preview's window: it is drawn again
// over the previews, so that a jump or a blaze that rises out of the window passes behind the name.
constexpr float kHeaderWidth = 176;
constexpr float kHeaderHeight = 46;
// The name and the description stand on the header inside its gold frame, three lines of description under a name.
constexpr float kTextX = 12;
constexpr float kHeaderInnerTop = 7;  // the gold frame's inner edge
constexpr float kWindowTop = 44;      // the dark line that tops the preview's window
constexpr float kTextWidth = 152;

std::string lowerFirst(std::string_view skinId) {
  std::string name(skinId);
  if (!name.empty()) name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return name;
}

// A picture that is also a touch target: a transparent stand-in takes its place while the picture is missing.
engine::DisplayObject& touchPicture(engine::Container& parent, Services& s, std::string_view prefix, float x, float y,
                                    float w, float h) {
  auto& img = menu::addPicture(parent, s, prefix, x, y);
  if (img.texture()) return img;
  img.setName({});
  auto& area = menu::addHitArea(parent, x, y, w, h);
  area.setName(std::string(prefix));
  return area;
}

}  // namespace

bool PlayMenu::owned(int skin) const {
  if (GameConfig::testeando && GameConfig::desbloquearSkins) return true;
  return s_.config.isUnlocked(GameConfig::skinList[static_cast<std::size_t>(skin)]);
}

bool PlayMenu::modeLocked() const {
  const GameConfig& c = s_.config;
  return (c.currentGameMode == GameMode::Training && !c.isUnlocked("DerrotaAposta")) ||
         (c.currentGameMode == GameMode::Mastery && !c.isUnlocked("PutoAmo"));
}

bool PlayMenu::startWorks() const { return !skinBlockedOff->visible && !empezarOff->visible; }

void PlayMenu::createMenuArt() {
  GameConfig& c = s_.config;
  Textos& t = s_.textos();
  menu::addPicture(*this, s_, "skins_bg").touchable = false;
  lightningImg = &menu::addPicture(*this, s_, "skins_lightning");
  lightningImg->touchable = false;
  vantorIcon = &menu::addPicture(*this, s_, "vantorIcon", 140, 50);
  vantorIcon->touchable = false;
  menu::addText(*this, s_, 60, 30, "OK", menu::bitmapFormat(), 51, 183).setName("startCaption");
  skinBlockedOff = &menu::addPicture(*this, s_, "skin_blocked_off");
  skinBlockedOff->touchable = false;
  empezarOff = &menu::addPicture(*this, s_, "empezar_off");
  empezarOff->touchable = false;
  auto& shadow = add<Shadow>(s_);
  shadow.setPosition(kPreviewX, kPreviewY);
  shadow.touchable = false;
  skinBlockedOn = &menu::addPicture(*this, s_, "skin_blocked_on");
  skinBlockedOn->setAlpha(0);
  skinBlockedOn->touchable = false;
  for (int i = 0; i < 20; ++i) createSkinButton(i);
  createHeader();
  empezarOn = &touchPicture(*this, s_, "empezar_on", 16, 178, 130, 40);
  empezarOn->setName("empezarOn");
  empezarOn->setAlpha(0);
  botonCompra = addChild(std::make_shared<Boton>(s_, "XS", "", "compra"));
  botonCompra->setName("botonCompra");
  botonCompra->setPosition(16, 140);
  botonCompra->visible = false;
  botonLogro = addChild(std::make_shared<Boton>(s_, "XS", "", "logro"));
  botonLogro->setName("botonLogro");
  botonLogro->setPosition(16, 140);
  botonLogro->visible = false;
  auto& shade = add<engine::Quad>(384, 224, 0x161719);
  shade.setAlpha(0.75f);
  shade.visible = false;
  shade.setName("blackground");
  blackground = &shade;
  // The mode's lock sits on the start button, which it keeps from working.
  modeBlockedOff = &menu::addPicture(*this, s_, "mode_blocked_off", 1, 174);
  modeBlockedOff->touchable = false;
  modeBlockedOn = &menu::addPicture(*this, s_, "mode_blocked_on", 1, 174);
  modeBlockedOn->setAlpha(0);
  modeBlockedOn->touchable = false;
  modeButton = addChild(std::make_shared<Boton>(s_, "Select", "", ""));
  modeButton->setName("modeButton");
  modeButton->setPosition(166, 178);
  modeButton->maxAlpha = 0.2f;
  backButton = &addBackButton();
  hudMoney = addChild(std::make_shared<HudMoney>(s_));

  // The worn costume.
  const int worn = c.currentSkin;
  selectedSkin = worn;
  Cell& cell = cells[static_cast<std::size_t>(worn)];
  cell.highlight->setAlpha(1);
  showRecord(worn);
  showPreview(cell.stand);
  skinBlockedOff->visible = false;
  vantorIcon->visible = c.isUnlocked("Win" + std::string(GameConfig::skinList[static_cast<std::size_t>(worn)]));
  (void)t;
  setMode();
}

void PlayMenu::createHeader() {
  if (const engine::Texture* bg = menu::firstFrame(s_, "skins_bg")) {
    // The band of the background's canvas above the window, cut from the region that the frame keeps of it.
    const engine::Rect& region = bg->region();
    const engine::Rect& frame = bg->frame();
    const float w = std::min(kHeaderWidth - frame.x, region.width);
    const float h = std::min(kHeaderHeight - frame.y, region.height);
    if (w > 0 && h > 0) {
      header_ = std::make_unique<engine::Texture>(bg->sharedSource(), engine::Rect{region.x, region.y, w, h},
                                                  engine::Rect{frame.x, frame.y, kHeaderWidth, kHeaderHeight});
    }
  }
  auto& header = add<engine::Image>(header_.get());
  header.setName("skinsHeader");
  header.touchable = false;
  // The pixel face carries no air of its own, so the description's lines get some: a descender keeps off the line
  // below.
  auto described = menu::pressStart(6.5f, 0xFFEEDD);
  described.leading = 1;
  skinName =
      &menu::addText(*this, s_, kTextWidth, 20, "", menu::bitmapFormat(0xFFFF88, engine::HAlign::Left), kTextX, 6.5f);
  skinDescription = &menu::addText(*this, s_, kTextWidth, 22, "", described, kTextX, 23);
}

void PlayMenu::createSkinButton(int i) {
  const auto skinId = GameConfig::skinList[static_cast<std::size_t>(i)];
  const SkinRecord& record = s_.textos().skinNamed(skinId);
  const std::string name = lowerFirst(skinId);
  Cell& cell = cells[static_cast<std::size_t>(i)];
  const engine::TextureAtlas& sheet = s_.assets.getPreviewAtlasByName(record.atlas);

  auto stand = std::make_shared<engine::Clip>(sheet.textures(name + "_brodek_stand_"), 20);
  stand->setPosition(kPreviewX, kStandY);
  stand->pivotX = kFeetX;
  stand->pivotY = kFeetY;
  stand->setScale(kPreviewScale);
  stand->touchable = false;
  stand->visible = false;
  cell.stand = addChild(stand);
  if (skinId != "SkinTransform") {
    auto jump = std::make_shared<engine::Clip>(sheet.textures(name + "_brodek_jump_"), 12);
    jump->setPosition(kPreviewX - 5, kStandY - 5);
    jump->pivotX = kFeetX;
    jump->pivotY = kFeetY;
    jump->setScale(kPreviewScale);
    jump->touchable = false;
    jump->visible = false;
    jump->loop = false;
    if (jump->numFrames() > 6) jump->setFrameAction(6, [this] { changeAnimToStand(); });
    cell.jump = addChild(jump);
  }
  const float x = 181 + static_cast<float>(i % 5) * 35;
  const float y = 25 + static_cast<float>(i / 5) * 35;
  cell.frame = &menu::addPicture(*this, s_, i < 10 ? "skin_cuadro_A" : "skin_cuadro_B", x, y);
  cell.frame->touchable = false;
  cell.highlight = &menu::addPicture(*this, s_, "skin_cuadro_on", x, y);
  cell.highlight->setAlpha(0);
  cell.area = cell.highlight;
  if (!cell.highlight->texture()) cell.area = &menu::addHitArea(*this, x, y, 33, 33);
  cell.area->setName("skinCell" + std::to_string(i));
  cell.portrait = &menu::addPicture(*this, s_, "skin_cuadro_" + std::string(skinId), x, y);
  cell.portrait->touchable = false;
  if (!owned(i)) {
    cell.portrait->filter = menu::adjusted(-0.9f, -0.7f, -0.3f);
    cell.frame->setAlpha(0);
    stand->filter = menu::adjusted(-0.3f, -0.06f, 0);
  }
}

void PlayMenu::showRecord(int index) {
  const SkinRecord& record = s_.textos().skinNamed(GameConfig::skinList[static_cast<std::size_t>(index)]);
  skinName->setText(record.name);
  menu::fitToRoom(*skinName, s_, kTextWidth);  // a name wider than the header stays whole on its one line
  skinDescription->setText(record.description);
  // The header is just tall enough for the name and a description of three lines: the name's tallest letter stands
  // half a unit under the gold frame, and the description's a unit under the name's lowest, so an accented capital
  // of either (F. VERIFICACIÓN, Ídolo) has its room. Where those marks leave the description's last line no air
  // above the preview's window, the name is drawn a little under its size, as a name too wide for the header is.
  auto stack = [this] {
    const engine::Rect name = menu::inkOf(*skinName, s_);
    if (!name.empty()) skinName->y = kHeaderInnerTop + 0.5f - name.y;
    const engine::Rect described = menu::inkOf(*skinDescription, s_);
    if (described.empty()) return 0.0f;
    skinDescription->y = skinName->y + (name.empty() ? 0 : name.bottom()) + 1 - described.y;
    return skinDescription->y + described.bottom();
  };
  const float over = stack() - (kWindowTop - 1);
  const engine::BitmapFont* font = s_.assets.fonts().bitmapFont(skinName->format().font);
  const float tall = menu::inkOf(*skinName, s_).height;
  if (over > 0 && font && tall > 0) {
    auto format = skinName->format();
    const float size = format.size > 0 ? format.size : font->size();
    format.size = size * std::max(0.85f, (tall - over) / tall);
    skinName->setFormat(format);
    stack();
  }
}

void PlayMenu::showPreview(engine::Clip* clip) {
  // Only this menu's previews leave the frame clock: the achievement notice's hold and banner stay on it.
  auto& clock = s_.clock();
  for (Cell& cell : cells) {
    for (engine::Clip* c : {cell.stand, cell.jump}) {
      if (c && clock.contains(*c)) clock.remove(*c);
    }
  }
  if (!clip) return;
  clip->visible = true;
  clock.add(*clip);
}

void PlayMenu::setMode() {
  const GameConfig& c = s_.config;
  const auto mode = static_cast<std::size_t>(c.currentGameMode);
  if (c.gameModes && mode < c.gameModes->size()) modeButton->textoBoton->setText((*c.gameModes)[mode]);
  const bool locked = modeLocked();
  modeBlockedOff->visible = blackground->visible = locked;
  blackground->touchable = locked;
  if (!skinBlockedOff->visible) {
    empezarOff->visible = locked;
    lightningImg->visible = !locked;
  } else {
    empezarOff->visible = lightningImg->visible = false;
  }
}

void PlayMenu::touchCell(int index) {
  GameConfig& c = s_.config;
  selectedSkin = index;
  const auto skinId = GameConfig::skinList[static_cast<std::size_t>(index)];
  if (!owned(index)) {
    skinBlockedOff->visible = true;
    vantorIcon->visible = false;
    const SkinRecord& record = s_.textos().skinNamed(skinId);
    if (record.unlock == "logro") {
      botonLogro->visible = true;
      botonCompra->visible = false;
    } else {
      botonCompra->textoBoton->setText(record.unlock);
      botonCompra->comprobarCompraValida();
      botonCompra->visible = true;
      botonLogro->visible = false;
    }
    lightningImg->visible = empezarOff->visible = false;
  } else {
    c.currentSkin = index;
    vantorIcon->visible = c.isUnlocked("Win" + std::string(skinId));
    skinBlockedOff->visible = botonCompra->visible = botonLogro->visible = false;
    setMode();
  }
  for (Cell& cell : cells) {
    cell.highlight->setAlpha(0);
    if (cell.stand) cell.stand->visible = false;
    if (cell.jump) cell.jump->visible = false;
  }
  showRecord(index);
  Cell& cell = cells[static_cast<std::size_t>(index)];
  showPreview(cell.stand);
  cell.highlight->setAlpha(1);
}

void PlayMenu::comprarSkin() {
  GameConfig& c = s_.config;
  // What is shown at the release is what is bought, and only while it is still for sale and affordable.
  const int index = selectedSkin;
  if (owned(index)) return;
  const auto skinId = GameConfig::skinList[static_cast<std::size_t>(index)];
  const auto price = s_.textos().skinNamed(skinId).price();
  if (!price || c.dedezuded < *price) return;
  c.dedezuded -= *price;
  hudMoney->update();
  Cell& cell = cells[static_cast<std::size_t>(index)];
  cell.stand->visible = false;
  if (cell.jump) {
    cell.jump->setCurrentFrame(0);
    cell.jump->play();
    showPreview(cell.jump);
  } else {
    changeAnimToStand();
  }
  s_.audio.playEffect("compraSound");
  skinBlockedOn->setAlpha(0.99f);
  skinBlockedOff->visible = false;
  c.unlockedLogros[std::string(skinId)] = c.numUnlockedLogros++;
  cell.frame->setAlpha(1);
  cell.portrait->filter = nullptr;
  cell.stand->filter = nullptr;  // at once, whether or not the jump is left to play to its end
  c.currentSkin = index;
  botonCompra->visible = false;
  lightningImg->visible = true;
  setMode();
  c.store();
}

void PlayMenu::changeAnimToStand() {
  Cell& cell = cells[static_cast<std::size_t>(selectedSkin)];
  if (cell.jump) cell.jump->visible = false;
  cell.stand->filter = nullptr;
  showPreview(cell.stand);
}

void PlayMenu::mostrarPopUpInfo(engine::Point where, const std::string& key) {
  if (popUpInfo && popUpInfo->parent()) removeChild(popUpInfo);
  Textos& t = s_.textos();
  popUpHold_ = std::make_shared<BlackPopUp>(s_, where.x, where.y, true);
  popUpInfo = addChild(popUpHold_);
  const UnlockableRow* row = s_.config.desbloqueablesList->find(key);
  const std::string line = t.DESBLOQUEA + " " + (row ? row->reward : std::string()) + " " + t.COMPLETANDO;
  menu::addText(*popUpInfo, s_, 329, 20, line, menu::pressStart(7, 0xEAD91C, engine::HAlign::Center), 27, 60);
  if (row) {
    auto& card = popUpInfo->add<LogroBox>(s_, key, "info");
    card.setPosition(std::round(192 - card.width() / 2), 84);
  }
}

void PlayMenu::onFrame() {
  for (engine::DisplayObject* lit : {empezarOn, modeBlockedOn}) {
    if (lit) lit->setAlpha(lit->alpha() > 0.1f ? lit->alpha() - 0.1f : 0);
  }
  if (skinBlockedOn && skinBlockedOn->alpha() >= 0 && skinBlockedOn->alpha() < 1) {
    skinBlockedOn->setAlpha(skinBlockedOn->alpha() - 0.03f);
  }
}

void PlayMenu::isPressed(engine::Event& event) {
  using engine::TouchPhase;
  GameConfig& c = s_.config;
  if (touchOn(event, backButton, TouchPhase::Began)) {
    requestScreenChange(*this, ScreenTarget::Menu);
    return;
  }
  if (touchOn(event, modeButton, TouchPhase::Began)) modeButton->activar();
  if (const auto* t = touchOn(event, modeButton, TouchPhase::Ended)) {
    c.totalPoints = 0;
    const int modes = c.gameModes ? static_cast<int>(c.gameModes->size()) : 3;
    int mode = static_cast<int>(c.currentGameMode);
    mode = modeButton->selectStep(*t) ? (mode + 1) % modes : (mode + modes - 1) % modes;
    c.currentGameMode = static_cast<GameMode>(mode);
    setMode();
  }
  if (touchOn(event, blackground, TouchPhase::Began)) modeBlockedOn->setAlpha(1);
  if (const auto* t = touchOn(event, blackground, TouchPhase::Ended)) {
    mostrarPopUpInfo(menu::menuPoint(*t), c.currentGameMode == GameMode::Training ? "DerrotaAposta" : "PutoAmo");
    return;
  }
  for (int i = 0; i < 20; ++i) {
    if (touchOn(event, cells[static_cast<std::size_t>(i)].area, TouchPhase::Began)) touchCell(i);
  }
  if (touchOn(event, botonCompra, TouchPhase::Began)) botonCompra->activar();
  if (touchOn(event, botonCompra, TouchPhase::Ended)) comprarSkin();
  if (touchOn(event, botonLogro, TouchPhase::Began)) botonLogro->activar();
  if (const auto* t = touchOn(event, botonLogro, TouchPhase::Ended)) {
    mostrarPopUpInfo(menu::menuPoint(*t),
                     "logro" + std::string(GameConfig::skinList[static_cast<std::size_t>(selectedSkin)]));
    return;
  }
  if (touchOn(event, empezarOn, TouchPhase::Began) && startWorks()) empezarOn->setAlpha(1);
  if (touchOn(event, empezarOn, TouchPhase::Ended) && startWorks()) {
    switch (c.currentGameMode) {
      case GameMode::Story:
        menu_.cambiarMenuA("difficultyMenu");
        break;
      case GameMode::Training:
        menu_.cambiarMenuA("trainingMenu");
        break;
      case GameMode::Mastery:
        menu_.cambiarMenuA("maestriaMenu");
        break;
    }
  }
}

}  // namespace brodek
