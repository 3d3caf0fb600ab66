#include <gtest/gtest.h>

#include "engine/Mixer.hpp"
#include "platform/Decoders.hpp"

namespace platform {
namespace {

// The packaged sounds: every one decodes, and the long tracks stream instead of sitting decoded in memory.
TEST(Decoders, EveryPackagedSoundDecodesAndMusicStreams) {
  engine::EmbeddedAssets assets(engine::embeddedFiles());
  auto paths = assets.list("sounds/");
  if (paths.empty()) GTEST_SKIP() << "no packaged sounds yet";
  for (const auto& path : paths) {
    auto sound = decodeOgg(*assets.bytes(path));
    ASSERT_NE(sound, nullptr) << path;
    EXPECT_GT(sound->frames(), 0u) << path;
    if (path.starts_with("sounds/music")) {
      EXPECT_TRUE(sound->openStream) << path;
      // A streamed track plays like a decoded one: through the mixer, from an offset, as long as it says.
      engine::Mixer mixer;
      auto channel = mixer.play(sound, 50, 1);
      std::vector<float> buffer(4096 * 2);
      mixer.mix(buffer.data(), 4096);
      EXPECT_TRUE(channel->playing()) << path;
      EXPECT_NEAR(channel->position(), 50 + 4096 * 1000.0 / engine::Sound::rate, 1) << path;
    }
  }
  EXPECT_EQ(decodeOgg(engine::Bytes()), nullptr);
}

}  // namespace
}  // namespace platform
