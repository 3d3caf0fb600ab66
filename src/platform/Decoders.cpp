/*
 * Turns packaged bytes into what the engine draws and plays. Both picture decoders deliver RGBA
 * with colour multiplied by alpha and report whether every pixel was opaque; writePng undoes that
 * multiplication, since PNG stores straight colour. Ogg data reaches vorbisfile through Reader and
 * its three callbacks, which imitate a file over memory. decodeOgg then either decodes the whole
 * sound or, for long music, returns one that opens an OggStream on demand.
 */
#include "platform/Decoders.hpp"

#include <spng.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

// The pixels are stb's own allocation, so they go back through stb's release function, not delete.
void Picture::Free::operator()(std::uint32_t* pixels) const { stbi_image_free(pixels); }

std::optional<Picture> decodePicture(engine::Bytes bytes) {
  int w = 0, h = 0, channels = 0;
  // Asking for RGBA makes stb return four bytes a pixel whatever the file holds; channels receives
  // the file's own count and is not used.
  unsigned char* data =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, STBI_rgb_alpha);
  if (!data) return std::nullopt;
  Picture p;
  p.width = w;
  p.height = h;
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  bool opaque = true;
  for (std::size_t i = 0; i < count; ++i) {
    unsigned char* px = data + i * 4;
    const unsigned a = px[3];
    if (a == 255) continue;
    opaque = false;
    // Adding 127 rounds to the nearest value instead of down: 201 at alpha 128 gives 25855 / 255 =
    // 101, where plain division would give 100.
    for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned char>((px[c] * a + 127) / 255);
  }
  p.opaque = opaque;
  // stb's buffer comes from malloc, aligned for any pixel type.
  p.pixels.reset(reinterpret_cast<std::uint32_t*>(data));
  return p;
}

// Decodes a PNG 64 rows at a time, so that a whole decoded picture is never held here. Each false
// return comes before out.begin, so a caller that gets false has received nothing; once begin has
// been called the result is true, even for a damaged file.
bool decodePngInBands(engine::Bytes bytes, PngBands& out) {
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(0), spng_ctx_free);
  if (!ctx || spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()) != 0) return false;
  spng_ihdr header{};
  // Interlaced files are turned down because their rows are not finished one by one from top to
  // bottom.
  if (spng_get_ihdr(ctx.get(), &header) != 0 || header.interlace_method != SPNG_INTERLACE_NONE) return false;
  // With no buffer given, this call only prepares the decoder; the pixels come from
  // spng_decode_row.
  if (spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE) != 0) return false;
  const int width = static_cast<int>(header.width), height = static_cast<int>(header.height);
  constexpr int bandRows = 64;
  std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * bandRows);
  out.begin(width, height);
  bool opaque = true;
  for (int first = 0; first < height; first += bandRows) {
    // The last band may be shorter: a height of 150 gives bands of 64, 64 and 22 rows.
    const int rows = std::min(bandRows, height - first);
    for (int r = 0; r < rows; ++r) {
      // The buffer is reused, so until this row is decoded it still holds the previous band's
      // pixels; that is why a failed row has to be cleared.
      auto* row = reinterpret_cast<unsigned char*>(band.data() + static_cast<std::size_t>(r) * width);
      const int status = spng_decode_row(ctx.get(), row, static_cast<std::size_t>(width) * 4);
      // The last row answers "end of image"; a damaged file leaves the rest of the band clear.
      if (status != 0 && status != SPNG_EOI) std::fill_n(row, static_cast<std::size_t>(width) * 4, 0);
    }
    auto* px = reinterpret_cast<unsigned char*>(band.data());
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * rows; ++i, px += 4) {
      const unsigned a = px[3];
      if (a == 255) continue;
      // A row cleared after an error has alpha 0, so a damaged picture is not reported as opaque.
      opaque = false;
      for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned char>((px[c] * a + 127) / 255);
    }
    out.band(first, rows, band.data());
  }
  // Known only after the last band, so the receiver cannot rely on it while bands are arriving.
  out.opaque = opaque;
  return true;
}

