// Every sound the game can ask for is packaged, decodes, and has the shape its callers rely on: music loops that
// start 50 ms in without a seam or a hole and hold on one speaker, voices and hits whose attack waits behind the
// 50 ms they are started at, sounds that start without a click and carry nothing below hearing, and long effects
// that still have body where the menus start them late.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/AssetSource.hpp"

namespace {

// The system's libvorbisfile, the decoder that the game itself links.
struct Vorbisfile {
  decltype(&ov_open_callbacks) open = &ov_open_callbacks;
  decltype(&ov_info) info = &ov_info;
  decltype(&ov_read_float) readFloat = &ov_read_float;
  decltype(&ov_clear) clear = &ov_clear;
};

struct Decoded {
  std::string error;  // empty when the stream decoded to its end
  int rate = 0;
  int channels = 0;
  std::vector<float> mono;         // the channels averaged
  std::vector<float> left, right;  // a stereo sound's two sides

  double seconds() const { return rate ? static_cast<double>(mono.size()) / rate : 0; }
  std::size_t at(double s) const { return std::min(mono.size(), static_cast<std::size_t>(std::lround(s * rate))); }
  double peak(double from, double to) const {
    float p = 0;
    for (std::size_t i = at(from); i < at(to); ++i) p = std::max(p, std::fabs(mono[i]));
    return p;
  }
  double rms(double from, double to) const {
    double sum = 0;
    std::size_t a = at(from), b = at(to);
    for (std::size_t i = a; i < b; ++i) sum += double(mono[i]) * mono[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0;
  }
};

struct Reader {
  engine::Bytes bytes;
  std::size_t pos = 0;
};

std::size_t readFn(void* out, std::size_t size, std::size_t count, void* source) {
  auto& r = *static_cast<Reader*>(source);
  std::size_t n = std::min(size * count, r.bytes.size() - r.pos);
  std::memcpy(out, r.bytes.data() + r.pos, n);
  r.pos += n;
  return size ? n / size : 0;
}

Decoded decode(const Vorbisfile& ov, engine::Bytes bytes) {
  Decoded d;
  Reader reader{bytes};
  OggVorbis_File file;
  ov_callbacks callbacks{readFn, nullptr, nullptr, nullptr};
  if (ov.open(&reader, &file, nullptr, 0, callbacks) != 0) {
    d.error = "not an Ogg Vorbis stream";
    return d;
  }
  vorbis_info* info = ov.info(&file, -1);
  d.rate = static_cast<int>(info->rate);
  d.channels = info->channels;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    long n = ov.readFloat(&file, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      d.error = "damaged stream";
      break;
    }
    for (long i = 0; i < n; ++i) {
      float sum = 0;
      for (int c = 0; c < d.channels; ++c) sum += pcm[c][i];
      d.mono.push_back(sum / static_cast<float>(d.channels));
      if (d.channels == 2) d.left.push_back(pcm[0][i]), d.right.push_back(pcm[1][i]);
    }
  }
  ov.clear(&file);
  return d;
}

// The share of a sound's energy below 20 Hz, where nothing is heard: what passes a fourth-order Butterworth
// low-pass at 20 Hz, over the whole.
double belowHearingShare(const std::vector<float>& x, int rate) {
  const double pi = std::acos(-1.0), w = 2 * pi * 20 / rate;
  double low = 0, whole = 0;
  std::vector<double> in(x.begin(), x.end());
  for (double q : {0.5411961, 1.3065630}) {
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    const double b0 = (1 - c) / 2 / a0, b1 = (1 - c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : in) {
      const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = v, y2 = y1, y1 = y;
      v = y;
    }
  }
  for (std::size_t i = 0; i < x.size(); ++i) low += in[i] * in[i], whole += double(x[i]) * x[i];
  return whole > 0 ? low / whole : 0;
}

std::vector<std::string> withSuffix(std::initializer_list<const char*> keys, const char* suffix) {
  std::vector<std::string> names;
  for (const char* k : keys) names.push_back(std::string(k) + suffix);
  return names;
}

const std::vector<std::string>& musicNames() {
  static const auto names =
      withSuffix({"musicMenu", "musicIntro", "musicVictoria", "musicDerrota", "musicTarvil", "musicKranzer",
                  "musicNefira", "musicOrvanael", "musicDanKorvel", "musicBr0d3k", "musicKedorb"},
                 "Sound");
  return names;
}

// The hero's voices: started 50 ms in.
const std::vector<std::string>& heroVoiceNames() {
  static const auto names = withSuffix({"brodekhit1", "brodekhit2", "brodekhit3", "salto", "humildad", "trans_humildad",
                                        "transformacion", "doble_o", "brodekmuerte", "vantor"},
                                       "Sound");
  return names;
}

const std::vector<std::string>& opponentVoiceNames() {
  static const auto names = [] {
    std::vector<std::string> n;
    for (const char* id : {"tarvil", "kranzer", "nefira", "orvano", "dankorvel", "br0dek", "kedorb"}) {
      for (const char* cry : {"hit1", "hit2", "hit3", "muerte"}) n.push_back(std::string(id) + cry + "Sound");
    }
    for (auto& key : withSuffix(
             {"orvanaelgrunt", "orvanaelhumpf",  "concepcion", "orvanaelsuper",  "samosa",        "tarvilsuper",
              "falafel",       "ipad",           "iphone",     "dankorvelsuper", "kranzersuper",  "heil",
              "kranzerkicks",  "nein",           "zarpazo1",   "zarpazo2",       "kedorb_patada", "kedorb_super_efecto",
              "kedorbsuper",   "risa_maligna",   "dislike",    "nefiraesfuerzo", "unfollow",      "nefiragrunt",
              "propulsor",     "br0dekesfuerzo", "br0deksuper"},
             "Sound")) {
      n.push_back(key);
    }
    return n;
  }();
  return names;
}

const std::vector<std::string>& hitNames() {
  static const std::vector<std::string> names{"hitSound1", "hitSound2", "hitSound3", "hitSound4"};
  return names;
}

const std::vector<std::string>& effectNames() {
  static const auto names = [] {
    std::vector<std::string> n{"blockSound1", "blockSound2"};
    for (auto& key : withSuffix({"air1",          "air2",        "air3",         "fight",     "round1",
                                 "round2",        "round3",      "floor",        "powerup",   "ko",
                                 "ko_voz",        "brodek_wins", "brodek_loose", "game_over", "grande_brodek",
                                 "money",         "drift",       "dobleo",       "explo",     "destransformacion",
                                 "piribip",       "plum",        "compra",       "thunder",   "preparation",
                                 "vantorZoderiv", "paloma",      "aleteo",       "bang",      "gas",
                                 "nefirasuper",   "coro",        "oro",          "energy"},
                                "Sound")) {
      n.push_back(key);
    }
    return n;
  }();
  return names;
}

class PackagedSounds : public testing::Test {
 protected:
  static void SetUpTestSuite() { assets_ = new engine::EmbeddedAssets(engine::embeddedFiles()); }
  static void TearDownTestSuite() {
    delete assets_;
    assets_ = nullptr;
  }

