/*
 * Feeds hand-made SDL events to an input router and compares the calls that come out of it with an
 * expected log. A recording application stands where the game would and appends one line of text
 * for each call it logs. One offscreen window serves the whole suite, while the recorder and the
 * router are built anew for each test, so no held key or log line carries over. The logs are
 * compared as whole ordered lists, so an extra or misplaced call fails a test just as a missing
 * one does.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Keys.hpp"
#include "engine/Stage.hpp"
#include "platform/Host.hpp"

namespace platform {
namespace {

// Writes down every call the platform makes.
class Recorder final : public engine::Application {
 public:
  void resize(engine::ScreenSize, engine::ScreenSize) override { log.push_back("resize"); }
  engine::Rect viewport() const override { return {}; }
  // The log keeps the finger and the phase but drops the point, so these tests say nothing about
  // where a touch lands.
  void touch(int f, engine::TouchPhase p, engine::Point) override {
    log.push_back("touch " + std::to_string(f) + " " + std::to_string(static_cast<int>(p)));
  }
  void keyDown(int code) override { log.push_back("down " + std::to_string(code)); }
  void keyUp(int code) override { log.push_back("up " + std::to_string(code)); }
  void activate() override { log.push_back("activate"); }
  void deactivate() override { log.push_back("deactivate"); }
  void exiting() override { log.push_back("exiting"); }
  bool running() const override { return true; }
  void step() override {}
  void draw(engine::Painter&) override {}
  engine::Stage& stage() override { return stage_; }
  void describe(nlohmann::json&) const override {}
  std::vector<std::string> log;

 private:
  engine::Stage stage_{768, 448};
};

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event mouse(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 10;
  return e;
}

struct Router : ::testing::Test {
  static void SetUpTestSuite() {
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    // The static pointer takes over ownership here and holds it until TearDownTestSuite deletes
    // the window.
    window = Window::open("input", {64, 64, true}, error).release();
    ASSERT_NE(window, nullptr) << error;
  }
  static void TearDownTestSuite() { delete window; }
  static Window* window;
  // Must stay declared before the router, which is built with a reference to it.
  Recorder app;
  InputRouter router{app, *window};
};
Window* Router::window = nullptr;

// SDL's own value for S is 115, yet 83 is expected: the router translates. Print Screen comes last
// and must leave no line at all.
TEST_F(Router, KeyRepeatsAreDroppedAndCodesAreTheGames) {
  for (auto e : {key(SDL_KEYDOWN, SDLK_s), key(SDL_KEYDOWN, SDLK_s, true), key(SDL_KEYDOWN, SDLK_s, true),
                 key(SDL_KEYUP, SDLK_s), key(SDL_KEYDOWN, SDLK_KP_1), key(SDL_KEYUP, SDLK_KP_1),
                 key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYUP, SDLK_LEFT), key(SDL_KEYDOWN, SDLK_PRINTSCREEN)}) {
    router.handle(e);
  }
  EXPECT_EQ(app.log, (std::vector<std::string>{"down 83", "up 83", "down 97", "up 97", "down 37", "up 37"}));
}

TEST_F(Router, LosingFocusLetsGoOfEverythingAndLifecycleCallsAlternate) {
  router.handle(key(SDL_KEYDOWN, SDLK_RIGHT));
  router.handle(mouse(SDL_MOUSEBUTTONDOWN));
  // Forgets the two presses, so that the list below starts with the loss of focus.
  app.log.clear();
  router.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  router.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // a second deactivation is not passed on
  router.handle(key(SDL_KEYUP, SDLK_RIGHT));              // already let go
  router.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  router.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  // The held mouse button is cut off (5), not lifted (3).
  EXPECT_EQ(app.log, (std::vector<std::string>{"up 39", "touch 0 5", "deactivate", "activate"}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(router.handle(quit));
  EXPECT_EQ(app.log.back(), "exiting");
}

}  // namespace
}  // namespace platform
