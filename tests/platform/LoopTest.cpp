/*
 * Checks the frame pacer and the language helper as plain calculations, with no window opened. The
 * pacer is handed frame times in seconds and answers with the number of game steps to run,
 * carrying time left over from one call to the next.
 */
#include <gtest/gtest.h>

#include "platform/FramePacer.hpp"
#include "platform/SdlPlatform.hpp"

namespace platform {
namespace {

TEST(FramePacer, SixtyStepsASecondOnEveryDisplay) {
  struct Case {
    const char* display;
    double interval;
    int frames;
  };
  for (auto c : {Case{"50 Hz", 1.0 / 50, 50}, Case{"60 Hz", 1.0 / 60, 60}, Case{"144 Hz", 1.0 / 144, 144},
                 Case{"30 Hz", 1.0 / 30, 30}}) {
    FramePacer pacer;
    int steps = 0;
    // Ten seconds of frames on each display, for example 1440 at 144 Hz, must give 600 steps; one
    // either way allows for rounding.
    for (int i = 0; i < c.frames * 10; ++i) steps += pacer.advance(c.interval);
    EXPECT_NEAR(steps, 600, 1) << c.display;
  }
}

TEST(FramePacer, SixtyHertzWithJitterIsOneStepEachFrame) {
  FramePacer pacer;
  // These average about 0.01668 s, a hair over 1/60.
  const double jitter[] = {0.0158, 0.0175, 0.0162, 0.0171, 0.0166, 0.0169};
  for (int i = 0; i < 600; ++i) EXPECT_EQ(pacer.advance(jitter[i % 6]), 1) << "frame " << i;
}

TEST(FramePacer, AStallCatchesUpAtMostATenthOfASecond) {
  FramePacer pacer;
  // Two seconds count as 0.1 s, which is 6 steps of 1/60.
  EXPECT_EQ(pacer.advance(2.0), 6);
  EXPECT_EQ(pacer.advance(1.0 / 60), 1);
  EXPECT_EQ(pacer.advance(0.004), 0);  // a quick frame runs nothing and waits
  EXPECT_NEAR(pacer.untilNext(), 1.0 / 60 - 0.004, 1e-9);
}

TEST(Language, IsReportedAsItsBareCode) {
  struct Case {
    const char* locale;
    const char* code;
  };
  for (auto c : {Case{"es_MX.UTF-8", "es"}, Case{"es-ES", "es"}, Case{"EN_us", "en"}, Case{"de", "de"}, Case{"C", "en"},
                 Case{"", "en"}, Case{"POSIX", "en"}, Case{"pt_BR@x", "pt"}}) {
    EXPECT_EQ(bareLanguage(c.locale), c.code) << c.locale;
  }
}

}  // namespace
}  // namespace platform
