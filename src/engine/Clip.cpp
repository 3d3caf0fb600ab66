#include "engine/Clip.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

Clip::Clip(const std::vector<const Texture*>& textures, double fps) : Image(textures.empty() ? nullptr : textures[0]) {
  if (fps <= 0) throw std::invalid_argument("a clip needs a positive frame rate");
  fps_ = fps;
  for (auto* t : textures) frames_.push_back({t, defaultDuration(), {}});
}

void Clip::addFrame(const Texture* texture) { addFrameAt(numFrames(), texture); }

void Clip::addFrameAt(int index, const Texture* texture) {
  if (index < 0 || index > numFrames()) throw std::out_of_range("clip frame index");
  frames_.insert(frames_.begin() + index, Frame{texture, defaultDuration(), {}});
  if (numFrames() == 1)
    show(0);
  else if (index <= current_)
    ++current_;
}

void Clip::removeFrameAt(int index) {
  if (index < 0 || index >= numFrames()) throw std::out_of_range("clip frame index");
  frames_.erase(frames_.begin() + index);
  if (frames_.empty()) {
    current_ = 0;
    setTexture(nullptr);
    return;
  }
  if (index < current_ || current_ >= numFrames()) --current_;
  show(std::clamp(current_, 0, numFrames() - 1));
}

void Clip::reverseFrames() {
  std::reverse(frames_.begin(), frames_.end());
  if (!frames_.empty()) show(numFrames() - 1 - current_);
}

const Texture* Clip::frameTexture(int index) const { return frames_.at(index).texture; }

void Clip::setFrameTexture(int index, const Texture* texture) {
  frames_.at(index).texture = texture;
  if (index == current_) setTexture(texture);
}

double Clip::frameDuration(int index) const { return frames_.at(index).duration; }
void Clip::setFrameDuration(int index, double seconds) { frames_.at(index).duration = seconds; }
void Clip::setFrameAction(int index, Action action) { frames_.at(index).action = std::move(action); }
bool Clip::hasFrameAction(int index) const { return static_cast<bool>(frames_.at(index).action); }

void Clip::show(int index) {
  current_ = index;
  setTexture(frames_[index].texture);
}

void Clip::setCurrentFrame(int index) {
  if (frames_.empty()) return;
  show(std::clamp(index, 0, numFrames() - 1));
  elapsed_ = 0;
  ++generation_;
}

double Clip::totalTime() const {
  double t = 0;
  for (auto& f : frames_) t += f.duration;
  return t;
}

void Clip::stop() {
  playing_ = false;
  setCurrentFrame(0);
}

void Clip::advanceTime(double seconds) {
  if (!playing_ || frames_.empty() || seconds <= 0) return;
  // A tolerance of a microsecond: three frames of 0.05 s last exactly nine steps of 1/60 s, not ten.
  constexpr double tolerance = 1e-6;
  elapsed_ += seconds;
  // A clip whose frames take no time at all would spin forever; one lap per advance is the most it plays.
  int guard = numFrames() + 1;
  while (playing_ && elapsed_ + tolerance >= frames_[current_].duration && guard-- > 0) {
    double used = std::max(frames_[current_].duration, 0.0);
    int next = current_ + 1;
    if (next >= numFrames()) {
      if (!loop) {
        elapsed_ = used;
        playing_ = false;
        dispatchEventWith(events::Complete);
        return;
      }
      next = 0;
    }
    elapsed_ = std::max(elapsed_ - used, 0.0);
    show(next);
    if (auto& action = frames_[current_].action) {
      std::uint64_t before = generation_;
      Action run = action;  // the action may replace itself
      run();
      // The action moved the playhead, stopped the clip or took it off the clock: leave it as it is.
      if (generation_ != before || !playing_) return;
    }
  }
}

}  // namespace engine