  Decoded load(const std::string& name) {
    auto bytes = assets_->bytes("sounds/" + name + ".ogg");
    if (!bytes) {
      Decoded missing;
      missing.error = "not packaged";
      return missing;
    }
    return decode(ov_, *bytes);
  }

  static engine::EmbeddedAssets* assets_;
  Vorbisfile ov_;
};

engine::EmbeddedAssets* PackagedSounds::assets_ = nullptr;

TEST_F(PackagedSounds, EveryNamedSoundDecodesAtTheMixerRateWithoutClipping) {
  struct Family {
    const std::vector<std::string>* names;
    int channels;
  };
  for (const Family& family : {Family{&musicNames(), 2}, Family{&heroVoiceNames(), 1}, Family{&opponentVoiceNames(), 1},
                               Family{&hitNames(), 1}, Family{&effectNames(), 1}}) {
    for (const std::string& name : *family.names) {
      SCOPED_TRACE(name);
      Decoded d = load(name);
      ASSERT_EQ(d.error, "");
      EXPECT_EQ(d.rate, 44100);
      EXPECT_EQ(d.channels, family.channels);
      EXPECT_GT(d.seconds(), 0.05);
      // Peaks are set a decibel below full scale; the codec may overshoot that a little, never to the rail.
      EXPECT_LT(d.peak(0, d.seconds()), 0.99);
      EXPECT_GT(d.peak(0, d.seconds()), 0.1) << "practically silent";
    }
  }
}

TEST_F(PackagedSounds, MusicLoopsFromItsStartOffsetWithoutASeam) {
  constexpr double offset = 0.05;
  for (const std::string& name : musicNames()) {
    SCOPED_TRACE(name);
    Decoded d = load(name);
    ASSERT_EQ(d.error, "");
    EXPECT_GE(d.seconds() - offset, 45.0) << "a track plays at least 45 s before it repeats";
    // A repeat starts again at 50 ms, so what comes just before that point must be what the file ends with.
    std::size_t lead = d.at(offset), tail = d.mono.size() - lead;
    double diff = 0, power = 0;
    for (std::size_t i = 0; i < lead; ++i) {
      double e = d.mono[i] - d.mono[tail + i];
      diff += e * e;
      power += double(d.mono[tail + i]) * d.mono[tail + i];
    }
    // The codec alone leaves some 15 % of difference; a jump to another place in the music leaves over 100 %.
    EXPECT_LT(std::sqrt(diff / lead), 0.5 * std::sqrt(power / lead) + 1e-4);
  }
}

TEST_F(PackagedSounds, SoundsStartedLateKeepTheirAttackAndBodyBehindTheOffset) {
  struct Late {
    std::string name;
    double offset;
  };
  std::vector<Late> cases;
  for (const auto& n : heroVoiceNames()) cases.push_back({n, 0.05});
  for (const auto& n : hitNames()) cases.push_back({n, 0.05});
  cases.push_back({"thunderSound", 0.05});
  for (const Late& c : cases) {
    SCOPED_TRACE(c.name);
    Decoded d = load(c.name);
    ASSERT_EQ(d.error, "");
    double whole = d.peak(0, d.seconds());
    EXPECT_LT(d.peak(0, c.offset - 0.005), 0.05 * whole) << "the attack would be cut off";
    EXPECT_GT(d.peak(c.offset, c.offset + 0.25), 0.5 * whole) << "nothing much follows the offset";
  }

  // The menus start these well into the sound: there must still be plenty to hear.
  for (const Late& c : {Late{"thunderSound", 1.6}, Late{"powerupSound", 0.7}}) {
    SCOPED_TRACE(c.name);
    Decoded d = load(c.name);
    ASSERT_EQ(d.error, "");
    double loudest = 0;
    for (double t = 0; t + 0.25 <= d.seconds(); t += 0.05) loudest = std::max(loudest, d.rms(t, t + 0.25));
    EXPECT_GT(d.seconds(), c.offset + 0.5);
    EXPECT_GT(d.rms(c.offset, c.offset + 0.5), loudest / 8) << "little body left after " << c.offset << " s";
  }
}

TEST_F(PackagedSounds, NoSoundStartsOnAFullSwingOrCarriesEnergyBelowHearing) {
  // Where each sound is started: the hero's voices, the hits and the title's thunder 50 ms in, the rest at 0.
  std::vector<std::pair<std::string, double>> cases;
  for (const auto* family : {&heroVoiceNames(), &hitNames()}) {
    for (const auto& n : *family) cases.push_back({n, 0.05});
  }
  for (const auto* family : {&opponentVoiceNames(), &effectNames()}) {
    for (const auto& n : *family) cases.push_back({n, n == "thunderSound" ? 0.05 : 0.0});
  }
  for (const auto& [name, offset] : cases) {
    SCOPED_TRACE(name);
    Decoded d = load(name);
    ASSERT_EQ(d.error, "");
    // A first sample far from zero is a click; the attack fades in over its first milliseconds.
    EXPECT_LT(std::fabs(d.mono[d.at(offset)]), 0.02) << "starts on a swing";
    EXPECT_LT(d.peak(offset, offset + 0.0002), 0.05) << "starts on a swing";
    // A slow swing or an offset is heard by nobody but moves the whole mix towards the limiter's ceiling.
    EXPECT_LT(belowHearingShare(d.mono, d.rate), 0.05);
  }
}

TEST_F(PackagedSounds, MusicHoldsOnOneSpeakerAndRunsOnAcrossItsRepeat) {
  constexpr double offset = 0.05;
  for (const std::string& name : musicNames()) {
    SCOPED_TRACE(name);
    Decoded d = load(name);
    ASSERT_EQ(d.error, "");
    ASSERT_EQ(d.left.size(), d.mono.size());
    // One speaker plays the two sides added: sides that pull against each other cancel there.
    double lr = 0, ll = 0, rr = 0, folded = 0;
    for (std::size_t i = 0; i < d.mono.size(); ++i) {
      lr += double(d.left[i]) * d.right[i], ll += double(d.left[i]) * d.left[i], rr += double(d.right[i]) * d.right[i];
      folded += double(d.mono[i]) * d.mono[i];
    }
    EXPECT_GT(lr / std::sqrt(ll * rr), 0.3) << "the sides are out of phase";
    EXPECT_GT(10 * std::log10(folded / ((ll + rr) / 2)), -2.0) << "one speaker loses the music";
    EXPECT_LT(belowHearingShare(d.mono, d.rate), 0.05);

    // The repeat: the file's last second, then the first second from the offset on. Its quietest 150 ms stays near
    // the track's usual level; a stop of every part there is a hole at every repeat.
    const std::size_t chunk = d.at(0.01), window = 15;
    auto chunkPower = [&](std::size_t from) {
      double p = 0;
      for (std::size_t i = from; i < from + chunk; ++i)
        p += double(d.left[i]) * d.left[i] + double(d.right[i]) * d.right[i];
      return p;
    };
    std::vector<double> whole, across;
    for (std::size_t i = 0; i + chunk <= d.mono.size(); i += chunk) whole.push_back(chunkPower(i));
    for (std::size_t i = d.mono.size() - d.at(1.0); i + chunk <= d.mono.size(); i += chunk)
      across.push_back(chunkPower(i));
    for (std::size_t i = d.at(offset); i < d.at(offset + 1.0); i += chunk) across.push_back(chunkPower(i));
    auto windows = [&](const std::vector<double>& chunks) {
      std::vector<double> w;
      for (std::size_t i = 0; i + window <= chunks.size(); ++i) {
        double sum = 0;
        for (std::size_t j = i; j < i + window; ++j) sum += chunks[j];
        w.push_back(sum);
      }
      return w;
    };
    std::vector<double> usual = windows(whole), repeat = windows(across);
    std::nth_element(usual.begin(), usual.begin() + usual.size() / 2, usual.end());
    const double quietest = *std::min_element(repeat.begin(), repeat.end());
    EXPECT_GT(10 * std::log10(quietest / usual[usual.size() / 2]), -15.0) << "a hole at the repeat";
  }
}

}  // namespace
