#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// A long sound decoded as it plays: each playing channel reads its own.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // Reads up to frames stereo frames into out; fewer at the end.
  virtual std::size_t read(float* out, std::size_t frames) = 0;
  virtual void seek(std::size_t frame) = 0;
};

// A sound at the mixer's rate: 16-bit samples, one channel or two interleaved, or, for a long one, a stream of
// them. A hundred short effects stay in memory for the whole game, so they keep the size they were made with: most
// are mono, and a float stereo copy would take four times the room.
struct Sound {
  static constexpr int rate = 44100;
  static constexpr float fullScale = 32768;
  int channels = 2;  // a mono sound plays the same on both sides
  std::vector<std::int16_t> samples;
  std::size_t streamFrames = 0;
  std::function<std::unique_ptr<SoundStream>()> openStream;

  // The sample for a level in -1..1, rounded to the nearest step and held inside the 16-bit range.
  static std::int16_t pcm(float level) {
    const float scaled = level * fullScale;
    const float rounded = scaled < 0 ? scaled - 0.5f : scaled + 0.5f;
    return static_cast<std::int16_t>(std::clamp(rounded, -fullScale, fullScale - 1));
  }

  std::size_t frames() const { return openStream ? streamFrames : samples.size() / static_cast<std::size_t>(channels); }
  double lengthMs() const { return frames() * 1000.0 / rate; }
};

class Mixer;

// One playing sound. It can be stopped and given a volume at any time, also after it ended (nothing happens).
class Channel {
 public:
  void stop();
  void setVolume(double volume);  // 0..1
  double volume() const;
  bool playing() const;
  // Milliseconds into the sound.
  double position() const;

 private:
  friend class Mixer;
  struct Voice;
  Channel(Mixer& mixer, std::shared_ptr<Voice> voice) : mixer_(mixer), voice_(std::move(voice)) {}
  Mixer& mixer_;
  std::shared_ptr<Voice> voice_;
};

// Adds up every playing channel into one stereo stream. play and the channels are for the game's thread, mix for
// the audio device's; the two meet under one lock.
class Mixer {
 public:
  static constexpr float ceiling = 0.9f;    // the limiter's, about -0.9 dBFS
  static constexpr double releaseMs = 150;  // the time constant of its way back to full gain

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Starts sound from startMs. loops is how often it is heard: each repeat starts again from startMs, with no gap;
  // 0 counts as 1.
  std::shared_ptr<Channel> play(std::shared_ptr<const Sound> sound, double startMs = 0, int loops = 1,
                                double volume = 1);
  void stopAll();
  std::size_t playing() const;

  // Mixes the next frames into out (interleaved stereo). A busy moment (hits, cries and whooshes landing together
  // on the music) can add up past full scale: a peak limiter then turns the whole sum down, both sides alike, just
  // enough to keep it under the ceiling, and lets it back up over the release time. A sum under the ceiling passes
  // untouched once the limiter has recovered.
  void mix(float* out, std::size_t frames);
  void mix(std::int16_t* out, std::size_t frames);

 private:
  friend class Channel;
  void limit(float* out, std::size_t frames);
  mutable std::mutex lock_;
  std::vector<std::shared_ptr<Channel::Voice>> voices_;
  std::vector<float> scratch_;
  std::vector<float> streamed_;
  double gain_ = 1;  // the limiter's gain, carried from one mix to the next
};

}  // namespace engine