bool pictureSize(engine::Bytes bytes, int& width, int& height) {
  int channels = 0;
  return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) != 0;
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba) {
  std::vector<unsigned char> straight(static_cast<std::size_t>(width) * height * 4);
  // Both bounds are checked: a short vector leaves the remaining pixels transparent black, and
  // surplus pixels are ignored.
  for (std::size_t i = 0; i < rgba.size() && i * 4 < straight.size(); ++i) {
    std::uint32_t px = rgba[i];
    unsigned a = px >> 24;
    // Divides alpha back out, rounded: 100 at alpha 128 gives 25564 / 128 = 199. The cap covers a
    // colour larger than its alpha, and alpha 0 gives 0 instead of a division by zero.
    auto un = [&](unsigned c) { return a ? static_cast<unsigned char>(std::min(255u, (c * 255 + a / 2) / a)) : 0; };
    straight[i * 4] = un(px & 0xFF);
    straight[i * 4 + 1] = un((px >> 8) & 0xFF);
    straight[i * 4 + 2] = un((px >> 16) & 0xFF);
    straight[i * 4 + 3] = static_cast<unsigned char>(a);
  }
  return stbi_write_png(path.c_str(), width, height, 4, straight.data(), width * 4) != 0;
}

namespace {

struct Reader {
  engine::Bytes bytes;
  std::size_t pos = 0;
};

std::size_t readFn(void* out, std::size_t size, std::size_t count, void* src) {
  auto* r = static_cast<Reader*>(src);
  // Clamped to what is left, so a read at the end returns 0, which vorbisfile takes as the end of
  // the file. The subtraction cannot wrap, because seekFn never lets pos pass the size.
  std::size_t n = std::min(size * count, r->bytes.size() - r->pos);
  if (n) std::memcpy(out, r->bytes.data() + r->pos, n);
  r->pos += n;
  return size ? n / size : 0;
}

int seekFn(void* src, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(src);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos)
                                          : static_cast<ogg_int64_t>(r->bytes.size());
  ogg_int64_t to = base + offset;
  // The position just past the last byte is allowed, since vorbisfile seeks to the end to learn
  // the length. A refused seek leaves pos as it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes.size())) return -1;
  r->pos = static_cast<std::size_t>(to);
  return 0;
}

long tellFn(void* src) { return static_cast<long>(static_cast<Reader*>(src)->pos); }

// Decodes a packaged Ogg file bit by bit, for a music track that is too long to hold decoded.
class OggStream final : public engine::SoundStream {
 public:
  explicit OggStream(engine::Bytes bytes) : reader_{bytes} {
    // There is no close callback, as Reader holds nothing that needs closing.
    ov_callbacks cb{readFn, seekFn, nullptr, tellFn};
    open_ = ov_open_callbacks(&reader_, &vf_, nullptr, 0, cb) == 0;
    if (open_) channels_ = ov_info(&vf_, -1)->channels;
  }
  ~OggStream() override {
    if (open_) ov_clear(&vf_);
  }
  // vf_ keeps the address of this object's reader_, so a copy would read through the original's
  // position.
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  bool ok() const { return open_; }

