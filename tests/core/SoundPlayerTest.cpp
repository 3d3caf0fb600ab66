/*
 * Drives SoundPlayer against a real mixer but with made-up sounds, and checks which channels
 * start, stop and keep their volume. The fake source hands out one generated sound per name and
 * notes the name asked for, so a test can tell which sound the player chose. Music, hero voice and
 * opponent voice are followed through the channel handles the player exposes. The option flags in
 * the shared config are changed in the middle of a test, since the player must heed them at each
 * call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "core/GameConfig.hpp"
#include "core/SoundPlayer.hpp"

namespace brodek {
namespace {

// Every name is a sound of its own, except those listed as missing; each start is logged.
class FakeSounds : public SoundSource {
 public:
  // Names that give no sound. Further names can be added here by a test before the player asks for
  // them.
  std::set<std::string, std::less<>> missing{"tarvilhitSound", "nonesuchSound"};
  // Leads from a sound back to its name. It is mutable, like the other records here, because the
  // lookup that fills it is const.
  mutable std::map<const engine::Sound*, std::string> names;
  mutable std::string last;  // the name last looked up

  std::shared_ptr<const engine::Sound> sound(std::string_view name) const override {
    // Noted before the check for missing names, so a failed lookup is recorded too.
    last = std::string(name);
    if (missing.count(name)) return nullptr;
    // The reference points into the map, so filling it below also stores the sound. Asking twice
    // for a name returns the same object, which keeps the pointers in `names` valid.
    auto& made = made_[std::string(name)];
    if (!made) {
      auto sound = std::make_shared<engine::Sound>();
      sound->samples.assign(2 * engine::Sound::rate, engine::Sound::pcm(0.1f));  // one second
      made = sound;
      names[made.get()] = std::string(name);
    }
    return made;
  }

 private:
  mutable std::map<std::string, std::shared_ptr<const engine::Sound>> made_;
};

// Members are built in the order written, so the player comes last, after the objects it is
// constructed with.
struct SoundPlayerTest : ::testing::Test {
  TextTables texts;
  GameConfig config{texts};
  FakeSounds sounds;
  engine::Mixer mixer;
  engine::Dice dice{7};
  SoundPlayer audio{config, sounds, mixer, dice};
};

TEST_F(SoundPlayerTest, MusicStartsOnceAndGoesOnWhenAskedAgain) {
  audio.setMusic("Menu");
  auto first = audio.musicChannel;
  ASSERT_TRUE(first);
  EXPECT_EQ(audio.musicPlaying, "Menu");
  // The music option is on and no volume was set, so the track starts at the standard 0.5.
  EXPECT_DOUBLE_EQ(first->volume(), 0.5);
  EXPECT_NEAR(first->position(), 50, 1);
  // Moves the channel away from the standard volume, so that the second request for the same track
  // can show what it resets: the player's own figure returns to 0.5 while the channel stays at
  // 0.2.
  audio.setMusicVolumeTo(0.2);
  audio.setMusic("Menu");
  EXPECT_EQ(audio.musicChannel, first) << "no restart";
  EXPECT_DOUBLE_EQ(audio.volumenActual, 0.5);
  EXPECT_FLOAT_EQ(first->volume(), 0.2) << "the channel keeps its own volume";
  audio.setMusic("");
  EXPECT_FALSE(first->playing());
  EXPECT_EQ(audio.musicPlaying, "");
  audio.setMusic("Menu");
  EXPECT_NE(audio.musicChannel, first) << "started afresh after a stop";
  audio.setMusic("Kedorb");
  // Changing from one track to another has to stop the first, or two would be counted here.
  EXPECT_EQ(mixer.playing(), 1u) << "one track at a time";
}

TEST_F(SoundPlayerTest, MusicOptionHoldsTheTrackSilentInsteadOfStoppingIt) {
  config.music = false;
  audio.setMusic("Tarvil");
  ASSERT_TRUE(audio.musicChannel);
  EXPECT_DOUBLE_EQ(audio.musicChannel->volume(), 0);
  audio.setMusicVolumeTo(0.4);
  EXPECT_DOUBLE_EQ(audio.volumenActual, 0.4);
  EXPECT_DOUBLE_EQ(audio.musicChannel->volume(), 0) << "untouched while the option is off";
  config.music = true;
  audio.setMusicVolumeTo(SoundPlayer::musicVolume);
  // The track was already running in silence, so turning the option on and setting the volume
  // makes it heard without a new setMusic().
  EXPECT_DOUBLE_EQ(audio.musicChannel->volume(), 0.5);
  // A fade never goes below 0.
  while (audio.volumenActual - 0.002 >= 0) audio.setMusicVolumeTo(audio.volumenActual - 0.002);
  // The loop stops when one more step of 0.002 would pass below 0, so what remains is less than a
  // step.
  EXPECT_GE(audio.volumenActual, 0);
  EXPECT_LT(audio.volumenActual, 0.002);
}

TEST_F(SoundPlayerTest, EachSideHasOneVoiceAndTheSidesOverlap) {
  audio.playHeroSound("salto");
  auto jump = audio.soundChannelHero;
  audio.playEnemySound("samosa");
  auto enemy = audio.soundChannelEnemy;
  audio.playHeroSound("humildad");
  EXPECT_FALSE(jump->playing()) << "the new hero voice cuts the old one";
  EXPECT_TRUE(enemy->playing()) << "the opponent's voice goes on";
  // Hero voices begin at position 50 and the opponent's at 0, so the two sides differ in where
  // they enter a sound.
  EXPECT_NEAR(audio.soundChannelHero->position(), 50, 1);
  EXPECT_NEAR(enemy->position(), 0, 1);

  // With the effects off nothing starts, but the call still silences its own side.
  config.sound = false;
  // The handle is kept so that the voice can still be checked after the next call.
  auto humility = audio.soundChannelHero;
  audio.playHeroSound("salto");
  audio.playEnemySound("samosa");
  audio.playAirSound();
  audio.playEffect("koSound");
  EXPECT_FALSE(humility->playing());
  EXPECT_FALSE(enemy->playing());
  EXPECT_EQ(mixer.playing(), 0u);
}

TEST_F(SoundPlayerTest, AnOpponentKeyWithoutASoundStopsTheVoiceAndPlaysNothing) {
  audio.playEnemySound("samosa");
  auto before = audio.soundChannelEnemy;
  // The fake lists nonesuchSound as missing: the player adds "Sound" to the key. The running voice
  // has to stop even though nothing replaces it.
  audio.playEnemySound("nonesuch");
  EXPECT_FALSE(before->playing());
  EXPECT_EQ(mixer.playing(), 0u);
  // "vantor" is a plain key: its sound is vantorSound.
  audio.playHeroSound("vantor");
  EXPECT_EQ(sounds.names.at(sounds.sound("vantorSound").get()), "vantorSound");
  EXPECT_TRUE(audio.soundChannelHero->playing());
}

// How often each sound comes up over many calls.
template <class Call>
std::map<std::string, double> shares(const FakeSounds& sounds, engine::Mixer& mixer, Call call) {
  // With 20000 calls, a share of 0.5 has a standard error of about 0.0035, so the tolerance of
  // 0.015 used below is some four times that.
  constexpr int kCalls = 20000;
  std::map<std::string, double> counts;
  for (int i = 0; i < kCalls; ++i) {
    call();
    // Reads the last name looked up, so the player must ask for the chosen sound after any other
    // lookup it makes in the call.
    counts[sounds.last] += 1.0 / kCalls;
    // Without this, thousands of channels would pile up in the mixer.
    mixer.stopAll();
  }
  return counts;
}

TEST_F(SoundPlayerTest, RandomCriesAndWhooshesComeInTheirShares) {
  struct Case {
    const char* name;
    std::function<void()> call;
    std::map<std::string, double> expected;
  };
  // The plain name tarvilhitSound is missing from the fake, so the key has to lead to the numbered
  // cries. Tarvilmuerte has a single sound, which must come up at every call.
  const Case cases[] = {
      {"hero pain",
       [&] { audio.playHeroSound("hit"); },
       {{"brodekhit1Sound", 1 / 3.0}, {"brodekhit2Sound", 1 / 3.0}, {"brodekhit3Sound", 1 / 3.0}}},
      {"opponent pain",
       [&] { audio.playEnemySound("tarvilhit"); },
       {{"tarvilhit1Sound", 0.25}, {"tarvilhit2Sound", 0.5}, {"tarvilhit3Sound", 0.25}}},
      {"opponent knock-out", [&] { audio.playEnemySound("tarvilmuerte"); }, {{"tarvilmuerteSound", 1}}},
      {"whoosh", [&] { audio.playAirSound(); }, {{"air1Sound", 0.25}, {"air2Sound", 0.5}, {"air3Sound", 0.25}}},
  };
  for (const Case& c : cases) {
    auto got = shares(sounds, mixer, c.call);
    // Equal sizes rule out an extra name that would otherwise take a small share unnoticed.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (const auto& [name, share] : c.expected) EXPECT_NEAR(got[name], share, 0.015) << c.name << " " << name;
  }
}

}  // namespace
}  // namespace brodek
