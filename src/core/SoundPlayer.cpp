/*
 * Builds packaged sound names from short keys and plays them through the mixer. The playing
 * methods go through start, which reports a sound that is not packaged and returns null, so the
 * stored channels are tested before use. A channel pointer stays set after a stop; an empty
 * musicPlaying is what marks the music as stopped.
 */
#include "core/SoundPlayer.hpp"

#include <cmath>

#include "core/GameConfig.hpp"

namespace brodek {

std::shared_ptr<engine::Channel> SoundPlayer::start(const std::string& name, double startMs, int loops, double volume) {
  auto sound = sounds_.sound(name);
  if (!sound) {
    sounds_.missing(name);
    return nullptr;
  }
  return mixer_.play(std::move(sound), startMs, loops, volume);
}

// Rounds halves up. For a draw between 0 and 1, roundTo(draw * 2) + 1 gives 1 to 3: 0.2 gives 1,
// 0.5 gives 2 and 0.9 gives 3.
int SoundPlayer::roundTo(double value) const { return static_cast<int>(std::floor(value + 0.5)); }

void SoundPlayer::setMusic(std::string_view musica) {
  volumenActual = musicVolume;
  if (musica.empty()) {
    if (!musicPlaying.empty() && musicChannel) musicChannel->stop();
    musicPlaying.clear();
    return;
  }
  if (musica == musicPlaying) return;
  if (!musicPlaying.empty() && musicChannel) musicChannel->stop();
  // Set even if the sound proves missing, so asking for the same track again does not repeat the
  // search.
  musicPlaying = std::string(musica);
  musicChannel = start("music" + musicPlaying + "Sound", musicStartMs, musicLoops, config_.music ? musicVolume : 0);
}

void SoundPlayer::setMusicVolumeTo(double volumenFinal) {
  volumenActual = volumenFinal;
  if (!musicPlaying.empty() && musicChannel && config_.music) musicChannel->setVolume(volumenFinal);
}

void SoundPlayer::playHeroSound(std::string_view sonido) {
  // Comes before the option is checked, so an empty key or a switched-off option still cuts the
  // voice short.
  if (soundChannelHero) soundChannelHero->stop();
  if (!config_.sound || sonido.empty()) return;
  std::string name = sonido == "hit" ? "brodekhit" + std::to_string(static_cast<int>(dice_.next() * 3) + 1) + "Sound"
                                     : std::string(sonido) + "Sound";
  soundChannelHero = start(name, heroVoiceStartMs, 1, 1);
}

void SoundPlayer::playEnemySound(std::string_view sonido) {
  if (soundChannelEnemy) soundChannelEnemy->stop();
  if (!config_.sound || sonido.empty()) return;
  // A pain cry names its family ("tarvilhit"); a key that merely starts with "hit" is a plain one.
  auto hit = sonido.rfind("hit");
  bool numbered = hit != std::string_view::npos && hit >= 1;
  std::string name = std::string(sonido);
  if (numbered) {
    name += std::to_string(roundTo(dice_.next() * 2) + 1);
  } else if (!sounds_.sound(name + "Sound")) {
    // An unknown plain key ends here unreported; a numbered one goes on to start, which reports
    // it.
    return;
  }
  soundChannelEnemy = start(name + "Sound", 0, 1, 1);
}

void SoundPlayer::playAirSound() {
  if (!config_.sound) return;
  start("air" + std::to_string(roundTo(dice_.next() * 2) + 1) + "Sound", 0, 1, 1);
}

void SoundPlayer::playEffect(std::string_view name, double startMs) {
  if (config_.sound) start(std::string(name), startMs, 1, 1);
}

}  // namespace brodek