  // Writes interleaved stereo whatever the file has: mono goes to both sides, and channels past
  // the second are dropped. out needs room for two floats a frame. A result below frames means the
  // end of the track or an error.
  std::size_t read(float* out, std::size_t frames) override {
    std::size_t done = 0;
    while (open_ && done < frames) {
      float** pcm = nullptr;
      int section = 0;
      long n = ov_read_float(&vf_, &pcm, static_cast<int>(std::min<std::size_t>(frames - done, 4096)), &section);
      // A hole is a gap in the data, after which decoding can go on, so it does not end the read.
      if (n == OV_HOLE) continue;
      if (n <= 0) break;
      for (long i = 0; i < n; ++i) {
        out[(done + i) * 2] = pcm[0][i];
        out[(done + i) * 2 + 1] = channels_ > 1 ? pcm[1][i] : pcm[0][i];
      }
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  void seek(std::size_t frame) override {
    if (open_) ov_pcm_seek(&vf_, static_cast<ogg_int64_t>(frame));
  }

 private:
  Reader reader_;
  OggVorbis_File vf_{};
  bool open_ = false;
  int channels_ = 1;
};

}  // namespace

std::shared_ptr<engine::Sound> decodeOgg(engine::Bytes bytes) {
  Reader reader{bytes};
  OggVorbis_File vf;
  ov_callbacks cb{readFn, seekFn, nullptr, tellFn};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) return nullptr;
  vorbis_info* info = ov_info(&vf, -1);
  int channels = info ? info->channels : 0;
  long rate = info ? info->rate : 0;
  if (channels < 1 || rate <= 0) {
    ov_clear(&vf);
    return nullptr;
  }
  // Music plays as it decodes; effects and voices are decoded whole, ready to start at once.
  constexpr ogg_int64_t streamFrom = 10 * engine::Sound::rate;
  ogg_int64_t length = ov_pcm_total(&vf, -1);
  // The stream path does no rate conversion, so a long track at another rate is decoded whole
  // below. A failed length query is negative and also lands there.
  if (rate == engine::Sound::rate && length > streamFrom) {
    ov_clear(&vf);
    auto sound = std::make_shared<engine::Sound>();
    sound->streamFrames = static_cast<std::size_t>(length);
    // The decoder used for probing is already closed; each call opens a new one with its own
    // position, so several playbacks do not disturb each other.
    sound->openStream = [bytes]() -> std::unique_ptr<engine::SoundStream> {
      auto s = std::make_unique<OggStream>(bytes);
      if (!s->ok()) return nullptr;
      return s;
    };
    return sound;
  }
  // Mono stays mono; a third channel and beyond are dropped.
  const int kept = std::min(channels, 2);
  std::vector<float> decoded;
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  // The total only saves reallocations; the loop below runs until the decoder reports the end,
  // whatever the total said.
  if (total > 0) decoded.reserve(static_cast<std::size_t>(total) * kept);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == OV_HOLE) continue;
    if (n <= 0) break;
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < kept; ++c) decoded.push_back(pcm[c][i]);
    }
  }
  ov_clear(&vf);
  auto sound = std::make_shared<engine::Sound>();
  sound->channels = kept;
  const std::size_t inFrames = decoded.size() / kept;
  if (rate == engine::Sound::rate) {
    sound->samples.resize(decoded.size());
    std::transform(decoded.begin(), decoded.end(), sound->samples.begin(), engine::Sound::pcm);
    return sound;
  }
  // Other rates are brought to the mixer's by linear interpolation.
  const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) * engine::Sound::rate / rate);
  sound->samples.resize(outFrames * kept);
  for (std::size_t i = 0; i < outFrames; ++i) {
    // Output frame i lies at this fractional input frame. For a file at half the mixer's rate,
    // frame 3 lies at 1.5 and becomes the mean of input frames 1 and 2.
    double at = static_cast<double>(i) * rate / engine::Sound::rate;
    std::size_t a = static_cast<std::size_t>(at);
    // The last input frame has no successor and is blended with itself. With no input there are no
    // output frames either, so inFrames - 1 is not reached at 0.
    std::size_t b = std::min(a + 1, inFrames - 1);
    float t = static_cast<float>(at - a);
    for (int c = 0; c < kept; ++c) {
      sound->samples[i * kept + c] = engine::Sound::pcm(decoded[a * kept + c] * (1 - t) + decoded[b * kept + c] * t);
    }
  }
  return sound;
}

}  // namespace platform
