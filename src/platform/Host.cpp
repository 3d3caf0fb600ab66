/*
 * Opens the SDL window with its GL context, translates SDL events for the game and runs the main
 * loop. Each turn of the loop hands waiting events to the InputRouter, asks the FramePacer how
 * many steps are due, runs them, draws if something may have changed and sleeps until the next
 * step. While the game is not running, the loop only waits for events. The router remembers which
 * keys and fingers are down, so that losing focus can let go of them before the game is
 * deactivated.
 */
#include "platform/Host.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/Clock.hpp"
#include "engine/Keys.hpp"
#include "platform/FramePacer.hpp"
#include "platform/GlRenderer.hpp"

namespace platform {

std::unique_ptr<Window> Window::open(const char* title, Options options, std::string& error) {
  // Lets the click that gives the window focus reach the game as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without this a finger would arrive twice, once as itself and once as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drawing nowhere; a game that nobody can see has failed to start, unless
  // that was asked for by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL_VIDEODRIVER=dummy therefore opens a window, while a fallback to dummy with the variable
  // unset is refused.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
    error = "no display to open a window on";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The attributes must be set before the window is created, because SDL chooses the window's
  // pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* w =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GLContext c = SDL_GL_CreateContext(w);
  if (!c) {
    error = std::string("no OpenGL ES 2: ") + SDL_GetError();
    SDL_DestroyWindow(w);
    return nullptr;
  }
  // Applies to the current context, which SDL_GL_CreateContext has just made current. A hidden
  // window does not wait for the display.
  SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
  return std::unique_ptr<Window>(new Window(w, c));
}

// The context goes before the window it was made for. A GlRenderer must be gone by then, as it
// needs the context for its whole life.
Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void Window::drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

// Letters, digits and F1 to F12 are consecutive in SDL, so an offset is enough: SDLK_c gives
// key::A + 2.
int gameKeyCode(SDL_Keycode k) {
  using namespace engine;
  if (k >= SDLK_a && k <= SDLK_z) return key::A + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return key::Digit0 + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_LEFT:
      return key::Left;
    case SDLK_RIGHT:
      return key::Right;
    case SDLK_UP:
      return key::Up;
    case SDLK_DOWN:
      return key::Down;
    case SDLK_SPACE:
      return key::Space;
    case SDLK_RETURN:
      return key::Enter;
    case SDLK_KP_ENTER:
      return key::Enter;
    case SDLK_ESCAPE:
      return key::Escape;
    case SDLK_BACKSPACE:
      return key::Backspace;
    case SDLK_TAB:
      return key::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return key::Control;
    // The keypad is listed key by key because SDL places its 0 after its 9.
    case SDLK_KP_0:
      return key::Numpad0;
    case SDLK_KP_1:
      return key::Numpad1;
    case SDLK_KP_2:
      return key::Numpad2;
    case SDLK_KP_3:
      return key::Numpad0 + 3;
    case SDLK_KP_4:
      return key::Numpad0 + 4;
    case SDLK_KP_5:
      return key::Numpad0 + 5;
    case SDLK_KP_6:
      return key::Numpad0 + 6;
    case SDLK_KP_7:
      return key::Numpad0 + 7;
    case SDLK_KP_8:
      return key::Numpad0 + 8;
    case SDLK_KP_9:
      return key::Numpad0 + 9;
    default:
      return 0;
  }
}

bool InputRouter::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      app_.exiting();
      return false;
    case SDL_WINDOWEVENT:
      window(e.window.event);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;
    case SDL_KEYDOWN:
      // A held key repeats in the system; the game wants one press, or a held kick never charges.
      if (e.key.repeat) break;
      // Code 0 is dropped, and the set lets a code through only when it was not already held, so
      // keys that share a code, such as the two Shifts, make one press.
      if (int code = gameKeyCode(e.key.keysym.sym); code && held_.insert(code).second) app_.keyDown(code);
      break;
    case SDL_KEYUP:
      // Nothing is erased for a key already let go by setActive, so the game does not get a second
      // keyUp.
      if (int code = gameKeyCode(e.key.keysym.sym); code && held_.erase(code)) app_.keyUp(code);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      app_.touch(0, engine::TouchPhase::Began, pixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      app_.touch(0, mouseDown_ ? engine::TouchPhase::Moved : engine::TouchPhase::Hover, pixels(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // Without mouseDown_ a release after a cancelled touch would reach the game as a lift.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      app_.touch(0, engine::TouchPhase::Ended, pixels(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e.tfinger, e.type);
      break;
    default:
      break;
  }
  return true;
}

// Passes drawable pixels, the same unit that touch positions are converted to.
void InputRouter::resize() {
  int w = 0, h = 0;
  window_.drawableSize(w, h);
  app_.resize({w, h}, {w, h});
}

void InputRouter::window(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      resize();
      break;
    // Minimising can bring both of these events; setActive ignores the second.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      setActive(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      setActive(true);
      break;
    default:
      break;
  }
}

