#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/Event.hpp"
#include "engine/Geometry.hpp"

namespace engine {

class Painter;
class Stage;

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// What the platform drives: the game's entry object implements it, made from the platform's services alone
// (a constructor taking engine::Platform&). Calls come from one thread; input arrives between steps, and
// deactivate and activate strictly in turn, starting with a deactivation. Before a deactivation the platform lets
// go of every key it had reported as held and cancels every such touch (a cut-off touch is not a lift).
class Application {
 public:
  virtual ~Application() = default;

  // The window's full size and its usable part, in device pixels; called before the first step and on every resize.
  virtual void resize(ScreenSize full, ScreenSize usable) = 0;
  // Where the stage is drawn, in device pixels; the rest of the window is black.
  virtual Rect viewport() const = 0;

  // Input in device pixels; the platform has already dropped key repeats.
  virtual void touch(int finger, TouchPhase phase, Point pixels) = 0;
  virtual void keyDown(int code) = 0;
  virtual void keyUp(int code) = 0;

  virtual void activate() = 0;
  virtual void deactivate() = 0;
  virtual void exiting() = 0;

  // False while suspended: then the platform neither steps nor draws.
  virtual bool running() const = 0;
  // One fixed step of 1/60 s.
  virtual void step() = 0;
  // Draws the stage in stage units; the platform maps them onto the viewport.
  virtual void draw(Painter& painter) = 0;

  virtual Stage& stage() = 0;
  // Adds what the game wants tools to see (screen, config, fight) to a state report.
  virtual void describe(nlohmann::json& state) const = 0;
};

}  // namespace engine
