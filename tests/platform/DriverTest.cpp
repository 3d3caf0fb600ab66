/*
 * Runs a tiny game under Driver without a window or sound card, sending it text commands and
 * checking the JSON that comes back. Driver reaches the game through the Application interface, so
 * TapGame passes touches, keys, steps and drawing on to a real Framework and adds its own fields
 * to the state. Time moves only with the steps that commands ask for, which makes frame counts,
 * random rolls and recorded samples exact. Commands build on each other, so their order within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "Driver.hpp"
#include "HeadlessPlatform.hpp"
#include "engine/Framework.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"

namespace drive {
namespace {

// A small game on the real framework: a named button that counts its taps in a text, and a hidden twin.
class TapGame final : public engine::Application {
 public:
  // The hidden twin is added first under the same name, so a look-up that stopped at the first
  // match would tap an object that takes no touches. The real button covers 300 to 400 across and
  // 200 to 240 down.
  explicit TapGame(engine::Platform& platform) : fw_(platform, 768, 448) {
    auto root = std::make_shared<engine::Container>();
    auto& hidden = root->add<engine::Quad>(50, 50);
    hidden.setName("startButton");
    hidden.visible = false;
    auto& button = root->add<engine::Quad>(100, 40);
    button.setName("startButton");
    button.setPosition(300, 200);
    label_ = &root->add<engine::TextField>(fonts_, 100, 20, "0 TAPS");
    button.addEventListener(engine::events::Touch, [this](engine::Event& e) {
      // Counts releases alone; the press of the same tap doesn't add one.
      if (e.touch(*e.currentTarget, engine::TouchPhase::Ended)) label_->setText(std::to_string(++taps_) + " TAPS");
    });
    fw_.stage().addEventListener(engine::events::KeyDown, [this](engine::Event& e) { lastKey_ = e.keyCode; });
    fw_.setRoot(root);
    fw_.start();
  }
  void resize(engine::ScreenSize, engine::ScreenSize) override {}
  engine::Rect viewport() const override { return {0, 0, 1536, 896}; }  // twice the stage: pixels are not units
  // Points arrive in pixels, and the viewport is set first so that the framework can turn them
  // into stage units: pixel (700, 440) is stage point (350, 220).
  void touch(int f, engine::TouchPhase p, engine::Point px) override {
    fw_.setViewport(viewport());
    fw_.touch(f, p, px);
  }
  void keyDown(int code) override { fw_.keyDown(code); }
  void keyUp(int code) override { fw_.keyUp(code); }
  void activate() override { fw_.start(); }
  void deactivate() override { fw_.stop(); }
  void exiting() override {}
  bool running() const override { return fw_.started(); }
  void step() override { fw_.step(); }
  void draw(engine::Painter& p) override { fw_.render(p); }
  engine::Stage& stage() override { return fw_.stage(); }
  // Adds the game's own fields to the state object that the driver reports.
  void describe(nlohmann::json& state) const override {
    state["screen"] = "Tap";
    state["lastKey"] = lastKey_;
    state["roll"] = roll_;
  }
  // The roll and the framework are public because the seed test draws from the dice itself.
  double roll_ = 0;
  engine::Framework fw_;

 private:
  engine::FontLibrary fonts_;
  engine::TextField* label_;
  int taps_ = 0;
  int lastKey_ = 0;
};

TEST(Driver, CommandsAnswerInOneLineOfJson) {
  HeadlessPlatform platform(std::filesystem::temp_directory_path() / "brodek-driver-test");
  TapGame game(platform);
  Driver driver(game);
  struct Case {
    const char* command;
    const char* answer;  // a part that the answer must hold
  };
  // The list is one session. By the first look at the state the waits have given 3 + 1 frames, and
  // the two taps and the key press the other four, which makes 8. The later press and release come
  // after the tap count has been read. The picture is refused because this driver was given no
  // renderer, and the first "activate" because the constructor has already started the game.
  for (auto c : {Case{"wait 3", "{}"},
                 Case{"tap startButton", "{}"},
                 Case{"tap 350 220", "{}"},
                 Case{"keydown 65", "{}"},
                 Case{"wait 1", "{}"},
                 Case{"state", R"("frame":8)"},
                 Case{"state", R"("texts":["2 TAPS"])"},
                 Case{"state", R"("lastKey":65)"},
                 Case{"state", R"("screen":"Tap")"},
                 Case{"tap nothingHere", R"({"error":"no visible object named nothingHere"})"},
                 Case{"wait -1", R"({"error":"usage: wait STEPS"})"},
                 Case{"move 3 10 10", R"({"error":"finger 3 is not pressed"})"},
                 Case{"press 3 350 220", "{}"},
                 Case{"release 3", "{}"},
                 Case{"shot x.png", R"({"error":"no renderer to take a picture with"})"},
                 Case{"fly", R"({"error":"unknown command fly"})"},
                 Case{"activate", R"({"error":"already active"})"},
                 Case{"deactivate", "{}"},
                 Case{"wait 5", "{}"},
                 Case{"state", R"("frame":8)"},  // a suspended game does not move
                 Case{"activate", "{}"}}) {
    // Each answer is searched for its part, since "state" returns more fields than a case names,
    // but it must still be one line and valid JSON as a whole.
    std::string answer = driver.run(c.command);
    EXPECT_NE(answer.find(c.answer), std::string::npos) << c.command << " -> " << answer;
    EXPECT_EQ(answer.find('\n'), std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(answer)) << answer;
  }
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameAnswers) {
  // Each call builds a new platform, game and driver, so nothing but the seed can make two answers
  // differ.
  auto play = [](std::uint64_t seed) {
    HeadlessPlatform platform(std::filesystem::temp_directory_path() / "brodek-driver-test", "en", seed);
    TapGame game(platform);
    // Adds one throw of the dice per frame, which lets every step leave its trace in the "roll"
    // field of the state.
    game.fw_.stage().addEventListener(engine::events::EnterFrame,
                                      [&](engine::Event&) { game.roll_ += game.fw_.dice().next(); });
    Driver driver(game);
    std::string answers;
    for (auto c : {"wait 10", "tap startButton", "state"}) answers += driver.run(c);
    return answers;
  };
  EXPECT_EQ(play(5), play(5));
  EXPECT_NE(play(5), play(6));
}

TEST(Driver, RecordsWhatTheMixerGivesOutEveryStep) {
  HeadlessPlatform platform(std::filesystem::temp_directory_path() / "brodek-driver-test");
  TapGame game(platform);
  auto sound = [](std::size_t frames, float level) {
    auto s = std::make_shared<engine::Sound>();
    // Sounds are stereo, so a frame takes two samples, here both at the same constant level.
    s->samples.assign(frames * 2, engine::Sound::pcm(level));
    return s;
  };
  // Two steps' worth at step 1, over before the recording starts; at step 3 two sounds that add up to 0.75 for 1000
  // frames.
  int steps = 0;
  // Sounds start from inside a step, as they do in a game, so the step's number decides whether
  // they fall into the recording: steps 1 and 2 come before it, 3 to 6 within it.
  game.fw_.stage().addEventListener(engine::events::EnterFrame, [&](engine::Event&) {
    ++steps;
    if (steps == 1) platform.mixer().play(sound(2 * Driver::framesPerStep, 0.5f));
    if (steps == 3) {
      for (int i = 0; i < 2; ++i) platform.mixer().play(sound(1000, 0.375f));
    }
  });
  Driver driver(game, {}, &platform.mixer());
  std::string path = (std::filesystem::temp_directory_path() / "brodek-driver-test" / "heard.wav").string();
  EXPECT_EQ(driver.run("wait 2"), "{}");
  EXPECT_EQ(platform.mixer().playing(), 0u) << "the driver plays the sound card even when not recording";
  EXPECT_EQ(driver.run("record " + path), "{}");
  // A second request is refused and names the file in use; the recording that runs goes on
  // undisturbed.
  EXPECT_EQ(driver.run("record other.wav"), R"({"error":"already recording to )" + path + R"("})");
  EXPECT_EQ(driver.run("wait 4"), "{}");
  auto answer = nlohmann::json::parse(driver.run("stoprecord"));
  EXPECT_EQ(answer["steps"], 4);
  EXPECT_DOUBLE_EQ(answer["seconds"].get<double>(), 4.0 * Driver::framesPerStep / engine::Sound::rate);
  // Two sounds at 0.375 add up to 0.75, which is below full scale, so no sample counts as clipped.
  EXPECT_NEAR(answer["peak"].get<double>(), 0.75, 1e-4);
  EXPECT_EQ(answer["atFullScale"], 0);

  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // A 44-byte header, then four steps of frames at 4 bytes each: two channels of 16 bits.
  ASSERT_EQ(bytes.size(), 44 + 4 * Driver::framesPerStep * 4);
  // WAV numbers are stored with the lowest byte first, so the bytes are taken from the last to the
  // first.
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  auto sample = [&](std::size_t frame) {
    std::size_t at = 44 + frame * 4;
    // The low byte must be unsigned, or its sign would spread over the high byte; the cast to 16
    // bits then restores the sample's own sign.
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | bytes[at + 1] << 8);
  };
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  // In this header the sample rate stands at byte 24 and the size of the sample data at byte 40.
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u32(40), bytes.size() - 44);
  // The pair starts on the first recorded sample and ends 1000 frames in.
  EXPECT_EQ(sample(0), std::lround(0.75 * 32767));
  EXPECT_EQ(sample(999), std::lround(0.75 * 32767));
  EXPECT_EQ(sample(1000), 0);

  // Made without a mixer, so a well-formed "record" has nothing to listen to.
  Driver deaf(game);
  for (auto [command, answer] : {std::pair{"stoprecord", R"({"error":"not recording"})"},
                                 std::pair{"record", R"({"error":"usage: record FILE.wav"})"},
                                 std::pair{"record x.wav", R"({"error":"no mixer to record from"})"}}) {
    EXPECT_EQ(deaf.run(command), answer) << command;
  }
  // The earlier recording has been stopped, so this request gets as far as opening the file and
  // fails there.
  EXPECT_EQ(driver.run("record /nonexistent-folder/x.wav"), R"({"error":"cannot write /nonexistent-folder/x.wav"})");
}

}  // namespace
}  // namespace drive