// Keys and touches are let go before deactivate, so the game hears of them while still active.
// Cancelled touches all report the last position of any pointer.
void InputRouter::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    app_.activate();
    return;
  }
  for (int code : held_) app_.keyUp(code);
  held_.clear();
  // The fingers did not lift: their touches are cut off, and nothing may act on them as on a lift.
  if (mouseDown_) app_.touch(0, engine::TouchPhase::Cancelled, last_);
  mouseDown_ = false;
  for (auto& [id, finger] : fingers_) app_.touch(finger, engine::TouchPhase::Cancelled, last_);
  fingers_.clear();
  app_.deactivate();
}

engine::Point InputRouter::pixels(int x, int y) {
  // Mouse positions are in window points; the viewport is in drawable pixels.
  int ww = 0, wh = 0, dw = 0, dh = 0;
  // A window 1152 points wide with 2304 drawable pixels turns x = 100 into 200. A zero size falls
  // back to a scale of 1 instead of dividing by zero.
  SDL_GetWindowSize(window_.handle(), &ww, &wh);
  window_.drawableSize(dw, dh);
  float sx = ww ? static_cast<float>(dw) / ww : 1, sy = wh ? static_cast<float>(dh) / wh : 1;
  last_ = {x * sx, y * sy};
  return last_;
}

void InputRouter::finger(const SDL_TouchFingerEvent& f, Uint32 type) {
  int dw = 0, dh = 0;
  window_.drawableSize(dw, dh);
  // SDL gives finger positions as fractions of the window: 0.5 of 2304 pixels is 1152.
  engine::Point p{f.x * dw, f.y * dh};
  last_ = p;
  if (type == SDL_FINGERDOWN) {
    // Fingers are numbered from 1 upward, reusing the numbers of lifted ones.
    std::set<int> used;
    for (auto& [k, v] : fingers_) used.insert(v);
    // 0 is the mouse. With fingers 1 and 2 down and 1 lifted, the next finger becomes 1 again.
    int id = 1;
    while (used.count(id)) ++id;
    fingers_[f.fingerId] = id;
    app_.touch(id, engine::TouchPhase::Began, p);
    return;
  }
  auto it = fingers_.find(f.fingerId);
  // A finger cancelled by deactivation is no longer listed, so its later movement and lift are
  // ignored.
  if (it == fingers_.end()) return;
  if (type == SDL_FINGERMOTION) {
    app_.touch(it->second, engine::TouchPhase::Moved, p);
  } else {
    app_.touch(it->second, engine::TouchPhase::Ended, p);
    fingers_.erase(it);
  }
}

namespace {

// The counter's origin is arbitrary; only differences between two readings mean anything.
double seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

}  // namespace

int runWindowed(engine::Application& app, Window& window, GlRenderer& renderer) {
  InputRouter input(app, window);
  // The game needs its size before the first step and the first call to viewport().
  input.resize();
  FramePacer pacer;
  double last = seconds();
  bool redraw = true;
  for (;;) {
    SDL_Event e;
    if (!app.running()) {
      // Suspended: sleep until something happens, then start the clock afresh.
      if (SDL_WaitEventTimeout(&e, 250) && !input.handle(e)) return 0;
      // Otherwise the time spent suspended would be handed to the pacer as time to catch up on.
      last = seconds();
      pacer.reset();
      redraw = true;
      continue;
    }
    while (SDL_PollEvent(&e)) {
      if (!input.handle(e)) return 0;
      if (e.type == SDL_WINDOWEVENT) redraw = true;
    }
    // An event may just have suspended the game; go back to the waiting branch.
    if (!app.running()) continue;
    double now = seconds();
    int steps = pacer.advance(now - last);
    last = now;
    // A step can itself stop the game, so running() is asked again before each step and before
    // drawing.
    for (int i = 0; i < steps && app.running(); ++i) app.step();
    if ((steps > 0 || redraw) && app.running()) {
      int w = 0, h = 0;
      window.drawableSize(w, h);
      renderer.beginFrame(w, h, app.viewport());
      app.draw(renderer);
      renderer.endFrame();
      window.swap();
      redraw = false;
    }
    // Sleep until the next step is due; the swap may already have waited for the display.
    double wait = pacer.untilNext() - (seconds() - last);
    // Wakes 1 ms early because SDL_Delay may oversleep: a wait of 10 ms sleeps about 9. Waits of 2
    // ms or less are spent going round the loop.
    if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000));
  }
}

}  // namespace platform
