#include "screens/story/Escena.hpp"

#include "core/ScreenChange.hpp"
#include "engine/Image.hpp"

namespace brodek {

Escena::Escena(Services& services, SceneKind kind) : s_(services), kind_(kind) {
  setName("escena");
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

std::vector<std::string> Escena::pages() const {
  const Textos& t = s_.config.texts.textos;
  switch (kind_) {
    case SceneKind::Intro:
      return {t.NARRADOR_INTRO_1, t.NARRADOR_INTRO_2};
    case SceneKind::Win:
      return {t.END_WIN1, t.END_WIN2, t.END_WIN3, t.END_WIN4};
    case SceneKind::Lose:
      return {t.NARRADOR_LOSE1, t.NARRADOR_LOSE2};
  }
  return {};
}

void Escena::build() {
  s_.audio.setMusic("");
  setScale(2);
  auto& backdrop = add<engine::Quad>(GameConfig::gameWidth, GameConfig::gameHeight, 0x1d0f24);
  backdrop.setName("tocaParaContinuar");
  engine::TextFormat format{.size = 8, .hAlign = engine::HAlign::Left, .vAlign = engine::VAlign::Top};
  narration_ = &add<engine::TextField>(s_.assets.fonts(), 340, 180, pages().front(), format);
  narration_->setPosition(22, 22);
  narration_->touchable = false;
  backdrop.addEventListener(
      engine::events::Touch,
      [this, &backdrop](engine::Event& event) {
        if (event.touch(backdrop, engine::TouchPhase::Ended)) nextPage();
      },
      backdrop.life());
}

void Escena::nextPage() {
  auto all = pages();
  if (++page_ < all.size()) {
    narration_->setText(all[page_]);
    return;
  }
  GameConfig& c = s_.config;
  switch (kind_) {
    case SceneKind::Intro:
      c.stageNum = 0;  // what the trophy mail after the intro does
      return requestScreenChange(*this, ScreenTarget::Next);
    case SceneKind::Win:
      c.popUpList.push_back({.textoTitulo = c.textos().HAS_CONSEGUIDO, .reward = "Dedezuded"});
      return requestScreenChange(*this, ScreenTarget::Menu);
    case SceneKind::Lose:
      if (c.reintentos > 0) {
        // The run's one retry, taken at once.
        s_.audio.setMusic("");
        --c.reintentos;
        c.totalPoints = c.lastStageScore;
        return requestScreenChange(*this, ScreenTarget::Retry);
      }
      return requestScreenChange(*this, ScreenTarget::Menu);
  }
}

}  // namespace brodek
