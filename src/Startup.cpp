/*
 * Builds the shared objects, puts a Game at the root of the framework and passes the platform's
 * calls on. Members are built in the order the header declares them, and later ones use earlier
 * ones: the sound player takes the settings, the assets and the framework's dice. Input, stepping
 * and drawing go straight to the framework, while the lifecycle calls also touch the fight, the
 * music and the saved record.
 */
#include "Startup.hpp"

#include <nlohmann/json.hpp>

#include "Game.hpp"
#include "core/DialogueScripts.hpp"
#include "core/SavedRecord.hpp"

namespace brodek {

namespace {

std::filesystem::path recordPath(const engine::Platform& platform) {
  return platform.saveFolder() / (std::string(kRecordStore) + ".json");
}

}  // namespace

Startup::Startup(engine::Platform& platform)
    : platform_(platform),
      recordFile_(recordPath(platform)),
      config_(texts_, &recordFile_),
      framework_(platform, stageWidth, stageHeight),
      assets_(platform),
      audio_(config_, assets_, platform.mixer(), framework_.dice()),
      services_{framework_, config_, assets_, audio_},
      viewport_{0, 0, stageWidth, stageHeight} {
  // The talks must be in the language tables before the root is set, since GameConfig fills its
  // active texts from those tables.
  loadDialogueScripts(texts_, platform.assets());
  framework_.setViewport(viewport_);
  auto root = std::make_shared<Game>(services_);
  // Taken before the move empties root; the framework then holds the Game and this pointer only
  // borrows it.
  game_ = root.get();
  framework_.setRoot(std::move(root));
  framework_.start();
}

// The screens hold on to the sound player and the registry, so the tree goes first, while all of them still exist.
Startup::~Startup() { framework_.setRoot(nullptr); }

void Startup::resize(engine::ScreenSize full, engine::ScreenSize usable) {
  viewport_ = viewportFor(full, usable);
  framework_.setViewport(viewport_);
}

void Startup::touch(int finger, engine::TouchPhase phase, engine::Point pixels) {
  framework_.touch(finger, phase, pixels);
}
void Startup::keyDown(int code) { framework_.keyDown(code); }
void Startup::keyUp(int code) { framework_.keyUp(code); }

bool Startup::running() const { return framework_.started(); }
void Startup::step() { framework_.step(); }
void Startup::draw(engine::Painter& painter) { framework_.render(painter); }
engine::Stage& Startup::stage() { return framework_.stage(); }

void Startup::onDeactivate() {
  // The controls and the fight screen are null until made, and a fight not in play is left as it
  // is.
  if (game_->inGameInput && game_->InGameScreen && fightInPlay(game_->InGameScreen->status())) {
    game_->InGameScreen->pause = true;
    game_->inGameInput->pausear();
  }
  // Read before muting, otherwise the volume to restore would be 0.
  volumeAnt = audio_.volumenActual;
  audio_.setMusicVolumeTo(0);
  // A phone may end a suspended app without warning: what was won so far is written now.
  config_.store();
  framework_.stop();
}

void Startup::onActivate() {
  framework_.start();
  // Empty until the first deactivation, so an activation before that leaves the volume alone. A
  // fight paused by onDeactivate is not resumed here.
  if (volumeAnt) audio_.setMusicVolumeTo(*volumeAnt);
}

void Startup::onExiting() {
  platform_.trace("exiting");
  config_.store();
}

void Startup::describe(nlohmann::json& state) const {
  const GameConfig& c = config_;
  state["screen"] = std::string(game_->currentScreen());
  state["config"] = {
      {"currentGameMode", static_cast<int>(c.currentGameMode)},
      {"stageNum", c.stageNum},
      {"roundWins", c.roundWins},
      {"roundLoses", c.roundLoses},
      {"totalPoints", c.totalPoints},
      {"dedezuded", c.dedezuded},
      {"language", c.language},
      {"currentSkin", c.currentSkin},
      {"music", audio_.musicPlaying},
      {"volumenActual", audio_.volumenActual},
  };
  // Indexing state["fight"] creates the key, so it is touched only while a fight screen exists.
  if (game_->InGameScreen) game_->InGameScreen->describe(state["fight"]);
}

}  // namespace brodek
