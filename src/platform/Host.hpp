#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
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

// The game's key code for an SDL key, or 0 for a key the game has no code for.
int gameKeyCode(SDL_Keycode key);

// Runs the game in the window at 60 fixed steps a second until it is closed. Returns the exit status.
int runWindowed(engine::Application& app, Window& window, GlRenderer& renderer);

}  // namespace platform
