#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Mixer.hpp"
#include "engine/Random.hpp"

namespace brodek {

struct GameConfig;

// Where packaged sounds are found by name ("musicMenuSound", "hitSound1").
class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual std::shared_ptr<const engine::Sound> sound(std::string_view name) const = 0;
  // Told of a sound that was asked for and is not packaged.
  virtual void missing(std::string_view /*name*/) const {}
};

// One music track at a time, one voice channel for the hero and one for the opponent, and effects that are
// started and forgotten. Effects and voices play only while the effects option is on; the music option never
// stops a track, it only holds it at volume 0.
class SoundPlayer {
 public:
  static constexpr double musicVolume = 0.5;
  static constexpr double musicStartMs = 50;
  static constexpr int musicLoops = 999;
  static constexpr double heroVoiceStartMs = 50;

  SoundPlayer(GameConfig& config, const SoundSource& sounds, engine::Mixer& mixer, engine::Dice& dice)
      : config_(config), sounds_(sounds), mixer_(mixer), dice_(dice) {}

  // Starts "music" + track + "Sound" unless it already plays; "" stops the music.
  void setMusic(std::string_view musica);
  // Keeps the volume asked for and applies it to the playing track while the music option is on.
  void setMusicVolumeTo(double volumenFinal);
  // The hero's voice: a sound key, or "hit" for one of his three pain cries.
  void playHeroSound(std::string_view sonido);
  // The opponent's voice: a sound key, or the opponent's lower-case id + "hit" for one of its three pain cries.
  void playEnemySound(std::string_view sonido);
  // One of the three whooshes.
  void playAirSound();
  // An effect by its packaged name, once, while the effects option is on.
  void playEffect(std::string_view name, double startMs = 0);

  std::shared_ptr<engine::Channel> musicChannel;
  std::string musicPlaying;
  double volumenActual = musicVolume;
  std::shared_ptr<engine::Channel> soundChannelHero;
  std::shared_ptr<engine::Channel> soundChannelEnemy;

 private:
  std::shared_ptr<engine::Channel> start(const std::string& name, double startMs, int loops, double volume);
  int roundTo(double value) const;

  GameConfig& config_;
  const SoundSource& sounds_;
  engine::Mixer& mixer_;
  engine::Dice& dice_;
};

}  // namespace brodek
