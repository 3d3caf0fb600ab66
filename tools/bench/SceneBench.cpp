// The cost of one frame of a fight-like scene drawn through the display tree: an opaque backdrop, two fighters
// and 58 small sprites from one atlas, and two multiply overlays. Run under a display at 768 by 448:
//   DISPLAY=:1 LP_NUM_THREADS=1 build/release/brodek-bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "platform/GlRenderer.hpp"
#include "platform/Host.hpp"

namespace {

constexpr int width = 768, height = 448, atlasSize = 512;

template <class Paint>
std::shared_ptr<engine::TextureSource> paint(platform::GlRenderer& gl, int w, int h, Paint p) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t c = p(x, y);
      // A single texel with alpha below 255 clears the flag for the whole picture.
      opaque &= (c >> 24) == 0xFF;
      px[static_cast<std::size_t>(y) * w + x] = c;
    }
  }
  auto t = gl.fromPixels(w, h, px);
  t->opaque = opaque;
  return t;
}

// Packs red into the lowest byte and alpha into the highest. Nothing is masked, so each part must
// be within 0 to 255 or it spills into its neighbour.
std::uint32_t rgba(unsigned r, unsigned g, unsigned b, unsigned a) { return r | (g << 8) | (b << 16) | (a << 24); }

void Scene(benchmark::State& state) {
  std::string error;
  auto window = platform::Window::open("bench", {width, height, false}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Without this a swap could wait for the display's refresh, and the wait would be timed along
  // with the frame.
  SDL_GL_SetSwapInterval(0);
  engine::EmbeddedAssets assets(engine::embeddedFiles());
  platform::GlRenderer gl(assets, width, height, width / 2, height / 2);

  auto backdropTex = paint(gl, width, height, [](int x, int y) { return rgba(x & 0xFF, y & 0xFF, 128, 255); });
  // The atlas holds premultiplied texels: alpha a with red a.
  auto atlasTex = paint(gl, atlasSize, atlasSize, [](int x, int y) {
    // Alpha runs from 0 to 248 across each 32-texel cell, so the atlas never counts as opaque.
    unsigned a = x % 32 * 8;
    return rgba(a, y % 32 < 16 ? a : 0, 0, a);
  });
  auto overlayTex = paint(gl, width, height, [](int, int y) { return rgba(255, 255 - y / 8, 255 - y / 4, 255); });

  engine::Texture backdrop(backdropTex), overlay(overlayTex);
  std::vector<engine::Texture> frames;
  for (int i = 0; i < 2; ++i) {
    frames.emplace_back(atlasTex, engine::Rect{140.0f * i, 0, 140, 220}, engine::Rect{0, 0, 140, 220});
  }
  for (int i = 0; i < 58; ++i) {
    // Sixteen cells to a row, starting at y 256, below the fighters' 220 rows: sprite 57 lies at x
    // 288, y 352, still inside the 512 atlas.
    engine::Rect r{static_cast<float>(i % 16 * 32), static_cast<float>(256 + i / 16 * 32), 32, 32};
    frames.emplace_back(atlasTex, r, engine::Rect{0, 0, 32, 32});
  }

  auto root = std::make_shared<engine::Container>();
  root->add<engine::Image>(&backdrop);
  auto& fighters = root->add<engine::Container>();
  std::vector<engine::Image*> sprites;
  // Addresses are taken only once the vector has its full size, because growing it could move the
  // textures.
  for (auto& f : frames) sprites.push_back(&fighters.add<engine::Image>(&f));
  for (int i = 0; i < 2; ++i) root->add<engine::Image>(&overlay).blendMode = engine::BlendMode::Multiply;

  int frame = 0;
  auto draw = [&] {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    for (int i = 0; i < 2; ++i) sprites[i]->setPosition(150.0f + 300 * i + frame % 40, 190);
    for (int i = 0; i < 58; ++i) {
      // 736 and 416 are the window's size less one 32-texel sprite, so each sprite stays wholly
      // inside as it wraps.
      sprites[2 + i]->setPosition(static_cast<float>((i * 97 + frame) % 736), static_cast<float>(i * 53 % 416));
    }
    gl.beginFrame(width, height, {0, 0, width, height});
    engine::RenderState s{gl, {}, 1, engine::BlendMode::Normal};
    root->render(s);
    gl.endFrame();
    window->swap();
    // Waits until the drawing is complete, so that a frame's cost includes the rendering and not
    // just the handing over of commands.
    glFinish();
    ++frame;
  };
  // Thirty untimed frames keep first-use costs out of the measurement.
  for (int i = 0; i < 30; ++i) draw();
  for (auto _ : state) draw();
  state.counters["draw_calls"] = gl.drawCalls();
}

BENCHMARK(Scene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(300);

}  // namespace

// Defines main for the whole executable and runs the benchmarks registered in its other sources
// too, so just one source may contain it.
BENCHMARK_MAIN();
