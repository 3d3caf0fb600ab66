/*
 * Supplies the game's platform services through SDL: language, save folder, sounds, audio output
 * and links. The constructor settles the language, folder and seed, then opens the audio device;
 * if that fails the game goes on silent. From then on SDL calls feed on its own thread to pull
 * samples from the mixer, until the destructor closes the device. The first batch of sounds comes
 * from StartupDecoding when one was given, and later batches are decoded in parallel.
 */
#include "platform/SdlPlatform.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/Decoders.hpp"
#include "platform/Parallel.hpp"
#include "platform/StartupDecoding.hpp"

namespace platform {

// Reads letters up to the first separator and accepts two or three of them: "pt-BR" gives "pt",
// while "C" is too short and "POSIX" too long, so both give "en".
std::string bareLanguage(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return "en";
    code.push_back(c);
  }
  if (code.size() < 2 || code.size() > 3) return "en";
  return code;
}

namespace {

std::string systemLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The text belongs to the list, so it is copied before the list is freed.
    std::string code = locales[0].language ? bareLanguage(locales[0].language) : "en";
    SDL_free(locales);
    return code;
  }
  // The usual POSIX precedence; an empty variable counts as unset.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return bareLanguage(v);
  }
  return "en";
}

// Tries the environment variable, then SDL's folder, which SDL creates itself, then the temporary
// folder.
std::filesystem::path saveFolder() {
  if (const char* dir = std::getenv("BRODEK_SAVE_DIR"); dir && *dir) {
    std::filesystem::create_directories(dir);
    return dir;
  }
  // No organisation folder: the record lives in brodek/ of the user's data folder ($XDG_DATA_HOME on Linux).
  if (char* path = SDL_GetPrefPath("", "brodek")) {
    std::filesystem::path p(path);
    SDL_free(path);
    return p;
  }
  auto p = std::filesystem::temp_directory_path() / "brodek";
  std::filesystem::create_directories(p);
  return p;
}

// Sound libraries below SDL print their own complaints when there is no device; the game says it in one line.
class QuietStderr {
 public:
  // Keeps a duplicate of stderr to restore later. The redirection holds for the whole process, so
  // keep the scope short.
  QuietStderr() : saved_(dup(2)) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 2), close(null);
  }
  ~QuietStderr() {
    if (saved_ >= 0) dup2(saved_, 2), close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

void feed(void* userdata, Uint8* stream, int length) {
  auto* mixer = static_cast<engine::Mixer*>(userdata);
  // A frame is two 16-bit samples, 4 bytes: 4096 bytes ask for 1024 frames.
  mixer->mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
}

}  // namespace

SdlPlatform::SdlPlatform(engine::TextureFactory& textures, Options options)
    : assets_(engine::embeddedFiles()),
      textures_(textures),
      saveFolder_(platform::saveFolder()),
      language_(systemLanguage()),
      seed_(options.seed ? options.seed
                         : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      startup_(options.startup) {
  if (!options.audio) return;
  std::string why;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{}, have{};
      want.freq = engine::Sound::rate;
      want.format = AUDIO_S16SYS;
      want.channels = 2;
      want.samples = 1024;
      want.callback = feed;
      want.userdata = &mixer_;
      // Allowing no changes makes SDL convert to the device's format, so feed can count on 16-bit
      // stereo.
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (device_ == 0) why = SDL_GetError();
  }
  // Reported after the quiet scope has ended, or the line would be lost too.
  if (device_ == 0) {
    std::fprintf(stderr, "brodek: no audio device (%s); playing silent\n", why.c_str());
    return;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
}

SdlPlatform::~SdlPlatform() {
  // Closing stops the callback, which must happen before mixer_ is destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
}

std::shared_ptr<const engine::Sound> SdlPlatform::loadSound(std::string_view assetPath) {
  auto bytes = assets_.bytes(assetPath);
  if (!bytes) return nullptr;
  return decodeOgg(*bytes);
}

std::vector<std::shared_ptr<const engine::Sound>> SdlPlatform::loadSounds(std::span<const std::string> assetPaths) {
  // Startup results can be taken only once, so the pointer is cleared with the first call.
  if (StartupDecoding* startup = std::exchange(startup_, nullptr)) return startup->takeSounds(assetPaths);
  std::vector<std::shared_ptr<const engine::Sound>> sounds(assetPaths.size());
  // Each item writes only its own slot, which needs no lock and keeps the order of the paths.
  inParallel(assetPaths.size(), [&](std::size_t i) { sounds[i] = loadSound(assetPaths[i]); });
  return sounds;
}

void SdlPlatform::openUrl(std::string_view url) {
  // Other schemes, such as file paths, are ignored. The copy below adds the terminating null that
  // a string_view may lack.
  if (!url.starts_with("https://")) return;
  SDL_OpenURL(std::string(url).c_str());
}

void SdlPlatform::trace(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace platform
