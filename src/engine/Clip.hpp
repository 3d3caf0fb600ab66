#pragma once

#include <functional>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Image.hpp"

namespace engine {

// A frame-animated picture. Each frame has a texture, a duration and at most one action. On the clock the clip
// advances on elapsed time, loops after its last frame and runs a frame's action whenever playback enters that
// frame, also when it wraps to frame 0 and also when one advance crosses several frames (each is run in order).
// Setting the current frame directly runs no action. An action may change the clip (set its frame, take it off the
// clock, hide or remove it): playback then stops where the action left it.
class Clip : public Image, public Animatable {
 public:
  using Action = std::function<void()>;
  struct Frame {
    const Texture* texture = nullptr;
    double duration = 0;
    Action action;
  };

  // The clip's size is that of its first texture; fps gives the default duration of a frame.
  Clip(const std::vector<const Texture*>& textures, double fps = 12);

  int numFrames() const { return static_cast<int>(frames_.size()); }
  double fps() const { return fps_; }
  double defaultDuration() const { return 1.0 / fps_; }

  // Frame editing. New frames take the default duration and no action.
  void addFrame(const Texture* texture);
  void addFrameAt(int index, const Texture* texture);
  void removeFrameAt(int index);
  // Reverses the order; every frame keeps its texture, duration and action.
  void reverseFrames();
  const Texture* frameTexture(int index) const;
  void setFrameTexture(int index, const Texture* texture);
  double frameDuration(int index) const;
  void setFrameDuration(int index, double seconds);
  // One action per frame: setting another replaces it; an empty function clears it.
  void setFrameAction(int index, Action action);
  bool hasFrameAction(int index) const;
  const Frame& frame(int index) const { return frames_.at(index); }

  int currentFrame() const { return current_; }
  // Shows that frame from its start, running no action.
  void setCurrentFrame(int index);
  // The sum of all frame durations.
  double totalTime() const;
  // Time spent in the current frame.
  double frameElapsed() const { return elapsed_; }

  // Whether the clip moves when the clock advances it (a clip on the clock can still be stopped).
  bool playing() const { return playing_; }
  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  // Paused and back at frame 0.
  void stop();
  bool loop = true;

  void advanceTime(double seconds) override;
  std::weak_ptr<const void> animatableLife() const override { return weak_from_this(); }
  void leftClock() override { ++generation_; }

 private:
  void show(int index);
  std::vector<Frame> frames_;
  double fps_;
  int current_ = 0;
  double elapsed_ = 0;
  bool playing_ = true;
  std::uint64_t generation_ = 0;  // changes whenever something other than playback moves the playhead
};

}  // namespace engine
