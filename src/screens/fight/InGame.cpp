#include "screens/fight/InGame.hpp"

#include "core/ScreenChange.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"

namespace brodek {

std::string_view stageTrack(std::string_view stageKey) {
  if (stageKey == "tarvil") return "Tarvil";
  if (stageKey == "kranzer") return "Kranzer";
  if (stageKey == "nefira") return "Nefira";
  if (stageKey == "orvano") return "Orvanael";
  if (stageKey == "danKorvel") return "DanKorvel";
  if (stageKey == "kedorb") return "Kedorb";
  return "Br0d3k";
}

InGame::InGame(Services& services, std::string stageKey) : s_(services), stageKey_(std::move(stageKey)) {
  setName("InGameScreen");
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
  // Leaving the tree ends every pending delayed call and animation.
  addEventListener(
      engine::events::RemovedFromStage, [this](engine::Event&) { s_.clock().purge(); }, life());
}

void InGame::build() {
  setScale(2);
  auto index = stageIndex(stageKey_).value_or(0);
  s_.config.enemyName = std::string(GameConfig::enemyIdList[static_cast<std::size_t>(index)]);
  s_.audio.setMusicVolumeTo(SoundPlayer::musicVolume);
  s_.audio.setMusic(stageTrack(stageKey_));
  s_.audio.setMusicVolumeTo(SoundPlayer::musicVolume);

  std::string picture = "Stage" + s_.config.enemyName;
  if (stageKey_ == "kedorb") picture = "StageKedorb0";
  add<engine::Image>(&s_.assets.getTexture(picture));
  engine::TextFormat label{.font = "brodekfont", .size = engine::TextFormat::nativeSize};
  add<engine::TextField>(s_.assets.fonts(), GameConfig::gameWidth, 30, s_.textos().textos(stageKey_).nombreHUD, label);

  for (bool won : {true, false}) {
    auto& zone = add<engine::Quad>(GameConfig::gameWidth / 2, GameConfig::gameHeight, 0);
    zone.setName(won ? "standInWin" : "standInLose");
    zone.x = won ? 0 : GameConfig::gameWidth / 2;
    zone.setAlpha(0);
    zone.addEventListener(
        engine::events::Touch,
        [this, &zone, won](engine::Event& event) {
          if (event.touch(zone, engine::TouchPhase::Ended)) endRound(won);
        },
        zone.life());
  }
}

void InGame::endRound(bool won) {
  GameConfig& c = s_.config;
  if (won) {
    ++c.roundWins;
  } else {
    ++c.roundLoses;
    ++c.totalRoundLoses;
  }
  c.store();
  bool story = c.currentGameMode == GameMode::Story;
  if (story && c.roundWins > 1 && c.stageNum >= kFinalStage) return requestScreenChange(*this, ScreenTarget::Win);
  if (story && c.roundLoses > 1) return requestScreenChange(*this, ScreenTarget::Lose);
  requestScreenChange(*this, !story && !won ? ScreenTarget::Menu : ScreenTarget::Next);
}

}  // namespace brodek
