#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Mixer.hpp"

namespace engine {
namespace {

// Levels that 16 bits hold exactly, so that the mix can be compared exactly.
constexpr float unit = 1 / Sound::fullScale;

// A sound whose left sample n is n / 1000 (to 16 bits), so positions can be read back from the mix.
std::shared_ptr<Sound> ramp(std::size_t frames) {
  auto s = std::make_shared<Sound>();
  for (std::size_t i = 0; i < frames; ++i) {
    s->samples.push_back(Sound::pcm(static_cast<float>(i) / 1000));
    s->samples.push_back(Sound::pcm(0.25f));
  }
  return s;
}

// A constant sound of the given channels.
std::shared_ptr<Sound> level(float x, std::size_t frames, int channels = 2) {
  auto s = std::make_shared<Sound>();
  s->channels = channels;
  s->samples.assign(frames * channels, Sound::pcm(x));
  return s;
}

std::vector<float> left(Mixer& m, std::size_t frames) {
  std::vector<float> buf(frames * 2);
  m.mix(buf.data(), frames);
  std::vector<float> out;
  for (std::size_t i = 0; i < frames; ++i) out.push_back(buf[i * 2]);
  return out;
}

TEST(Mixer, LoopsRestartAtTheOffsetWithoutAGap) {
  Mixer m;
  auto s = ramp(882);          // 20 ms
  auto ch = m.play(s, 10, 2);  // from 10 ms: frames 441 to 881, twice
  auto out = left(m, 441 * 2 + 5);
  EXPECT_NEAR(out[0], 0.441f, unit);
  EXPECT_NEAR(out[440], 0.881f, unit);
  EXPECT_NEAR(out[441], 0.441f, unit);  // the very next sample starts the repeat
  EXPECT_NEAR(out[881], 0.881f, unit);
  EXPECT_FLOAT_EQ(out[882], 0.0f);  // then silence
  EXPECT_FALSE(ch->playing());
}

TEST(Mixer, ChannelsAddUpStopAndTakeVolumes) {
  Mixer m;
  auto quiet = level(0.109375f, 100);
  std::vector<std::shared_ptr<Channel>> chans;
  for (int i = 0; i < 8; ++i) chans.push_back(m.play(quiet));
  std::vector<std::int16_t> pcm(20);
  m.mix(pcm.data(), 10);
  EXPECT_EQ(pcm[0], std::lround(0.875 * 32767)) << "a sum under the ceiling is a plain sum";
  chans[0]->setVolume(0.5);
  for (int i = 1; i < 8; ++i) chans[i]->stop();
  auto out = left(m, 5);
  EXPECT_FLOAT_EQ(out[0], 0.0546875f);
  EXPECT_EQ(m.playing(), 1u);
  EXPECT_FALSE(chans[1]->playing());
  chans[1]->setVolume(1);  // harmless after the end
  // A start offset beyond the end plays nothing.
  EXPECT_FALSE(m.play(quiet, 10000)->playing());
}

TEST(Mixer, APileUpIsTurnedDownUnderTheCeilingAndTheGainComesBack) {
  Mixer m;
  // Eight loud sounds at once, the right side half the left, for 10 ms; then a quiet one that goes on.
  auto loud = std::make_shared<Sound>();
  for (int i = 0; i < 441; ++i) loud->samples.insert(loud->samples.end(), {Sound::pcm(0.875f), Sound::pcm(-0.4375f)});
  for (int i = 0; i < 8; ++i) m.play(loud);
  auto quiet = level(0.3125f, Sound::rate * 2, 1);  // mono, on both sides
  m.play(quiet);

  std::vector<float> out(Sound::rate * 2 * 2);
  m.mix(out.data(), out.size() / 2);
  float loudest = 0;
  for (float x : out) loudest = std::max(loudest, std::abs(x));
  EXPECT_FLOAT_EQ(loudest, Mixer::ceiling) << "held on the ceiling, not clipped at full scale";
  // Both sides share one gain: the pile-up keeps its balance and its sign.
  EXPECT_FLOAT_EQ(out[0], Mixer::ceiling);
  EXPECT_FLOAT_EQ(out[1], (8 * -0.4375f + 0.3125f) * Mixer::ceiling / (8 * 0.875f + 0.3125f));
  // After the pile-up the quiet sound comes back smoothly, never above its own level, and is whole again before it
  // ends.
  float previous = 0;
  for (std::size_t f = 441; f < out.size() / 2; f += 441) {
    EXPECT_GE(out[f * 2], previous) << f;
    EXPECT_LE(out[f * 2], 0.3125f) << f;
    EXPECT_EQ(out[f * 2], out[f * 2 + 1]) << "a mono sound is the same on both sides";
    previous = out[f * 2];
  }
  EXPECT_LT(out[441 * 2], 0.1f) << "not back in one step";
  EXPECT_FLOAT_EQ(out[out.size() - 2], 0.3125f);
}

// A stream of the same ramp, to show that long sounds loop as the decoded ones do.
class RampStream final : public SoundStream {
 public:
  explicit RampStream(std::size_t length) : length_(length) {}
  std::size_t read(float* out, std::size_t frames) override {
    std::size_t n = std::min(frames, length_ - pos_);
    for (std::size_t i = 0; i < n; ++i) out[i * 2] = static_cast<float>(pos_ + i) / 1000, out[i * 2 + 1] = 0;
    pos_ += n;
    return n;
  }
  void seek(std::size_t frame) override { pos_ = frame; }

 private:
  std::size_t length_;
  std::size_t pos_ = 0;
};

TEST(Mixer, StreamedSoundsLoopFromTheirOffsetToo) {
  Mixer m;
  auto s = std::make_shared<Sound>();
  s->streamFrames = 882;
  s->openStream = [] { return std::make_unique<RampStream>(882); };
  m.play(s, 10, 3);
  auto out = left(m, 441 * 3 + 1);
  for (std::size_t lap = 0; lap < 3; ++lap) {
    EXPECT_FLOAT_EQ(out[lap * 441], 0.441f) << lap;
    EXPECT_FLOAT_EQ(out[lap * 441 + 440], 0.881f) << lap;
  }
  EXPECT_FLOAT_EQ(out[441 * 3], 0.0f);
}

}  // namespace
}  // namespace engine
