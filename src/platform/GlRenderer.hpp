#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Painter.hpp"

namespace platform {

class GlProgram;
class StartupDecoding;

// Draws the display tree with OpenGL ES 2. Consecutive triangles that share texture and blend mode go out in one
// call. The stage is drawn at a whole number of pixels per art texel, with crisp texels, into its own picture
// when the viewport is not such a whole multiple; that picture is then smoothed onto the viewport, which keeps
// every texel the same size on screen. Needs a current GL context for its whole life.
class GlRenderer final : public engine::Painter, public engine::TextureFactory {
 public:
  // artWidth and artHeight: the view in art texels (the stage is a whole multiple of it).
  GlRenderer(const engine::AssetSource& assets, float stageWidth, float stageHeight, float artWidth, float artHeight);
  ~GlRenderer() override;

  // Starts a frame for a window of the given size in pixels, the stage going onto the viewport (pixels, from the
  // window's top-left). Everything outside the viewport is black.
  void beginFrame(int windowWidth, int windowHeight, const engine::Rect& viewport);
  void endFrame();

  // The stage's picture of the last frame, rows from the top, premultiplied RGBA, at the drawing resolution.
  std::vector<std::uint32_t> readStage(int& width, int& height);
  // Pixels per art texel of the last frame.
  int texelScale() const { return scale_; }

  // Painter
  void drawTriangles(const engine::TextureSource* texture, std::span<const engine::Vertex> vertices,
                     std::span<const std::uint16_t> indices, engine::BlendMode mode) override;
  void pushFilter(const engine::Filter& filter, const engine::Rect& area, engine::BlendMode mode) override;
  void popFilter() override;
  float pixelsPerUnit() const override;
  engine::TextureFactory& textures() override { return *this; }

  // TextureFactory
  std::shared_ptr<engine::TextureSource> load(std::string_view assetPath) override;
  std::shared_ptr<engine::TextureSource> loadLater(std::string_view assetPath) override;
  std::shared_ptr<engine::TextureSource> fromPixels(int width, int height,
                                                    std::span<const std::uint32_t> rgba) override;

  // Pictures asked for later may already be decoding there.
  void takePicturesFrom(StartupDecoding& startup) { startup_ = &startup; }
  // Pictures decoded so far, at their load or at their first draw: none may be decoded while a round runs.
  int decodes() const { return decodes_; }

  // Draw calls of the last frame, for measuring the batching.
  int drawCalls() const { return lastDrawCalls_; }

 private:
  struct Target {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
  };
  // What a filter's object drew while its layer was not yet needed.
  struct Held {
    const engine::TextureSource* texture;
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    engine::BlendMode mode;
  };
  // A filter's layer. A colour matrix over a single draw needs no layer: it is applied to the draw itself, so the
  // layer opens only when a second draw (or a filter within) shows that it is needed.
  struct Layer {
    const engine::Filter* filter;
    engine::Rect area;  // stage units, on whole pixels of the parent target
    int width, height;  // pixels
    engine::BlendMode mode;
    engine::Rect parentArea;
    int parentWidth, parentHeight;
    GLuint parentFramebuffer;
    Target target;
    bool open = false;
    std::optional<Held> held;
  };
  struct GpuVertex {
    float x, y, u, v;
    std::uint32_t color;
  };

  void flush();
  void clearIfPending();
  void useTarget(GLuint framebuffer, int width, int height, const engine::Rect& area);
  void setBlend(engine::BlendMode mode, bool opaque);
  Target acquire(int width, int height);
  void release(Target t);
  void drawLayer(const Layer& layer);
  void openLayer(Layer& layer);
  void drawHeld(const Layer& layer);
  void useColorMatrix(const engine::ColorMatrixFilter& filter);

  const engine::AssetSource& assets_;
  float stageWidth_, stageHeight_, artWidth_, artHeight_;
  std::unique_ptr<GlProgram> sprite_, plain_, colorMatrix_, glow_;
  GLuint white_ = 0;
  GLuint buffer_ = 0, indexBuffer_ = 0;
  std::vector<GpuVertex> vertices_;
  std::vector<std::uint16_t> indices_;
  const engine::TextureSource* batchTexture_ = nullptr;
  engine::BlendMode batchMode_ = engine::BlendMode::Normal;
  bool batchOpaque_ = false;
  bool batchWhite_ = false;
  bool pendingClear_ = false;
  int currentBlend_ = -1;

  // The target being drawn into and the stage area it covers.
  GLuint framebuffer_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
  engine::Rect targetArea_;
  float ppu_ = 1;

  Target scene_;
  bool direct_ = true;
  int scale_ = 1;
  int windowWidth_ = 0, windowHeight_ = 0;
  engine::Rect viewport_;
  std::vector<Layer> layers_;
  std::vector<Target> pool_;
  int drawCalls_ = 0, lastDrawCalls_ = 0;
  void realise(const engine::TextureSource* texture);
  // Decodes a packaged picture into a new texture, flushing what is batched first.
  GLuint upload(std::string_view assetPath, int& width, int& height, bool& opaque);
  StartupDecoding* startup_ = nullptr;
  int decodes_ = 0;
  // Textures made by loadLater and not drawn yet (one dropped undrawn stays counted: the count only keeps the
  // check off the draws once every such texture has been drawn).
  int waiting_ = 0;
};

}  // namespace platform
