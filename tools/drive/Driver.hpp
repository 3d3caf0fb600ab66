#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.hpp"
#include "engine/DisplayObject.hpp"
#include "engine/Mixer.hpp"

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
//   record FILE.wav        from the next step on, what the mixer gives out, 16-bit stereo at the mixer's rate
//   stoprecord             closes the file; answers its length in steps, its peak and its samples at full scale
//
// Given a mixer, the driver plays the sound card: every step it takes one step's worth of samples from the mixer,
// recorded or not, so that sounds end and channels move on as they would with a device.
class Driver {
 public:
  // Writes the current frame to a PNG file; returns an error text, empty on success.
  using Shooter = std::function<std::string(const std::string& path)>;
  static constexpr std::size_t framesPerStep = engine::Sound::rate / 60;

  explicit Driver(engine::Application& app, Shooter shooter = {}, engine::Mixer* mixer = nullptr);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs one command line and returns its answer, without a line feed.
  std::string run(std::string_view line);

  std::int64_t frame() const { return frame_; }
  // The visible object of that name, or nullptr.
  engine::DisplayObject* find(std::string_view name);
  void step(int n = 1);

 private:
  engine::Point toPixels(float x, float y);
  std::string tapAt(float x, float y);
  std::string startRecording(const std::string& path);
  std::string stopRecording();
  void listen();

  engine::Application& app_;
  Shooter shooter_;
  std::map<int, engine::Point> fingers_;  // where each held finger was last put, in stage units
  std::int64_t frame_ = 0;
  bool active_ = true;

  engine::Mixer* mixer_;
  std::vector<std::int16_t> heard_;
  struct Recording {
    std::ofstream file;
    std::string path;
    std::int64_t steps = 0;
    std::uint64_t samples = 0;
    std::uint64_t atFullScale = 0;
    int peak = 0;
  };
  std::unique_ptr<Recording> recording_;
};

}  // namespace drive
