/*
 * Drives the achievement banner as a state machine held in a string: inactivo, aparecer, activo,
 * desaparecer and back. Granting only appends keys to logrosToShow; the frame handler takes them
 * up later, moves offset_ and lets place turn it into a position, and the key on show stays at the
 * front until its banner has gone. The handler is registered at construction, but it and
 * achieveLogro do nothing until attach supplies the services.
 */
#include "objects/widgets/LogroSnackbar.hpp"

#include "objects/widgets/MenuArt.hpp"

namespace brodek {

namespace {
// The banner is 174 by 44 with its cup at the left end; it is centred at the foot of the 384 by 224 view.
constexpr float kBannerX = 105;
constexpr float kBannerY = 180;
constexpr float kTextX = 37;
}  // namespace

LogroSnackbar::LogroSnackbar(Services* services) {
  touchable = false;
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
  if (services) attach(*services);
}

void LogroSnackbar::attach(Services& services) {
  if (s_) return;
  s_ = &services;
  build();
}

void LogroSnackbar::build() {
  body_ = &add<engine::Container>();
  body_->setName("logroBody");
  auto frames = s_->assets.getAtlas().textures("logro");
  auto& clip = body_->add<engine::Clip>(frames, 10);
  if (clip.numFrames() > 5) clip.setFrameDuration(5, 4);
  clip.setPosition(0, -4);
  clip.setName("logroBox");
  logroBox = &clip;
  logroText = &menu::addText(*body_, *s_, 139, 12, s_->textos().LOGRO_GANADO, menu::pressStart(7, 0xFFE9A0), kTextX, 5);
  logroText->setName("logroText");
  logroName = &menu::addText(*body_, *s_, 132, 20, "", menu::pressStart(6.5f, 0xFFFFFF), kTextX, 16);
  logroName->setName("logroName");
  place();
}

void LogroSnackbar::place() {
  if (!body_) return;
  body_->setPosition(kBannerX, kBannerY + offset_);
  body_->visible = offset_ < hiddenOffset;
}

void LogroSnackbar::achieveLogro(std::string_view logroId) {
  if (!s_) return;
  grant(logroId, s_->config, s_->textos());
}

void LogroSnackbar::grant(std::string_view logroId, GameConfig& c, Textos& t) {
  if (logroText) logroText->setText(t.LOGRO_GANADO);
  // A key already held ends here, before anything is queued or paid. The same test ends the
  // recursion below, because a key is recorded before the rules that may grant more are run.
  if (c.isUnlocked(logroId)) return;
  const std::string key(logroId);
  logrosToShow.push_back(key);
  c.unlockedLogros[key] = c.numUnlockedLogros++;
  c.popUpList.push_back(RewardPopUpEntry{.textoTitulo = t.HAS_CONSEGUIDO, .reward = key});
  const UnlockablesTable* table = c.desbloqueablesList ? c.desbloqueablesList : t.desbloqueablesList;
  if (table) {
    if (const UnlockableRow* row = table->find(key)) c.dedezuded += row->zovozevado;
  }

  // The king: 25 achievements of the table held.
  int held = 0;
  if (table) {
    for (const auto& [k, row] : *table) held += row.logro && c.isUnlocked(k) ? 1 : 0;
  }
  if (held >= 25) {
    grant("logroSkinKing", c, t);
    // This second key is written straight into the record, so it brings no money, notice or pop-up
    // of its own.
    c.unlockedLogros["SkinKing"] = 1;
  }
  // The collections: story wins in different costumes.
  int wins = 0;
  for (std::string_view skin : GameConfig::skinList) wins += c.isUnlocked("Win" + std::string(skin)) ? 1 : 0;
  if (wins >= 5) grant("coleccion1", c, t);
  if (wins >= 10) grant("coleccion2", c, t);
  if (wins >= 15) grant("coleccion3", c, t);
  // The transformation: a win in every costume but the transformed one.
  if (c.isUnlocked("WinSkinTransform")) --wins;
  // Nineteen wins that include the transformed costume count as eighteen here and grant nothing.
  if (wins >= 19) {
    grant("logroSkinTransform", c, t);
    c.unlockedLogros["SkinTransform"] = 1;
  }
}

void LogroSnackbar::desaparecerLogro() {
  // A dismissal before the 2.5 seconds are up cancels the timer, which could otherwise send the
  // next banner away early.
  if (s_ && timerDesaparecer) s_->clock().cancel(timerDesaparecer);
  timerDesaparecer = 0;
  logroEstadoBox = "desaparecer";
}

void LogroSnackbar::onFrame() {
  if (!s_) return;
  if (logroEstadoBox == "aparecer") {
    // A third of the distance goes each frame (80, 53.3, 35.6), which alone would never reach 0,
    // so the last trace is snapped and the hold timer starts once.
    if (offset_ > 0.001f) {
      offset_ -= offset_ / 3;
    } else {
      offset_ = 0;
      timerDesaparecer = s_->clock().delayCall(
          2.5, [this] { desaparecerLogro(); }, life());
      logroEstadoBox = "activo";
    }
  }
  if (logroEstadoBox == "desaparecer") {
    if (offset_ < 79) {
      offset_ += (hiddenOffset - offset_) / 8;
    } else {
      offset_ = hiddenOffset;
      logroEstadoBox = "inactivo";
      // Only a notice that had started leaves the queue; a send-away while idle drops nothing.
      if (showing_ && !logrosToShow.empty()) logrosToShow.pop_front();
      showing_ = false;
    }
  }
  // The state tests run one after another, not as alternatives, so a banner that has just left
  // hands over to the next key in the same frame.
  if (logroEstadoBox == "inactivo" && !logrosToShow.empty()) {
    logroEstadoBox = "aparecer";
    showing_ = true;
    const UnlockableRow* row = s_->textos().desbloqueablesList->find(logrosToShow.front());
    logroName->setText(row ? row->name : logrosToShow.front());
    auto& clock = s_->clock();
    if (clock.contains(*logroBox)) clock.remove(*logroBox);
    logroBox->setCurrentFrame(0);
    logroBox->play();
    clock.add(*logroBox);
  }
  place();
}

}  // namespace brodek
