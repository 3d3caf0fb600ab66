#include "Atlas.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace bake::opponents {

std::string numbered(const std::string& prefix, int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return prefix + buf;
}

namespace {

struct Trimmed {
  int x = 0, y = 0, w = 1, h = 1;  // rectangle of the canvas that holds every opaque texel
  std::vector<std::uint32_t> texels;
};

Trimmed trim(Canvas& c) {
  cairo_surface_flush(c.surface());
  const auto* data = cairo_image_surface_get_data(c.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (data[y * stride + x * 4 + 3])
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  Trimmed t;
  if (x1 < 0) {
    t.texels = {0};
    return t;
  }
  t = {x0, y0, x1 - x0 + 1, y1 - y0 + 1, {}};
  for (int y = y0; y <= y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    t.texels.insert(t.texels.end(), row + x0, row + x1 + 1);
  }
  return t;
}

}  // namespace

void writeAtlas(const std::filesystem::path& dir, const std::string& name, const std::vector<Sprite>& sprites) {
  std::vector<Trimmed> pictures;               // distinct pictures
  std::map<std::string, std::size_t> picture;  // frame name -> its picture
  std::map<std::pair<std::pair<int, int>, std::vector<std::uint32_t>>, std::size_t> seen;
  std::map<std::string, const Sprite*> byName;
  for (const auto& s : sprites) {
    if (!byName.emplace(s.name, &s).second) throw std::runtime_error(name + ": frame " + s.name + " twice");
    Trimmed t = trim(*s.canvas);
    auto key = std::make_pair(std::make_pair(t.w, t.h), t.texels);
    auto [it, fresh] = seen.emplace(std::move(key), pictures.size());
    if (fresh) pictures.push_back(std::move(t));
    picture[s.name] = it->second;
  }
  // Shelves, tallest pictures first, each picture with a clear texel on every side.
  std::vector<std::size_t> order(pictures.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return pictures[a].h > pictures[b].h; });
  long area = 0;
  for (const auto& p : pictures) area += long(p.w + 2) * (p.h + 2);
  int widest = 0;
  for (const auto& p : pictures) widest = std::max(widest, p.w + 2);
  int sheetW = 256;
  while ((long(sheetW) * sheetW < area * 1.3 || sheetW < widest) && sheetW < 4096) sheetW *= 2;
  std::vector<std::pair<int, int>> at(pictures.size());
  int x = 0, y = 0, shelf = 0;
  for (auto i : order) {
    const auto& p = pictures[i];
    if (p.w + 2 > sheetW) throw std::runtime_error(name + ": a frame is wider than the sheet");
    if (x + p.w + 2 > sheetW) x = 0, y += shelf, shelf = 0;
    at[i] = {x + 1, y + 1};
    x += p.w + 2;
    shelf = std::max(shelf, p.h + 2);
  }
  const int sheetH = y + shelf;
  if (sheetH > 4096) throw std::runtime_error(name + ": the sheet is taller than 4096");
  auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, std::max(sheetH, 1));
  auto* data = cairo_image_surface_get_data(sheet);
  const int stride = cairo_image_surface_get_stride(sheet);
  std::memset(data, 0, std::size_t(stride) * std::max(sheetH, 1));
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (int r = 0; r < pictures[i].h; ++r)
      std::memcpy(data + (at[i].second + r) * stride + at[i].first * 4,
                  pictures[i].texels.data() + std::size_t(r) * pictures[i].w, std::size_t(pictures[i].w) * 4);
  cairo_surface_mark_dirty(sheet);
  std::filesystem::create_directories(dir);
  const auto png = dir / (name + ".png");
  if (cairo_surface_write_to_png(sheet, png.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + png.string());
  cairo_surface_destroy(sheet);
  nlohmann::ordered_json frames = nlohmann::ordered_json::array();
  for (const auto& [frame, i] : picture) {
    const auto& p = pictures[i];
    const auto& c = *byName[frame]->canvas;
    frames.push_back({{"name", frame},
                      {"x", at[i].first},
                      {"y", at[i].second},
                      {"w", p.w},
                      {"h", p.h},
                      {"ox", p.x},
                      {"oy", p.y},
                      {"cw", c.width()},
                      {"ch", c.height()}});
  }
  std::ofstream out(dir / (name + ".json"));
  out << nlohmann::ordered_json{{"frames", frames}}.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + name + ".json");
}

}  // namespace bake::opponents
