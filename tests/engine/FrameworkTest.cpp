/*
 * Checks the order in which the framework delivers input, frame events and delayed calls within a
 * step, and what stopping does to held input. The fixture's handlers append one line per event to
 * a shared log, each test feeds raw input and steps by hand, and the log is then compared whole,
 * so an extra or misplaced event fails too.
 */
#include <gtest/gtest.h>

#include "engine/Framework.hpp"
#include "engine/Image.hpp"

namespace engine {
namespace {

class NoPlatform final : public Platform {
 public:
  NoPlatform() : assets_(std::span<const EmbeddedFile>{}), textures_(assets_) {}
  const AssetSource& assets() const override { return assets_; }
  TextureFactory& textures() override { return textures_; }
  std::shared_ptr<const Sound> loadSound(std::string_view) override { return nullptr; }
  Mixer& mixer() override { return mixer_; }
  std::filesystem::path saveFolder() const override { return {}; }
  std::string language() const override { return "en"; }
  void openUrl(std::string_view) override {}
  std::uint64_t seed() const override { return 7; }
  void trace(std::string_view) override {}

 private:
  // Must stay declared before the textures, which are constructed from it.
  EmbeddedAssets assets_;
  SizeOnlyTextures textures_;
  Mixer mixer_;
};

// Logs what the game sees, step by step.
struct Loop : ::testing::Test {
  NoPlatform platform;
  Framework fw{platform, 768, 448};
  std::vector<std::string> log;
  // Owned by the root container; it dangles once the button is removed and released.
  Quad* button = nullptr;

  void SetUp() override {
    auto root = std::make_shared<Container>();
    button = &root->add<Quad>(100, 100);
    root->addEventListener(events::EnterFrame, [this](Event&) { log.push_back("frame " + now()); });
    fw.setRoot(root);
    fw.stage().addEventListener(events::KeyDown,
                                [this](Event& e) { log.push_back("down " + std::to_string(e.keyCode)); });
    fw.stage().addEventListener(events::KeyUp, [this](Event& e) { log.push_back("up " + std::to_string(e.keyCode)); });
    button->addEventListener(events::Touch, [this](Event& e) {
      for (auto& t : e.touches) log.push_back("touch " + std::to_string(static_cast<int>(t.phase)));
    });
    // Pixel (60, 20) becomes ((60 - 40) * 2, 20 * 2), within the 100 by 100 button.
    fw.setViewport({40, 0, 384, 224});  // half size, shifted: pixels are mapped to stage units
    fw.start();
  }
  // The count has already moved on when frame handlers run, so the first frame logs 1.
  std::string now() { return std::to_string(fw.clock().steps()); }
};

TEST_F(Loop, ATapShorterThanAStepIsSeenOnTwoSteps) {
  fw.keyDown(65);
  fw.keyUp(65);
  fw.touch(0, TouchPhase::Began, {60, 20});  // stage (40, 40), on the button
  fw.touch(0, TouchPhase::Ended, {60, 20});
  fw.step();
  fw.step();
  // Press and release arrive before the first step, yet the release is held back to the second, so
  // a handler that looks once per step still sees the key down.
  EXPECT_EQ(log, (std::vector<std::string>{"down 65", "touch 0", "frame 1", "up 65", "touch 3", "frame 2"}));
}

// Stopping lets go of held keys and cancels held touches: a cut-off touch is never reported as a lift, and the
// finger's later lift, after the restart, reaches nobody.
TEST_F(Loop, StoppingReleasesKeysCancelsTouchesAndDropsInput) {
  fw.keyDown(37);
  fw.touch(0, TouchPhase::Began, {60, 20});
  fw.step();
  log.clear();
  fw.stop();
  EXPECT_EQ(log, (std::vector<std::string>{"up 37", "touch 5"}));
  EXPECT_EQ(fw.stage().activeTouches(), 0);
  fw.keyDown(39);
  // Neither the key 39 nor a frame may be logged here, now or after the restart.
  fw.step();
  EXPECT_EQ(log.size(), 2u);  // nothing runs while stopped
  EXPECT_EQ(fw.clock().steps(), 1);
  fw.start();
  fw.touch(0, TouchPhase::Ended, {60, 20});
  fw.step();
  EXPECT_EQ(log, (std::vector<std::string>{"up 37", "touch 5", "frame 2"}));
}

TEST_F(Loop, TheClockRunsAfterTheFrameHandlersAndRemovedObjectsGoAtTheStepsEnd) {
  std::weak_ptr<DisplayObject> gone = button->weak_from_this();
  // Due after one step of 1/60 s, hence within the first.
  fw.clock().delayCall(1.0 / 60, [this] { log.push_back("call " + now()); });
  button->addEventListener(events::EnterFrame, [this](Event& e) {
    e.currentTarget->removeFromParent();
    // The root's handler has already logged its frame, so the parent hears the event before its
    // child.
    EXPECT_FALSE(log.empty());
  });
  fw.step();
  EXPECT_EQ(log, (std::vector<std::string>{"frame 1", "call 1"}));
  EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace engine
