#pragma once

#include <memory>
#include <optional>

#include "core/Assets.hpp"
#include "core/GameConfig.hpp"
#include "core/Lifecycle.hpp"
#include "core/RecordFile.hpp"
#include "core/Services.hpp"
#include "core/SoundPlayer.hpp"
#include "engine/Application.hpp"
#include "engine/Framework.hpp"
#include "texts/LangTable.hpp"

namespace brodek {

class Game;

// The first object of the game and the owner of everything it shares for its life. It fixes the logical stage at
// 768 by 448 on a viewport of the screen, makes the root `Game`, and follows the application's lifecycle: leaving
// the app pauses a fight in play, mutes the music, saves and suspends the frame loop; coming back resumes it and
// gives the music its volume back.
class Startup final : public engine::Application {
 public:
  static constexpr float stageWidth = 768;
  static constexpr float stageHeight = 448;

  explicit Startup(engine::Platform& platform);
  ~Startup() override;

  void resize(engine::ScreenSize full, engine::ScreenSize usable) override;
  engine::Rect viewport() const override { return viewport_; }

  void touch(int finger, engine::TouchPhase phase, engine::Point pixels) override;
  void keyDown(int code) override;
  void keyUp(int code) override;

  void activate() override { onActivate(); }
  void deactivate() override { onDeactivate(); }
  void exiting() override { onExiting(); }

  bool running() const override;
  void step() override;
  void draw(engine::Painter& painter) override;
  engine::Stage& stage() override;
  void describe(nlohmann::json& state) const override;

  void onDeactivate();
  void onActivate();
  void onExiting();

  Game& game() { return *game_; }
  GameConfig& config() { return config_; }
  SoundPlayer& audio() { return audio_; }
  Assets& assets() { return assets_; }
  engine::Framework& framework() { return framework_; }

  std::optional<double> volumeAnt;  // the music volume kept at the last deactivation

 private:
  engine::Platform& platform_;
  TextTables texts_;
  RecordFile recordFile_;
  GameConfig config_;
  engine::Framework framework_;
  Assets assets_;
  SoundPlayer audio_;
  Services services_;
  Game* game_ = nullptr;
  engine::Rect viewport_;
};

}  // namespace brodek
