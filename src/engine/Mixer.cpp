/*
 * Keeps a list of playing voices and sums them into interleaved stereo floats. play builds a
 * voice, puts it on the list and hands back a Channel that shares it; mix then moves each voice
 * forward, drops the finished ones and runs the sum through the limiter. Voices on the list, the
 * list itself and the limiter's gain are read and written under the mixer's lock. A Channel holds
 * a plain reference to its mixer, so the mixer must outlive its channels.
 */
#include "engine/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Shared by the Channel and the mixer's list, so a handle still works after the mixer has dropped
// the voice. Once playing, done only goes from false to true.
struct Channel::Voice {
  std::shared_ptr<const Sound> sound;
  std::size_t start = 0;  // frame where every repeat begins
  std::size_t pos = 0;
  int loopsLeft = 1;
  float volume = 1;
  bool done = false;
  std::unique_ptr<SoundStream> stream;
};

void Channel::stop() {
  std::lock_guard g(mixer_.lock_);
  voice_->done = true;
}

void Channel::setVolume(double volume) {
  std::lock_guard g(mixer_.lock_);
  voice_->volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

double Channel::volume() const {
  std::lock_guard g(mixer_.lock_);
  return voice_->volume;
}

bool Channel::playing() const {
  std::lock_guard g(mixer_.lock_);
  return !voice_->done;
}

double Channel::position() const {
  std::lock_guard g(mixer_.lock_);
  return voice_->pos * 1000.0 / Sound::rate;
}

std::shared_ptr<Channel> Mixer::play(std::shared_ptr<const Sound> sound, double startMs, int loops, double volume) {
  auto v = std::make_shared<Channel::Voice>();
  v->sound = std::move(sound);
  std::size_t frames = v->sound ? v->sound->frames() : 0;
  // 500 ms becomes frame 22050; a negative start becomes 0.
  v->start = static_cast<std::size_t>(std::max(0.0, std::round(startMs * Sound::rate / 1000.0)));
  v->pos = v->start;
  v->loopsLeft = std::max(loops, 1);
  v->volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
  // A null sound counts as 0 frames, so it ends up here as done, like a start past the end. The
  // caller still gets a Channel, which reports that it is not playing.
  v->done = v->start >= frames;
  if (!v->done && v->sound->openStream) {
    v->stream = v->sound->openStream();
    if (v->stream) {
      v->stream->seek(v->start);
    } else {
      v->done = true;
    }
  }
  {
    std::lock_guard g(lock_);
    if (!v->done) voices_.push_back(v);
  }
  return std::shared_ptr<Channel>(new Channel(*this, v));
}

void Mixer::stopAll() {
  std::lock_guard g(lock_);
  // The mark is what the channels see; clearing the list alone would leave them reporting that
  // they play.
  for (auto& v : voices_) v->done = true;
  voices_.clear();
}

std::size_t Mixer::playing() const {
  std::lock_guard g(lock_);
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return !v->done; }));
}

void Mixer::mix(float* out, std::size_t frames) {
  std::fill(out, out + frames * 2, 0.0f);
  std::lock_guard g(lock_);
  for (auto& v : voices_) {
    if (v->done) continue;
    std::size_t length = v->sound->frames();
    std::size_t written = 0;
    while (written < frames && !v->done) {
      // With 512 frames wanted and 100 left in the sound, this pass writes 100 and the next one
      // goes on at frame 100 of out with the following repeat.
      std::size_t n = std::min(frames - written, length - v->pos);
      float* dst = out + written * 2;
      if (v->stream) {
        streamed_.resize(n * 2);
        std::size_t got = v->stream->read(streamed_.data(), n);
        for (std::size_t i = 0; i < got * 2; ++i) dst[i] += streamed_[i] * v->volume;
        // A stream that ends early ends this repeat where it stopped.
        if (got < n) length = v->pos + got, n = got;
      } else {
        const float gain = static_cast<float>(v->volume) / Sound::fullScale;
        if (v->sound->channels == 1) {
          const std::int16_t* src = v->sound->samples.data() + v->pos;
          for (std::size_t i = 0; i < n; ++i) {
            const float x = src[i] * gain;
            dst[i * 2] += x;
            dst[i * 2 + 1] += x;
          }
        } else {
          const std::int16_t* src = v->sound->samples.data() + v->pos * 2;
          for (std::size_t i = 0; i < n * 2; ++i) dst[i] += src[i] * gain;
        }
      }
      written += n;
      v->pos += n;
      if (v->pos >= length) {
        // The next repeat follows on the very next sample.
        if (--v->loopsLeft > 0) {
          v->pos = v->start;
          if (v->stream) v->stream->seek(v->start);
        } else {
          v->done = true;
        }
      }
    }
  }
  std::erase_if(voices_, [](auto& v) { return v->done; });
  limit(out, frames);
}

void Mixer::limit(float* out, std::size_t frames) {
  // Instant attack: a frame that would pass the ceiling gets exactly the gain that sets it on it, so nothing goes
  // over; the release eases the gain back towards 1 along an exponential.
  // The gain is kept in double: in float its last steps towards 1 would round away and it would stall short of it.
  static const double release = 1 - std::exp(-1000.0 / (releaseMs * Sound::rate));
  for (std::size_t i = 0; i < frames; ++i) {
    float& l = out[i * 2];
    float& r = out[i * 2 + 1];
    float peak = std::max(std::abs(l), std::abs(r));
    // A peak of 1.8 asks for a gain of 0.5.
    double wanted = peak > ceiling ? ceiling / static_cast<double>(peak) : 1.0;
    if (wanted < gain_) {
      gain_ = wanted;
    } else if (gain_ < 1) {
      gain_ += (wanted - gain_) * release;
      // The exponential only creeps towards 1, so the last bit is snapped; from then on quiet sums
      // pass unscaled.
      if (wanted == 1 && gain_ > 0.99999) gain_ = 1;
    }
    if (gain_ < 1) l = static_cast<float>(l * gain_), r = static_cast<float>(r * gain_);
    l = std::clamp(l, -1.0f, 1.0f);  // never wrapped, whatever the rounding
    r = std::clamp(r, -1.0f, 1.0f);
  }
}

// scratch_ is resized and read outside the lock, so only one thread at a time may call this.
void Mixer::mix(std::int16_t* out, std::size_t frames) {
  scratch_.resize(frames * 2);
  mix(scratch_.data(), frames);
  for (std::size_t i = 0; i < frames * 2; ++i) out[i] = static_cast<std::int16_t>(std::lround(scratch_[i] * 32767.0f));
}

}  // namespace engine
