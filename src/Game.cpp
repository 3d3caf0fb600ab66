/*
 * Runs one screen at a time and swaps it whenever a SCREEN_CHANGE event arrives. Set-up waits
 * until the object is on the stage: it loads the saved settings, shows the menu, then adds the
 * overlays. Each later request goes through onScreenChange, which disposes of the old screen
 * before building the next and reorders the children last, since a new child would otherwise cover
 * the overlays. Successive fights share fightState and the touch controls.
 */
#include "Game.hpp"

#include "core/ScreenChange.hpp"

namespace brodek {

Game::Game(Services& services) : s_(services) {
  setName("game");
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { onAddedToStage(); }, life());
}

// The main menu is the fallback, so this also answers "mainMenu" while no screen exists yet.
std::string_view Game::currentScreen() const {
  if (InGameScreen) return "InGameScreen";
  if (escena) return "escena";
  return "mainMenu";
}

void Game::onAddedToStage() {
  GameConfig& c = s_.config;
  c.retrieve(s_.framework.platform().language());
  if (!GameConfig::testeando) {
    // saltarIntro starts out true in GameConfig, so a build without the test switch has to clear
    // it here.
    c.chetos = c.viewRects = c.saltarIntro = false;
  } else {
    // Assigned after the record is loaded, so the saved amount does not replace it.
    c.dedezuded = 1000000;
  }
  showMainMenu();
  addEventListener(
      SCREEN_CHANGE, [this](engine::Event& event) { onScreenChange(event); }, life());
  addOverlays();
}

engine::Image* Game::addScanLines(std::string name, std::string_view picture, float height) {
  auto& lines = add<engine::Image>(&s_.assets.getTexture(picture));
  lines.setName(std::move(name));
  lines.blendMode = engine::BlendMode::Multiply;
  lines.touchable = false;
  // gameWidth is half the logical stage: 2 x 384 gives the full 768.
  lines.setWidth(2 * GameConfig::gameWidth);
  lines.setHeight(height);
  return &lines;
}

void Game::addOverlays() {
  pixelTrama = addScanLines("pixelTrama", "PixelTrama", 600);  // taller than the stage

  logroSnackbar = &add<LogroSnackbar>(&s_);
  fightState.achievements = logroSnackbar;  // the fights grant through the one notice
  logroSnackbar->setName("logroSnackbar");
  logroSnackbar->setScale(2);
  logroSnackbar->touchable = false;

  pixelTrama2 = addScanLines("pixelTrama2", "PixelTrama2", 2 * GameConfig::gameHeight);

  engine::TextFormat trace{.font = "brodekfont",
                           .size = 18,
                           .color = 0xFFFF88,
                           .hAlign = engine::HAlign::Left,
                           .vAlign = engine::VAlign::Top};
  tracer = &add<engine::TextField>(s_.assets.fonts(), 600, 300, s_.config.tracerText, trace);
  tracer->setName("tracer");
  tracer->setPosition(38, 50);
  tracer->setAlpha(0.8f);
  tracer->touchable = false;
  tracer->visible = s_.config.tracerVisible;
}

void Game::onScreenChange(engine::Event& event) {
  const auto* request = event.dataAs<ScreenChangeData>();
  if (!request) return;
  // Copied out first, because the request belongs to the event and the old screen is removed
  // before the switch reads the target.
  const ScreenTarget target = request->target;
  event.stopPropagation();
  if (logroSnackbar) logroSnackbar->desaparecerLogro();
  // Saves what the departing screen left in the settings before a case below changes them.
  s_.config.store();
  disposeCurrentScreen();

  GameConfig& c = s_.config;
  switch (target) {
    case ScreenTarget::Intro:
      showScene(SceneKind::Intro);
      s_.audio.setMusic("Intro");
      // No stage is chosen at this point; a valid number has to be set before showFight runs.
      c.stageNum = -1;
      c.roundWins = c.roundLoses = c.totalRoundLoses = 0;
      break;
    case ScreenTarget::Retry:
      // A retry only adds this step, then goes through the same stage rules and fight as Next.
      prepareRetry(c);
      [[fallthrough]];
    case ScreenTarget::Next:
      applyStageRules(c);
      showFight();
      break;
    case ScreenTarget::Menu:
      // Paid before the menu is built, so its constructor already finds the settings updated.
      payRunEarnings(c);
      showMainMenu();
      mainMenu->cambiarMenuA("mainMenu");
      s_.audio.playEffect("koSound");
      if (mainMenu->power) mainMenu->power->setAlpha(0.7f);
      break;
    case ScreenTarget::Win:
      showScene(SceneKind::Win);
      s_.audio.setMusic("Victoria");
      break;
    case ScreenTarget::Lose:
      payRunEarnings(c);
      showScene(SceneKind::Lose);
      s_.audio.setMusic("Derrota");
      break;
  }
  bringOverlaysToTop();
  // What the change itself paid or advanced is saved at once, not at the next change.
  c.store();
}

// Clearing each pointer along with the removal keeps currentScreen and Startup from using a screen
// that may be gone. inGameInput is left in place for the next fight.
void Game::disposeCurrentScreen() {
  // Each screen leaves the tree here; the one that sent the request is kept alive until its dispatch returns.
  if (InGameScreen) {
    removeChild(InGameScreen);
    InGameScreen = nullptr;
  }
  if (mainMenu) {
    removeChild(mainMenu);
    mainMenu = nullptr;
  }
  if (escena) {
    removeChild(escena);
    escena = nullptr;
  }
}

void Game::showMainMenu() { mainMenu = addChild(std::make_shared<MainMenu>(s_)); }

void Game::showScene(SceneKind kind) { escena = addChild(std::make_shared<Escena>(s_, kind)); }

void Game::showFight() {
  if (!inGameInput) inGameInput = addChild(std::make_shared<InGameInput>(s_, fightState));
  // A fight always has a stage by now (the intro's mail sets the first); anything else is a fault of the caller.
  auto stage = static_cast<std::size_t>(s_.config.stageNum);
  // at() throws for an index outside the list; a stageNum of -1 becomes a huge size_t and ends
  // there too.
  InGameScreen = addChild(std::make_shared<InGame>(s_, fightState, std::string(GameConfig::stageList.at(stage))));
  // The controls are children already, so the fight is moved to the bottom to stay beneath them.
  setChildIndex(InGameScreen, 0);
}

void Game::bringOverlaysToTop() {
  // Each one moves to the last index in turn, so the list reads from bottom to top and tracer ends
  // above the rest. Overlays not made yet are skipped.
  for (engine::DisplayObject* overlay :
       std::initializer_list<engine::DisplayObject*>{logroSnackbar, pixelTrama, pixelTrama2, tracer}) {
    if (overlay) setChildIndex(overlay, numChildren() - 1);
  }
}

}  // namespace brodek
