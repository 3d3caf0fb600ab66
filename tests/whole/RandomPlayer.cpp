#include "whole/RandomPlayer.hpp"

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "Driver.hpp"
#include "Game.hpp"
#include "HeadlessPlatform.hpp"
#include "Startup.hpp"
#include "core/RecordFile.hpp"
#include "core/SavedRecord.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Stage.hpp"
#include "objects/fight/GameMenu.hpp"
#include "objects/fight/Hud.hpp"
#include "screens/fight/InGameInput.hpp"
#include "screens/menus/DifficultyMenu.hpp"
#include "screens/menus/HallOfFame.hpp"
#include "screens/menus/LogrosMenu.hpp"
#include "screens/menus/MaestriaMenu.hpp"
#include "screens/menus/OptionsMenu.hpp"
#include "screens/menus/PlayMenu.hpp"
#include "screens/menus/TrainingMenu.hpp"
#include "whole/Audit.hpp"

namespace brodek::whole {

namespace {

// Unpaused fight frames in which neither the round clock nor either fighter changes at all: half a minute of
// that is a fight nobody can finish. A fight paused for a talk or a hint waits for a touch, which this player
// gives often; frozen that long outside the pause menu, it waits for something no touch gives.
constexpr std::int64_t kLongestStillFight = 30 * 60;
constexpr std::int64_t kLongestStillPause = 3 * 60 * 60;

constexpr std::array<int, 9> kFightKeys{fightkeys::Left, fightkeys::Up,    fightkeys::Right,
                                        fightkeys::Down, fightkeys::Space, fightkeys::A,
                                        fightkeys::S,    fightkeys::Punch, fightkeys::Kick};

constexpr std::array<engine::ScreenSize, 5> kScreens{engine::ScreenSize{768, 448}, engine::ScreenSize{1920, 1080},
                                                     engine::ScreenSize{2400, 1080}, engine::ScreenSize{800, 360},
                                                     engine::ScreenSize{1024, 768}};

std::string recordPath() { return std::string(kRecordStore) + ".json"; }

// Where a fighter stands, how it fares and what it does; a clip that only loops in place does not count.
struct FighterPulse {
  double x = 0, y = 0, vida = 0;
  int animation = -1;
  bool operator==(const FighterPulse&) const = default;
};

FighterPulse pulseOf(const Zoderiv* f) {
  if (!f) return {};
  return {f->x, f->y, f->vida, static_cast<int>(f->currentAnimation)};
}

struct FightPulse {
  double tiempoRound = 0, segundos = 0;
  FighterPulse hero, enemy;
  bool operator==(const FightPulse&) const = default;
};

// The page of the menus that shows, for the log.
std::string menuPage(const MainMenu& menu) {
  const engine::DisplayObject* page = menu.subScreen();
  if (!page) return "mainMenu";
  if (dynamic_cast<const PlayMenu*>(page)) return "mainMenu/play";
  if (dynamic_cast<const DifficultyMenu*>(page)) return "mainMenu/difficulty";
  if (dynamic_cast<const TrainingMenu*>(page)) return "mainMenu/training";
  if (dynamic_cast<const MaestriaMenu*>(page)) return "mainMenu/mastery";
  if (dynamic_cast<const LogrosMenu*>(page)) return "mainMenu/achievements";
  if (dynamic_cast<const OptionsMenu*>(page)) return "mainMenu/options";
  if (dynamic_cast<const HallOfFame*>(page)) return "mainMenu/hallOfFame";
  return "mainMenu/other";
}

std::string dump(const GameConfig& config) { return recordToJson(config).dump(); }

// What a control still holds although no finger and no key is down; nullptr when nothing is held.
const char* heldControl(Startup& app) {
  if (app.stage().activeTouches() > 0) return "a touch";
  const Game& game = app.game();
  if (const InGameInput* c = game.inGameInput; c && c->joystick) {
    if (!c->heldKeys().empty()) return "a touch control's key";
    if (c->icoPunch->filter || c->icoKick->filter) return "a pressed button's look";
    if (c->joystick->x != c->joystickBase->x || c->joystick->y != c->joystickBase->y) return "the joystick's knob";
  }
  const FightState& f = game.fightState;
  const bool down = f.hero && f.hero->keyPressedDown;
  if (game.InGameScreen &&
      (f.keyPressedLeft || f.keyPressedRight || f.keyPressedUp || down || f.keyPressedP || f.keyPressedK))
    return "a fight key";
  return nullptr;
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, std::filesystem::path folder)
    : seed_(seed), dice_(seed), folder_(std::move(folder)) {
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

void RandomPlayer::writeRecord(Start start) {
  RecordFile file(folder_ / recordPath());
  if (start == Start::LastRecord) return;
  if (start == Start::NewGame) {
    std::filesystem::remove(file.path());
    return;
  }
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(dice_); };
  auto upTo = [&](std::int64_t n) { return std::uniform_int_distribution<std::int64_t>(0, n)(dice_); };

  TextTables texts;
  GameConfig c(texts);
  int next = 1;
  const double owned = std::uniform_real_distribution<double>(0, 1)(dice_);
  for (const auto& [key, row] : texts.LangES.desbloqueablesList) {
    if (chance(owned)) c.unlockedLogros[key] = next++;
  }
  for (std::string_view skin : GameConfig::skinList) {
    if (chance(owned)) c.unlockedLogros[std::string(skin)] = next++;
  }
  // The other two modes open by these achievements; most rich records have them.
  for (const char* mode : {"DerrotaAposta", "PutoAmo"}) {
    if (!c.isUnlocked(mode) && chance(0.8)) c.unlockedLogros[mode] = next++;
  }
  std::vector<int> bought;
  for (int id = 1; id < kTranscendenceId; ++id) {
    if (chance(owned)) {
      c.unlockedLogros["maestriaId" + std::to_string(id)] = next++;
      bought.push_back(id);
    }
  }
  c.numUnlockedLogros = next;
  // Equipped masteries are bought ones, each at most once, without two of one family.
  const MasteryTable& table = texts.LangES.maestriasList;
  std::vector<int> worn;
  for (std::size_t slot = 0; slot < c.maestriasSeleccionadas.size(); ++slot) {
    int value = slot > 0 && chance(0.3) ? -1 : 0;
    if (value == 0 && !bought.empty() && chance(0.8)) {
      int id = bought[static_cast<std::size_t>(upTo(static_cast<std::int64_t>(bought.size()) - 1))];
      bool clash = false;
      for (int other : worn) {
        const std::string& tag = table[static_cast<std::size_t>(id)].similares;
        clash |= other == id || (!tag.empty() && table[static_cast<std::size_t>(other)].similares == tag);
      }
      if (!clash) {
        value = id;
        worn.push_back(id);
      }
    }
    c.maestriasSeleccionadas[slot] = value;
  }
  std::vector<int> skins;
  for (int i = 0; i < kSkinCount; ++i) {
    if (c.isUnlocked(GameConfig::skinList[static_cast<std::size_t>(i)])) skins.push_back(i);
  }
  c.currentSkin = skins[static_cast<std::size_t>(upTo(static_cast<std::int64_t>(skins.size()) - 1))];
  c.dedezuded = chance(0.5) ? upTo(3000) : upTo(2'000'000);
  c.transcendence = 100 + 25 * static_cast<int>(upTo(4));
  c.maxStageNum = 1 + static_cast<int>(upTo(kStageCount - 1));
  c.record = static_cast<std::int32_t>(upTo(50000));
  c.comboRecord = static_cast<int>(upTo(40));
  c.recordMaestria = static_cast<std::int32_t>(upTo(30));
  c.trainingEnemy = static_cast<int>(upTo(c.maxStageNum - 1));
  if (c.trainingEnemy == kCloneIntroStage) c.trainingEnemy = 0;
  c.showTutorial = chance(0.3);
  c.unlockedTransform = chance(0.5);
  c.entrenamientoAI = chance(0.5);
  c.sound = chance(0.7);
  c.music = chance(0.7);
  c.freeJoystick = chance(0.5);
  c.language = chance(0.5) ? "LangES" : "LangEN";
  auto record = recordToJson(c);
  if (chance(0.3)) {
    // Unlock numbers that the game did not write: a counter missing, of the wrong kind, below or far above the
    // numbers held, numbers above it, a transcendence beyond any game's.
    auto& fields = record[std::string(kRecordKey)];
    const nlohmann::ordered_json counters[] = {nullptr, "7", 3.5, 0, -5, 1e20, 2, 200, 1e15};
    const auto shape = static_cast<std::size_t>(upTo(std::size(counters)));
    if (shape < std::size(counters)) fields["numUnlockedLogros"] = counters[shape];
    if (shape == std::size(counters)) fields.erase("numUnlockedLogros");
    for (auto& [key, value] : fields["unlockedLogros"].items()) {
      if (value.get<int>() > 1 && chance(0.3)) value = value.get<int>() * 3 + upTo(100);
    }
    if (chance(0.2)) fields["transcendence"] = 1000000;
  }
  if (auto failure = file.write(record.dump())) throw std::runtime_error("cannot write the record: " + *failure);
}

std::string RandomPlayer::play(std::int64_t steps) {
  while (stepsDone < steps) {
    std::string fault = playOneGame(steps - stepsDone);
    if (!fault.empty()) {
      std::ostringstream out;
      out << "seed " << seed_ << ", game " << games << ", step " << stepsDone << ": " << fault;
      return out.str();
    }
  }
  return {};
}

std::string RandomPlayer::playOneGame(std::int64_t budget) {
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(dice_); };
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice_); };
  auto fraction = [&] { return std::uniform_real_distribution<float>(0, 1)(dice_); };

  const int pick = between(0, 9);
  writeRecord(games == 0 || pick < 2 ? (pick % 2 ? Start::NewGame : Start::RichRecord)
              : pick < 6             ? Start::RichRecord
                                     : Start::LastRecord);
  ++games;
  const std::int64_t length = std::min<std::int64_t>(budget, between(20'000, 120'000));
  // How often, in a running round, the opponent falls to one blow: some games are played far better than others.
  const double knockOuts = chance(0.5) ? 0.02 : 0.002;
  // Some players mostly close the pause menu again with the space bar rather than leave the fight from it.
  const bool persistent = chance(0.5);

  drive::HeadlessPlatform platform(folder_, chance(0.5) ? "es" : "en", dice_() | 1);
  auto app = std::make_unique<Startup>(platform);
  drive::Driver driver(*app, {}, &platform.mixer());
  engine::ScreenSize screen = kScreens[static_cast<std::size_t>(between(0, kScreens.size() - 1))];
  app->resize(screen, screen);

  Game& game = app->game();
  GameConfig& config = app->config();
  std::set<int> fingers, keys;
  bool away = false;
  FightPulse last;
  const InGame* lastFight = nullptr;
  std::int64_t stillPlaying = 0, stillPaused = 0;
  std::int64_t played = 0;
  std::size_t traced = 0;

  auto where = [&] {
    if (!game.InGameScreen) return std::string(game.currentScreen());
    static constexpr std::array<const char*, 3> modes{"story", "training", "mastery"};
    return std::string(modes[static_cast<std::size_t>(config.currentGameMode)]) + "/" +
           std::string(game.InGameScreen->stageKey());
  };
  // One frame, and everything that must hold after it.
  auto step = [&]() -> std::string {
    ++played;
    ++stepsDone;
    if (!app->running()) return {};  // away: nothing moves, nothing to check
    driver.step();
    if (game.mainMenu) {
      ++stepsIn[menuPage(*game.mainMenu)];
    } else if (game.escena) {
      static constexpr std::array<const char*, 3> kinds{"escena/intro", "escena/win", "escena/lose"};
      ++stepsIn[kinds[static_cast<std::size_t>(game.escena->kind())]];
    } else {
      ++stepsIn[std::string(game.currentScreen())];
    }
    if (game.fightState.gameMenu && game.fightState.gameMenu->visible) ++stepsIn["InGameScreen/pauseMenu"];
    if (config.dedezuded < 0) return "the balance is negative: " + std::to_string(config.dedezuded);
    for (; traced < platform.traced.size(); ++traced) {
      if (platform.traced[traced].starts_with("assets:")) return where() + ": " + platform.traced[traced];
    }
    if (played % 600 == 0) {
      auto gaps = auditTree(app->stage(), app->assets().fonts());
      if (!gaps.empty()) return where() + ": " + gaps.front();
    }
    const InGame* fight = game.InGameScreen;
    if (!fight) {
      lastFight = nullptr;
      stillPlaying = stillPaused = 0;
      return {};
    }
    ++stepsIn[where()];
    const FightState& f = game.fightState;
    if (fight != lastFight) {
      fights.insert(where());
      lastFight = fight;
      stillPlaying = stillPaused = 0;
    }
    FightPulse now{f.tiempoRound, f.segundosTiempo, pulseOf(f.hero), pulseOf(f.enemyChar)};
    const bool menuOpen = f.pause && f.gameMenu && f.gameMenu->visible;
    const bool same = now == last;
    stillPlaying = same && !f.pause ? stillPlaying + 1 : 0;
    stillPaused = same && f.pause && !menuOpen ? stillPaused + 1 : 0;
    longestStill = std::max(longestStill, stillPlaying);
    if (stillPlaying > kLongestStillFight) return "the fight " + where() + " stood still for half a minute";
    if (stillPaused > kLongestStillPause) return "the fight " + where() + " stayed paused for three minutes";
    last = now;
    return {};
  };
  // While a scene runs with the HUD hidden, what leaving the app must leave as it is: no pause asked for, no menu,
  // whose closing would show the HUD and the controls, and neither of those shown.
  auto hiddenScene = [&]() -> std::optional<std::tuple<int, bool, bool, bool>> {
    const FightState& f = game.fightState;
    if (!game.InGameScreen || !f.goScene || !f.hud || f.hud->visible || !game.inGameInput) return std::nullopt;
    return std::tuple(game.inGameInput->pauseRequests, f.gameMenu->visible, f.hud->visible,
                      game.inGameInput->KickButton->visible);
  };
  // While the game is away nothing acts: the screen, the money and the record stay as they left; and as no finger
  // or key is down when it comes back, no control may be held then either.
  auto awayState = [&] { return where() + (game.mainMenu ? menuPage(*game.mainMenu) : "") + dump(config); };
  std::string leftAs;
  auto comeBack = [&]() -> std::string {
    app->activate();
    away = false;
    if (awayState() != leftAs) return "the game acted while away: " + awayState() + " instead of " + leftAs;
    if (const char* held = heldControl(*app)) return std::string("back from the background, ") + held + " is held";
    return {};
  };
  auto toPixels = [&](float x, float y) {
    engine::Rect vp = app->viewport();
    return engine::Point{vp.x + x * vp.width / Startup::stageWidth, vp.y + y * vp.height / Startup::stageHeight};
  };
  // Somewhere worth touching: mostly what listens to touches, sometimes anywhere on the screen.
  auto target = [&]() -> engine::Point {
    std::vector<engine::Rect> listening = pressable(app->stage(), {Startup::stageWidth, Startup::stageHeight});
    if (!listening.empty() && chance(0.8)) {
      const engine::Rect& r = listening[static_cast<std::size_t>(between(0, listening.size() - 1))];
      if (chance(0.5)) return r.center();
      return {r.x + fraction() * r.width, r.y + fraction() * r.height};
    }
    return {fraction() * Startup::stageWidth, fraction() * Startup::stageHeight};
  };

  try {
    while (played < length) {
      std::string fault;
      const int action = between(0, 99);
      const bool inFight = game.InGameScreen != nullptr;
      const GameMenu* pauseMenu = inFight ? game.fightState.gameMenu : nullptr;
      if (persistent && pauseMenu && pauseMenu->visible && chance(0.8)) {
        app->keyDown(fightkeys::Space);
        fault = step();
        app->keyUp(fightkeys::Space);
        if (!fault.empty()) return fault;
        continue;
      }
      if (inFight && game.InGameScreen->roundRunning() && game.fightState.enemyChar && chance(knockOuts)) {
        // The blow of a player far better than this one, so that story runs reach the last stages.
        game.fightState.enemyChar->vida = -1;
        game.fightState.updateHud = true;
      }
      if (action < (inFight ? 20 : 45)) {
        // A tap, or a touch held a while.
        engine::Point p = target();
        int finger = between(0, 4);
        if (fingers.count(finger)) continue;
        app->touch(finger, engine::TouchPhase::Began, toPixels(p.x, p.y));
        for (int n = between(0, 12); n >= 0 && fault.empty(); --n) fault = step();
        app->touch(finger, engine::TouchPhase::Ended, toPixels(p.x, p.y));
      } else if (action < 55) {
        // Fingers that stay down, slide and lift across later actions.
        int finger = between(0, 4);
        engine::Point p = target();
        if (!fingers.count(finger)) {
          fingers.insert(finger);
          app->touch(finger, engine::TouchPhase::Began, toPixels(p.x, p.y));
        } else if (chance(0.6)) {
          app->touch(finger, engine::TouchPhase::Moved, toPixels(p.x, p.y));
        } else {
          fingers.erase(finger);
          app->touch(finger, engine::TouchPhase::Ended, toPixels(p.x, p.y));
        }
      } else if (action < (inFight ? 88 : 70)) {
        // Keys, mostly the fight's, held across steps; now and then one the game doesn't use.
        int code =
            chance(0.95) ? kFightKeys[static_cast<std::size_t>(between(0, kFightKeys.size() - 1))] : between(1, 300);
        if (keys.count(code)) {
          keys.erase(code);
          app->keyUp(code);
        } else {
          keys.insert(code);
          app->keyDown(code);
        }
      } else if (action < 97) {
        for (int n = between(1, chance(0.1) ? 400 : 30); n > 0 && fault.empty(); --n) fault = step();
      } else if (action < 98) {
        // Leaving the app and coming back, sometimes with input in between that nobody may see.
        if (!away) {
          const auto scene = hiddenScene();
          leftAs = awayState();
          app->deactivate();
          if (scene && hiddenScene() != scene)
            return "going to the background in the scene " + std::string(sceneName(*game.fightState.goScene)) +
                   " paused it or changed what it shows";
          away = true;
          fingers.clear();
          keys.clear();
        } else {
          fault = comeBack();
        }
      } else {
        screen = kScreens[static_cast<std::size_t>(between(0, kScreens.size() - 1))];
        app->resize(screen, screen);
      }
      if (away && chance(0.3) && fault.empty()) fault = comeBack();
      if (fault.empty()) fault = step();
      if (!fault.empty()) return fault;
    }
  } catch (const std::exception& e) {
    return std::string("the game threw: ") + e.what();
  }

  app->exiting();
  const std::string kept = dump(config);
  app.reset();
  TextTables texts;
  RecordFile file(folder_ / recordPath());
  GameConfig loaded(texts, &file);
  loaded.retrieve("en");
  if (dump(loaded) != kept) return "the record loads again as " + dump(loaded) + " instead of " + kept;
  for (const auto& [key, value] : loaded.unlockedLogros) {
    if (value > 1 && value >= loaded.numUnlockedLogros) return key + " holds the next unlock number " + kept;
  }
  return {};
}

std::string RandomPlayer::summary() const {
  std::ostringstream out;
  out << stepsDone << " steps in " << games << " games; longest still fight " << longestStill << " frames\n";
  for (const auto& [place, steps] : stepsIn) out << "  " << place << ": " << steps << " steps\n";
  out << "  fights begun in:";
  for (const auto& fight : fights) out << ' ' << fight;
  out << '\n';
  return out.str();
}

}  // namespace brodek::whole
