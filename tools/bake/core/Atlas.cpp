/*
 * Cuts painted rasters down to frames, packs frames into a PNG with a JSON list of their places,
 * and lays frames out on labelled sheets for viewing. frameOf and wholeFrame copy the texels out
 * row after row without padding, and everything later relies on that layout. writeAtlas first
 * merges equal pictures, then tries shelf packing at several widths and copies the texels into the
 * best sheet. contactSheet works in two passes, one to measure the rows and one to draw them, and
 * both kinds of sheet end in writePng.
 */
#include "Atlas.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace bake {

Frame frameOf(const std::string& name, rig::Raster& r) {
  // Cairo may hold back drawing, so the texels are read only after a flush.
  cairo_surface_flush(r.surface());
  // The bounds start inside out, so the first texel with any alpha sets all four, and x1 still at
  // -1 means nothing was painted.
  int x0 = r.width(), y0 = r.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < r.height(); ++y) {
    const auto* row = r.row(y);
    for (int x = 0; x < r.width(); ++x)
      if (row[x] >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  Frame f;
  f.name = name;
  f.cw = r.width(), f.ch = r.height();
  f.originX = r.ox(), f.originY = r.oy();
  if (x1 < 0) {
    // An empty raster still yields one clear texel, so every frame has a picture with a size to
    // pack.
    f.w = f.h = 1;
    f.texels = {0};
    return f;
  }
  // The bounds are inclusive: painted columns 10 to 14 give ox 10 and w 5.
  f.ox = x0, f.oy = y0, f.w = x1 - x0 + 1, f.h = y1 - y0 + 1;
  for (int y = y0; y <= y1; ++y) f.texels.insert(f.texels.end(), r.row(y) + x0, r.row(y) + x1 + 1);
  return f;
}

Frame wholeFrame(const std::string& name, rig::Raster& r) {
  cairo_surface_flush(r.surface());
  Frame f;
  f.name = name;
  // The offsets stay 0, since the picture is its own canvas.
  f.w = f.cw = r.width(), f.h = f.ch = r.height();
  f.originX = r.ox(), f.originY = r.oy();
  for (int y = 0; y < r.height(); ++y) f.texels.insert(f.texels.end(), r.row(y), r.row(y) + r.width());
  return f;
}

void writePng(const std::filesystem::path& file, cairo_surface_t* s) {
  std::filesystem::create_directories(file.parent_path());
  cairo_surface_flush(s);
  if (cairo_surface_write_to_png(s, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

namespace {

struct Placed {
  int x, y;
};

// Shelf packing of the pictures (sizes with their border) into `width`; returns the height used.
int shelves(const std::vector<std::pair<int, int>>& sizes, const std::vector<std::size_t>& order, int width,
            std::vector<Placed>& at) {
  // Fills a shelf from left to right and opens the next one below its tallest piece. At width 64,
  // pieces of 40x20, 30x10 and 20x10 land at (0,0), (0,20) and (30,20), and the height is 30.
  at.assign(sizes.size(), {0, 0});
  int x = 0, y = 0, shelf = 0;
  for (auto i : order) {
    const auto [w, h] = sizes[i];
    // A piece wider than the sheet gives a height far above 4096, which makes writeAtlas pass over
    // this width.
    if (w > width) return 1 << 30;
    if (x + w > width) x = 0, y += shelf, shelf = 0;
    at[i] = {x, y};
    x += w;
    shelf = std::max(shelf, h);
  }
  return y + shelf;
}

}  // namespace

void writeAtlas(const std::filesystem::path& dir, const std::string& name, const std::vector<Frame>& frames) {
  // The size is part of the key because a 2x8 and a 4x4 picture may hold the same sixteen texels.
  // The place on the canvas is not, so frames that differ only there share one picture.
  std::map<std::pair<std::pair<int, int>, std::vector<std::uint32_t>>, std::size_t> seen;
  std::vector<const Frame*> pictures;
  std::map<std::string, std::size_t> pictureOf;
  for (const auto& f : frames) {
    if (pictureOf.count(f.name)) throw std::runtime_error(name + ": frame " + f.name + " twice");
    auto [it, fresh] = seen.emplace(std::make_pair(std::make_pair(f.w, f.h), f.texels), pictures.size());
    if (fresh) pictures.push_back(&f);
    pictureOf[f.name] = it->second;
  }
  std::vector<std::pair<int, int>> sizes;
  // One clear texel on each side, which is why places are written with 1 added.
  for (const auto* p : pictures) sizes.push_back({p->w + 2, p->h + 2});
  std::vector<std::size_t> order(pictures.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Tallest first wastes little height on a shelf; ties keep the order of the frames, so the same
  // input packs the same way.
  std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) {
    return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second : sizes[a].first > sizes[b].first;
  });
  // The smallest sheet area among the power-of-two widths that fit.
  std::vector<Placed> at, best;
  int bestW = 0, bestH = 0;
  for (int w = 64; w <= 4096; w *= 2) {
    const int h = shelves(sizes, order, w, at);
    if (h > 4096) continue;
    // Only a strictly smaller area wins, so on a tie the narrower sheet stays: 128x150 does not
    // replace 64x300.
    if (bestW == 0 || long(w) * h < long(bestW) * bestH) bestW = w, bestH = h, best = at;
  }
  if (bestW == 0) throw std::runtime_error(name + ": the frames do not fit a sheet of 4096 by 4096");
  // Without any frames the height is 0, and the sheet gets one clear row.
  auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bestW, std::max(bestH, 1));
  auto* data = cairo_image_surface_get_data(sheet);
  const int stride = cairo_image_surface_get_stride(sheet);
  std::memset(data, 0, std::size_t(stride) * std::size_t(std::max(bestH, 1)));
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (int r = 0; r < pictures[i]->h; ++r)
      std::memcpy(data + (best[i].y + 1 + r) * stride + (best[i].x + 1) * 4,
                  pictures[i]->texels.data() + std::size_t(r) * std::size_t(pictures[i]->w),
                  std::size_t(pictures[i]->w) * 4);
  // The texels were written behind cairo's back, so it must be told before the surface is used
  // again.
  cairo_surface_mark_dirty(sheet);
  writePng(dir / (name + ".png"), sheet);
  cairo_surface_destroy(sheet);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // The map is sorted, so the list comes out by name. The place comes from the shared picture, but
  // the offsets and canvas from the frame itself.
  for (const auto& [frame, i] : pictureOf) {
    const Frame& f = *std::find_if(frames.begin(), frames.end(), [&](const Frame& x) { return x.name == frame; });
    list.push_back({{"name", frame},
                    {"x", best[i].x + 1},
                    {"y", best[i].y + 1},
                    {"w", f.w},
                    {"h", f.h},
                    {"ox", f.ox},
                    {"oy", f.oy},
                    {"cw", f.cw},
                    {"ch", f.ch}});
  }
  std::ofstream out(dir / (name + ".json"));
  out << nlohmann::ordered_json{{"frames", list}}.dump(1) << '\n';
  // Catches a file that could not be opened as well as a failed write.
  if (!out) throw std::runtime_error("cannot write " + name + ".json");
}

void contactSheet(const std::filesystem::path& file, const std::vector<Frame>& frames,
                  const std::function<std::string(const Frame&)>& rowOf, int zoom) {
  const int pad = 8, label = 12, maxWidth = 2400;
  // Rows of frames standing on one floor: each frame's origin at the row's baseline.
  struct Row {
    std::vector<std::size_t> items;
    // Greatest reach over and under the floor line, in texels before zoom.
    double above = 0, below = 0;
  };
  std::vector<Row> rows;
  std::vector<int> cellX(frames.size());
  int x = pad, width = 0;
  std::string group;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    const int w = f.w * zoom;
    const auto g = rowOf(f);
    // A row also ends when the next frame would pass maxWidth: at x 2300 a frame 100 wide needs
    // 2408. One wider than the limit gets a row to itself and widens the sheet.
    if (rows.empty() || ((x + w + pad > maxWidth || g != group) && x > pad)) rows.push_back({}), x = pad;
    group = g;
    rows.back().items.push_back(i);
    rows.back().above = std::max(rows.back().above, f.originY - f.oy);
    rows.back().below = std::max(rows.back().below, f.oy + f.h - f.originY);
    cellX[i] = x;
    x += w + pad;
    width = std::max(width, x);
  }
  int height = pad;
  for (const auto& r : rows) height += int((r.above + r.below) * zoom) + label + pad;
  auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), height);
  auto* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0x52 / 255.0, 0x40 / 255.0, 0x6c / 255.0);
  cairo_paint(cr);
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  double y = pad;
  for (const auto& row : rows) {
    const double floorY = y + label + row.above * zoom;
    cairo_rectangle(cr, 0, y + label, width, (row.above + row.below) * zoom);
    cairo_set_source_rgb(cr, 0x6a / 255.0, 0x54 / 255.0, 0x82 / 255.0);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, floorY, width, row.below * zoom);
    cairo_set_source_rgb(cr, 0x5e / 255.0, 0x4a / 255.0, 0x76 / 255.0);
    cairo_fill(cr);
    for (auto i : row.items) {
      const Frame& f = frames[i];
      auto* pic = cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(f.texels.data())), CAIRO_FORMAT_ARGB32, f.w, f.h,
          f.w * 4);
      // Puts the frame's origin on the floor: with originY 90, oy 30 and zoom 2, the top stands
      // 120 pixels above it.
      const double fx = cellX[i], fy = floorY - (f.originY - f.oy) * zoom;
      cairo_save(cr);
      cairo_translate(cr, fx, fy);
      cairo_scale(cr, zoom, zoom);
      cairo_set_source_surface(cr, pic, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(pic);
      // Boxes: bottom centre at the fighter's origin.
      const double ox = fx + (f.originX - f.ox) * zoom;
      for (const auto& b : f.boxes) {
        // Attack boxes are red, the others green.
        cairo_set_source_rgba(cr, b.attack ? 1 : 0.25, b.attack ? 0.15 : 1, 0.25, 0.95);
        cairo_set_line_width(cr, 1);
        // Box x is a centre and y a bottom edge, so x 10 with w 20 starts right at the origin. The
        // half pixel and the 1 taken off keep the line sharp and inside the box.
        cairo_rectangle(cr, ox + (b.x - b.w / 2) * zoom + 0.5, floorY + (b.y - b.h) * zoom + 0.5, b.w * zoom - 1,
                        b.h * zoom - 1);
        cairo_stroke(cr);
      }
      cairo_set_source_rgb(cr, 1, 0.97, 0.85);
      cairo_move_to(cr, cellX[i], y + 9);
      // The label loses everything up to the first underscore: "brodek_slap_03" reads "slap_03".
      auto shown = f.name;
      if (const auto u = shown.find('_'); u != std::string::npos && f.boxes.size() + 1 > 0) shown = shown.substr(u + 1);
      cairo_show_text(cr, shown.c_str());
    }
    y += (row.above + row.below) * zoom + label + pad;
  }
  cairo_destroy(cr);
  writePng(file, sheet);
  cairo_surface_destroy(sheet);
}

}  // namespace bake
