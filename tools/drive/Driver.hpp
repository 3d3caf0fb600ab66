#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Application.hpp"
#include "engine/DisplayObject.hpp"

namespace drive {

// Plays the game by commands, one a line, and answers each with one line of JSON: {} when done, the state for
// "state", or {"error": "..."}. Positions are in stage units; the game only ever sees device pixels, as from the
// platform.
//
//   wait N                 N steps
//   shot FILE.png          the renderer's picture of the current frame
//   tap X Y | tap NAME     press, one step, release, one step; NAME is the visible object of that name
//   press FINGER X Y       move FINGER X Y      release FINGER
//   keydown CODE           keyup CODE           (the game's key codes)
//   deactivate             activate
//   state                  frame, visible texts, and what the game adds (screen, config, fight)
class Driver {
 public:
  // Writes the current frame to a PNG file; returns an error text, empty on success.
  using Shooter = std::function<std::string(const std::string& path)>;

  explicit Driver(engine::Application& app, Shooter shooter = {});

  // Runs one command line and returns its answer, without a line feed.
  std::string run(std::string_view line);

  std::int64_t frame() const { return frame_; }
  // The visible object of that name, or nullptr.
  engine::DisplayObject* find(std::string_view name);
  void step(int n = 1);

 private:
  engine::Point toPixels(float x, float y);
  std::string tapAt(float x, float y);

  engine::Application& app_;
  Shooter shooter_;
  std::map<int, engine::Point> fingers_;  // where each held finger was last put, in stage units
  std::int64_t frame_ = 0;
  bool active_ = true;
};

}  // namespace drive
