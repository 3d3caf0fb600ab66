#include "screens/menus/HallOfFame.hpp"

#include "core/ScreenChange.hpp"
#include "objects/widgets/MenuArt.hpp"

namespace brodek {

namespace {
constexpr float kColumnX = 223;  // the longest label ends a few units inside the panel's frame
constexpr float kColumnWidth = 134;
// The invitation in a soft lilac, so that its hashtag, in the text's own pale highlight, stands out of it.
constexpr std::uint32_t kShareColour = 0xBFAEDD;
}  // namespace

void HallOfFame::createMenuArt() {
  GameConfig& c = s_.config;
  Textos& t = s_.textos();
  auto& window = menu::addPicture(*this, s_, "info_window");
  window.scaleX = -1;
  window.x = window.width();
  window.touchable = false;
  const auto skinId = GameConfig::skinList[static_cast<std::size_t>(c.currentSkin)];
  std::string skin(skinId);
  skin[0] = static_cast<char>(skin[0] - 'A' + 'a');
  const bool wide = skin == "skinKen" || skin == "skinKing" || skin == "skinBatBrodek";
  // The logo's canvas reaches past the left edge; its lettering starts just inside the view, "B" and all.
  auto& logo = menu::addPicture(*this, s_, "logo", -36 + (wide ? 3.0f : 0), 0);
  logo.setScale(0.94f);
  logo.setAlpha(0.8f);
  logo.touchable = false;
  const SkinRecord& record = s_.textos().skinNamed(skinId);
  auto frames = s_.assets.getAtlasByName(record.atlas).textures(skin + "_brodek_soryuken_");
  auto& figure = add<engine::Image>(frames.size() > 2 ? frames[2] : (frames.empty() ? nullptr : frames.front()));
  // The fighter's canvas puts the feet near (364, 310); the figure rises at the left, clear of the records, low
  // enough that his raised fist stays under the logo's ribbon and its lettering.
  figure.pivotX = 364;
  figure.pivotY = 310;
  figure.setScale(0.85f);
  figure.setPosition(wide ? 52.0f : 57.0f, 216);
  figure.touchable = false;

  auto row = [&](int i, const std::string& label, const std::string& value) {
    // The records' column starts right of the logo's end.
    const float y = 18 + 24 * static_cast<float>(i);
    menu::addText(*this, s_, kColumnWidth, 9, label, menu::pressStart(6, 0xEAD91C), kColumnX, y);
    menu::addText(*this, s_, kColumnWidth, 12, value, menu::pressStart(9, 0xFFEEDD), kColumnX, y + 9);
  };
  row(0, t.TU_MAXIMO_PUNTUACION, c.record > 0 ? GameConfig::getPuntuacionParseada(c.record) + ".000" : "-");
  row(1, t.TU_MAXIMO_ROUND, c.recordMaestria > 0 ? "ROUND " + std::to_string(c.recordMaestria) : "-");
  row(2, t.TU_MAXIMO_COMBO, c.comboRecord > 0 ? std::to_string(c.comboRecord) + " " + t.GOLPES : "-");
  row(3, t.TUS_LOGROS, std::to_string(c.unlockedAchievements()) + "/" + std::to_string(c.totalAchievements()));

  auto shareLook = menu::pressStart(6, kShareColour, engine::HAlign::Center, engine::VAlign::Center);
  shareLook.leading = 2;  // air between the lines, for the accents and descenders
  auto& share = menu::addText(*this, s_, kColumnWidth, 52,
                              GameConfig::socialFeatures ? t.COMPARTIR_PROEZAS : t.NO_SOCIAL, shareLook, kColumnX, 114);
  share.setMarkup(true);
  shareButton = addChild(std::make_shared<Boton>(s_, "L", t.VER_PROEZAS, ""));
  shareButton->setName("shareButton");
  shareButton->setPosition(107, 176);
  shareButton->touchable = GameConfig::socialFeatures;
  backButton = &addBackButton();
}

void HallOfFame::isPressed(engine::Event& event) {
  using engine::TouchPhase;
  if (touchOn(event, backButton, TouchPhase::Began)) {
    s_.config.store();
    requestScreenChange(*this, ScreenTarget::Menu);
    return;
  }
  if (touchOn(event, shareButton, TouchPhase::Began)) shareButton->activar();
  if (touchOn(event, shareButton, TouchPhase::Ended)) s_.framework.platform().openUrl(hashtagSearch);
}

}  // namespace brodek
