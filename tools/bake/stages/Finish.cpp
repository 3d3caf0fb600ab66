// The pixel finish: a faint checker breaks gradient bands into dither, then a shared palette of a few dozen
// colours turns smooth ramps into the stepped bands of hand-made pixel art.
#include "Paint.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace bake::stages {

namespace {

using Colour = std::array<int, 3>;

// A group of pixels that becomes one palette entry. `measure` must run after each change to items,
// since the choice and direction of the next cut rest on it.
struct Box {
  std::vector<Colour> items;
  int channel = 0, range = 0;
  void measure() {
    // Starting below zero lets the first channel win even when all pixels are equal. The items
    // must not be empty.
    range = -1;
    for (int ch = 0; ch < 3; ++ch) {
      auto [lo, hi] = std::minmax_element(items.begin(), items.end(),
                                          [ch](const Colour& a, const Colour& b) { return a[ch] < b[ch]; });
      if ((*hi)[ch] - (*lo)[ch] > range) range = (*hi)[ch] - (*lo)[ch], channel = ch;
    }
  }
  // The root tempers sheer size: 100 pixels with a range of 50 weigh 500, while 10000 with a range
  // of 10 weigh 1000 and are cut first.
  double weight() const { return range * std::sqrt(double(items.size())); }
};

// Median cut over the distinct colours, weighted by how often each appears.
std::vector<Colour> palette(const std::vector<Colour>& pixels, int n) {
  std::vector<Box> boxes{{pixels}};
  boxes[0].measure();
  while (static_cast<int>(boxes.size()) < n) {
    auto it = std::max_element(boxes.begin(), boxes.end(),
                               [](const Box& a, const Box& b) { return a.weight() < b.weight(); });
    // A heaviest box of zero range means no box is left to cut, so the palette can come out
    // shorter than n.
    if (it->items.size() < 2 || it->range == 0) break;
    const int ch = it->channel;
    std::sort(it->items.begin(), it->items.end(),
              [ch](const Colour& a, const Colour& b) { return a[ch] != b[ch] ? a[ch] < b[ch] : a < b; });
    // The upper half is copied before the resize drops it, and push_back comes last because it may
    // invalidate `it`.
    Box upper{{it->items.begin() + it->items.size() / 2, it->items.end()}};
    it->items.resize(it->items.size() / 2);
    it->measure();
    upper.measure();
    boxes.push_back(std::move(upper));
  }
  std::vector<Colour> out;
  for (const auto& b : boxes) {
    long sum[3] = {0, 0, 0};
    for (const auto& c : b.items)
      for (int ch = 0; ch < 3; ++ch) sum[ch] += c[ch];
    const long k = static_cast<long>(b.items.size());
    out.push_back({int(sum[0] / k), int(sum[1] / k), int(sum[2] / k)});
  }
  return out;
}

}  // namespace

void Canvas::finish(int colours) {
  cairo_surface_flush(surface_);
  auto* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<Colour> pixels;
  pixels.reserve(std::size_t(w_) * h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const auto* p = data + y * stride + x * 4;
      // A flat 100 becomes a checker of 98 and 102, which near a band's border can fall to two
      // different palette entries.
      const int d = (x + y) % 2 ? 2 : -2;
      pixels.push_back({std::clamp(p[2] + d, 0, 255), std::clamp(p[1] + d, 0, 255), std::clamp(p[0] + d, 0, 255)});
    }
  const auto pal = palette(pixels, colours);
  // Many pixels share a colour, so each packed RGB value searches the palette just once.
  std::unordered_map<int, Colour> nearest;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const Colour& c = pixels[std::size_t(y) * w_ + x];
      const int key = (c[0] << 16) | (c[1] << 8) | c[2];
      auto it = nearest.find(key);
      if (it == nearest.end()) {
        long best = -1;
        Colour pick{};
        for (const auto& q : pal) {
          const long dr = c[0] - q[0], dg = c[1] - q[1], db = c[2] - q[2];
          // Green differences count most and blue least, roughly as the eye weighs them.
          const long dist = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
          if (best < 0 || dist < best) best = dist, pick = q;
        }
        it = nearest.emplace(key, pick).first;
      }
      auto* p = data + y * stride + x * 4;
      // Bytes lie in blue, green, red order; the fourth is left as it was.
      p[2] = std::uint8_t(it->second[0]), p[1] = std::uint8_t(it->second[1]), p[0] = std::uint8_t(it->second[2]);
    }
  cairo_surface_mark_dirty(surface_);
}

}  // namespace bake::stages
