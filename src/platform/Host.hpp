#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/Application.hpp"

namespace platform {

class GlRenderer;

// A window with an OpenGL ES 2 context.
class Window {
 public:
  struct Options {
    int width = 1152;
    int height = 672;
    bool hidden = false;
  };
  // nullptr, with the reason in error, when there is no display or no OpenGL ES 2.
  static std::unique_ptr<Window> open(const char* title, Options options, std::string& error);
  ~Window();

  SDL_Window* handle() const { return window_; }
  void drawableSize(int& w, int& h) const;
  void swap() { SDL_GL_SwapWindow(window_); }

 private:
  Window(SDL_Window* w, SDL_GLContext c) : window_(w), context_(c) {}
  SDL_Window* window_;
  SDL_GLContext context_;
};

// Turns SDL's events into the game's input and lifecycle, in the order they came: key repeats are dropped, the
// mouse is finger 0, and deactivation and activation reach the game strictly in turn, leaving letting go of every
// held key and touch first.
class InputRouter {
 public:
  InputRouter(engine::Application& app, Window& window) : app_(app), window_(window) {}

  // False once the window is closed.
  bool handle(const SDL_Event& e);
  // Tells the game the window's size.
  void resize();
  bool active() const { return active_; }

 private:
  void window(Uint8 event);
  void setActive(bool active);
  engine::Point pixels(int x, int y);
  void finger(const SDL_TouchFingerEvent& f, Uint32 type);

  engine::Application& app_;
  Window& window_;
  bool active_ = true;  // a window starts without focus: run until focus is lost
  bool mouseDown_ = false;
  std::set<int> held_;
  std::map<SDL_FingerID, int> fingers_;
  engine::Point last_;
};

// The game's key code for an SDL key, or 0 for a key the game has no code for.
int gameKeyCode(SDL_Keycode key);

// Runs the game in the window at 60 fixed steps a second until it is closed. Returns the exit status.
int runWindowed(engine::Application& app, Window& window, GlRenderer& renderer);

}  // namespace platform
