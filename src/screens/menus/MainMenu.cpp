#include "screens/menus/MainMenu.hpp"

#include "core/ScreenChange.hpp"
#include "engine/TextField.hpp"

namespace brodek {

MainMenu::MainMenu(Services& services) : s_(services) {
  setName("mainMenu");
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

void MainMenu::build() {
  setScale(2);
  s_.audio.setMusic("Menu");
  if (!s_.config.saltarIntro) {
    s_.audio.setMusicVolumeTo(0);
    s_.config.saltarIntro = true;
  }
  add<engine::Quad>(GameConfig::gameWidth, GameConfig::gameHeight, 0x2a1236);

  engine::TextFormat title{.font = "brodekfont", .size = engine::TextFormat::nativeSize, .color = 0xfed069};
  add<engine::TextField>(s_.assets.fonts(), GameConfig::gameWidth, 60, "BRODEK VANTOR ZODERIV", title).y = 30;

  engine::TextFormat entry{.font = "brodekfont", .size = engine::TextFormat::nativeSize};
  auto& play = add<engine::TextField>(s_.assets.fonts(), 160, 30, s_.textos().MENU_JUGAR, entry);
  play.setName("menuJugar");
  play.setPosition(112, 120);
  play.addEventListener(
      engine::events::Touch,
      [this, &play](engine::Event& event) {
        if (!event.touch(play, engine::TouchPhase::Ended)) return;
        // The difficulty menu's humble level.
        s_.config.restartGameParameters();
        s_.config.dificulty = 3.01;
        s_.config.viewRects = false;
        s_.config.stageNum = -1;
        requestScreenChange(play, ScreenTarget::Intro);
      },
      play.life());

  power = &add<engine::Quad>(GameConfig::gameWidth, GameConfig::gameHeight, 0xffffff);
  power->blendMode = engine::BlendMode::Add;
  power->touchable = false;
  power->setAlpha(0);
  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { onFrame(); }, life());
}

void MainMenu::onFrame() {
  // The menu music fades in from silence on the first menu after start-up.
  if (s_.config.music && s_.audio.volumenActual + 0.001 <= SoundPlayer::musicVolume) {
    s_.audio.setMusicVolumeTo(s_.audio.volumenActual + 0.001);
  }
  if (power) power->setAlpha(power->alpha() - 0.02f);
}

void MainMenu::cambiarMenuA(std::string_view) {
  if (power) power->setAlpha(0.7f);
  s_.audio.playEffect("plumSound");
}

}  // namespace brodek
