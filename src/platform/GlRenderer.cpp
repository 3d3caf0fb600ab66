/*
 * Draws textured triangles through OpenGL, gathering consecutive draws that share texture, blend
 * mode and opacity into one batch that flush sends as a single draw call. A frame runs from
 * beginFrame through the draws to endFrame; it goes straight to the window when the art scales by
 * a whole number, and otherwise into a scene texture that endFrame stretches onto the viewport.
 * The batch, the current target and the pending clear are shared by nearly all of this, so
 * whatever changes the target has to flush first. Textures are decoded at once by load, or at
 * their first draw when they come from loadLater.
 */
#include "platform/GlRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/Decoders.hpp"
#include "platform/GlShaders.hpp"
#include "platform/StartupDecoding.hpp"

namespace platform {

// A GL context must be current here, and again in the destructor, since both make GL calls
// directly.
GlRenderer::GlRenderer(const engine::AssetSource& assets, float stageWidth, float stageHeight, float artWidth,
                       float artHeight)
    : assets_(assets), stageWidth_(stageWidth), stageHeight_(stageHeight), artWidth_(artWidth), artHeight_(artHeight) {
  sprite_ = std::make_unique<GlProgram>(shaders::sprite);
  plain_ = std::make_unique<GlProgram>(shaders::plain);
  colorMatrix_ = std::make_unique<GlProgram>(shaders::colorMatrix);
  glow_ = std::make_unique<GlProgram>(shaders::glow);
  // This single white texel stands in wherever a draw has no texture, so coloured shapes can use
  // the same shader as pictures.
  std::uint32_t white = 0xFFFFFFFF;
  white_ = makeTexture(1, 1, &white, GL_NEAREST);
  glGenBuffers(1, &buffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  vertices_.reserve(4096);
  indices_.reserve(8192);
}

GlRenderer::~GlRenderer() {
  for (auto& t : pool_) glDeleteFramebuffers(1, &t.framebuffer), glDeleteTextures(1, &t.texture);
  // The scene target exists only if some frame could not be drawn directly to the window.
  if (scene_.framebuffer) glDeleteFramebuffers(1, &scene_.framebuffer), glDeleteTextures(1, &scene_.texture);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &buffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

// Tries three ways in turn: a picture already decoded at startup, then the packaged bytes as a PNG
// in bands, then the same bytes decoded whole. It throws when the asset is missing or none of them
// can read it.
GLuint GlRenderer::upload(std::string_view assetPath, int& width, int& height, bool& opaque) {
  ++decodes_;
  flush();
  std::optional<Picture> picture = startup_ ? startup_->takePicture(assetPath) : std::nullopt;
  auto bytes = picture ? std::nullopt : assets_.bytes(assetPath);
  if (!picture && !bytes) throw std::runtime_error("no packaged picture " + std::string(assetPath));
  GLuint id = 0;
  if (bytes) {
    // The size is stored while the texture is made, before the first band arrives, because the
    // band callback needs width for its rows.
    PngBands bands{.begin = [&](int w, int h) { id = makeTexture(width = w, height = h, nullptr, GL_NEAREST); },
                   .band =
                       [&](int first, int rows, const std::uint32_t* rgba) {
                         glBindTexture(GL_TEXTURE_2D, id);
                         glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
                       }};
    if (decodePngInBands(*bytes, bands)) {
      opaque = bands.opaque;
      return id;
    }
    // begin may have made a texture before the band decoder gave up; it would leak once the whole
    // picture gets its own.
    if (id) glDeleteTextures(1, &id);
    picture = decodePicture(*bytes);
    if (!picture) throw std::runtime_error("cannot decode " + std::string(assetPath));
  }
  width = picture->width;
  height = picture->height;
  opaque = picture->opaque;
  return makeTexture(width, height, picture->pixels.get(), GL_NEAREST);
}

std::shared_ptr<engine::TextureSource> GlRenderer::load(std::string_view assetPath) {
  int width = 0, height = 0;
  bool opaque = false;
  GLuint id = upload(assetPath, width, height, opaque);
  auto t = std::make_shared<GlTexture>(width, height, id);
  t->opaque = opaque;
  return t;
}

// Reads just the header, so the size is known at once while the pixels wait until drawTriangles
// first meets the texture.
std::shared_ptr<engine::TextureSource> GlRenderer::loadLater(std::string_view assetPath) {
  auto bytes = assets_.bytes(assetPath);
  int width = 0, height = 0;
  if (!bytes || !pictureSize(*bytes, width, height)) return load(assetPath);  // load tells what is wrong
  ++waiting_;
  return std::make_shared<GlTexture>(width, height, std::string(assetPath));
}

void GlRenderer::realise(const engine::TextureSource* texture) {
  const auto* gl = dynamic_cast<const GlTexture*>(texture);
  // A null texture, one of another type or one already filled in ends here; a non-empty path marks
  // a texture that still waits.
  if (!gl || gl->later.empty()) return;
  // The renderer made this texture and is its only user: filling it in is not a change anyone else can see.
  auto* made = const_cast<GlTexture*>(gl);
  int width = 0, height = 0;
  bool opaque = false;
  made->id = upload(made->later, width, height, opaque);
  made->opaque = opaque;
  // Cleared only after the upload, which still reads the path. If upload throws, the path and
  // waiting_ stay as they were and the next draw tries again.
  made->later.clear();
  --waiting_;
}

std::shared_ptr<engine::TextureSource> GlRenderer::fromPixels(int width, int height,
                                                              std::span<const std::uint32_t> rgba) {
  flush();
  // Too few pixels must not be read past their end: a 4 x 4 texture needs 16 values, and with 15
  // it is made without any data.
  GLuint id = makeTexture(width, height,
                          rgba.size() >= static_cast<std::size_t>(width) * height ? rgba.data() : nullptr, GL_NEAREST);
  return std::make_shared<GlTexture>(width, height, id);
}

float GlRenderer::pixelsPerUnit() const { return ppu_; }

// Neither flushes nor sets the viewport. Triangles still queued would be drawn into the new target
// with its projection, so flush before calling this.
void GlRenderer::useTarget(GLuint framebuffer, int width, int height, const engine::Rect& area) {
  framebuffer_ = framebuffer;
  targetWidth_ = width;
  targetHeight_ = height;
  targetArea_ = area;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlRenderer::beginFrame(int windowWidth, int windowHeight, const engine::Rect& viewport) {
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  viewport_ = viewport;
  drawCalls_ = 0;
  // No blend key is -1, so the first setBlend of the frame sets the GL state whatever it was
  // before.
  currentBlend_ = -1;
  // Whole pixels per art texel: exact when the viewport is such a multiple, else the next one up.
  float kx = viewport.width / artWidth_, ky = viewport.height / artHeight_;
  // A scale of 1.5 gives k = 2. The small subtraction keeps a rounding error such as 2.00005 from
  // becoming 3.
  int k = std::max(1, static_cast<int>(std::ceil(std::max(kx, ky) - 1e-4f)));
  direct_ = std::abs(kx - k) < 1e-4f && std::abs(ky - k) < 1e-4f && viewport.x == std::floor(viewport.x) &&
            viewport.y == std::floor(viewport.y);
  scale_ = k;
  // Pixels per stage unit: with k = 2, art 640 wide and a stage 320 units wide, this is 4.
  ppu_ = k * artWidth_ / stageWidth_;
  engine::Rect stage{0, 0, stageWidth_, stageHeight_};
  pendingClear_ = true;
  if (direct_) {
    useTarget(0, windowWidth, windowHeight, stage);
    if (viewport.x != 0 || viewport.y != 0 || viewport.width != windowWidth || viewport.height != windowHeight) {
      // Black bands beside the stage.
      glViewport(0, 0, windowWidth, windowHeight);
      // glClear ignores the viewport, so this blackens the stage as well and no later clear is
      // needed.
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      pendingClear_ = false;
    }
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(windowHeight - viewport.y - viewport.height),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    targetWidth_ = static_cast<int>(viewport.width);
    targetHeight_ = static_cast<int>(viewport.height);
    return;
  }
  int sw = static_cast<int>(artWidth_) * k, sh = static_cast<int>(artHeight_) * k;
  // The scene target is kept between frames and made anew only when k changes its size.
  if (scene_.width != sw || scene_.height != sh) {
    if (scene_.framebuffer) glDeleteFramebuffers(1, &scene_.framebuffer), glDeleteTextures(1, &scene_.texture);
    scene_.texture = makeTexture(sw, sh, nullptr, GL_LINEAR);
    glGenFramebuffers(1, &scene_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_.texture, 0);
    scene_.width = sw;
    scene_.height = sh;
  }
  useTarget(scene_.framebuffer, sw, sh, stage);
  glViewport(0, 0, sw, sh);
}

void GlRenderer::endFrame() {
  flush();
  // flush returns early when nothing is queued, so a frame without draws gets its clear here,
  // while the stage is still the target.
  clearIfPending();
  if (!direct_) {
    useTarget(0, windowWidth_, windowHeight_,
              {0, 0, static_cast<float>(windowWidth_), static_cast<float>(windowHeight_)});
    glViewport(0, 0, windowWidth_, windowHeight_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The stage's picture, smoothed onto the viewport.
    GlTexture scene(scene_.width, scene_.height, scene_.texture);
    scene.opaque = true;
    float w = static_cast<float>(scene_.width), h = static_cast<float>(scene_.height);
    const auto& v = viewport_;
    engine::Vertex quad[4] = {{v.x, v.y, 0, h, 0xFFFFFFFF},
                              {v.right(), v.y, w, h, 0xFFFFFFFF},
                              {v.x, v.bottom(), 0, 0, 0xFFFFFFFF},
                              {v.right(), v.bottom(), w, 0, 0xFFFFFFFF}};
    drawQuad(&scene, quad, engine::BlendMode::Normal);
    // The batch holds only a pointer to the local scene texture, so it has to be drawn before that
    // goes out of scope.
    flush();
    scene.id = 0;  // owned by scene_
  }
  lastDrawCalls_ = drawCalls_;
}

// Returns the stage's pixels with the top row first, even while a filter layer is the current
// target.
std::vector<std::uint32_t> GlRenderer::readStage(int& width, int& height) {
  flush();
  clearIfPending();
  GLint x = 0, y = 0;
  if (direct_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width = static_cast<int>(viewport_.width);
    height = static_cast<int>(viewport_.height);
    x = static_cast<GLint>(viewport_.x);
    y = static_cast<GLint>(windowHeight_ - viewport_.y - viewport_.height);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    width = scene_.width;
    height = scene_.height;
  }
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<std::uint32_t> out(rows.size());
  for (int r = 0; r < height; ++r) {
    // GL delivers the bottom row first: with a height of 3, output row 0 comes from row 2.
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(height - 1 - r) * width, width,
                out.begin() + static_cast<std::ptrdiff_t>(r) * width);
  }
  // Puts back the target that was bound, so that drawing can go on where it was.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return out;
}

void GlRenderer::setBlend(engine::BlendMode mode, bool opaque) {
  // Opaque pixels need no blending in normal mode, and in multiply mode nothing of the destination stays.
  int key = opaque && mode == engine::BlendMode::Normal     ? 0
            : opaque && mode == engine::BlendMode::Multiply ? 10
                                                            : static_cast<int>(mode) + 1;
  if (key == currentBlend_) return;
  currentBlend_ = key;
  if (key == 0) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (key == 10) {
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    return;
  }
  switch (mode) {
    case engine::BlendMode::Add:
      glBlendFunc(GL_ONE, GL_ONE);
      break;
    case engine::BlendMode::Multiply:
      // Colours are premultiplied, so this is s * d + d * (1 - a): a source of 0.25 with alpha 0.5
      // over 0.8 gives 0.2 + 0.4 = 0.6.
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case engine::BlendMode::Screen:
      // s + d * (1 - s) never exceeds 1: 0.5 over 0.5 gives 0.75.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
      break;
    default:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

// Queues a copy of the vertices but only the pointer of the texture, which must stay alive until
// the batch is flushed or the held draw is done.
void GlRenderer::drawTriangles(const engine::TextureSource* texture, std::span<const engine::Vertex> vertices,
                               std::span<const std::uint16_t> indices, engine::BlendMode mode) {
  if (vertices.empty() || indices.empty()) return;
  // Most frames have nothing left to decode, and then no draw asks what its texture is.
  if (waiting_ > 0) realise(texture);
  if (mode == engine::BlendMode::Auto) mode = engine::BlendMode::Normal;
  if (!layers_.empty() && !layers_.back().open) {
    Layer& layer = layers_.back();
    if (!layer.held) {
      // The first draw in an unopened layer is copied and set aside, as the caller's spans may not
      // outlast this call. A second draw opens the layer, which replays this one first and so
      // keeps the order.
      layer.held = Held{texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, mode};
      return;
    }
    openLayer(layer);
  }
  bool opaque = texture && texture->opaque;
  // Alpha is the top byte of the colour; a single translucent vertex makes the whole draw need
  // blending.
  for (std::size_t i = 0; opaque && i < vertices.size(); ++i) opaque = (vertices[i].color >> 24) == 0xFF;
  // Indices have 16 bits, so a batch stops at 65535 vertices: with 65530 queued, 4 more still fit,
  // but 8 more start a new batch.
  if (texture != batchTexture_ || mode != batchMode_ || opaque != batchOpaque_ ||
      vertices_.size() + vertices.size() > 65535) {
    flush();
    batchTexture_ = texture;
    batchMode_ = mode;
    batchOpaque_ = opaque;
    batchWhite_ = texture != nullptr;
  }
  auto base = static_cast<std::uint16_t>(vertices_.size());
  for (auto& v : vertices) {
    batchWhite_ &= v.color == 0xFFFFFFFF;
    vertices_.push_back({v.x, v.y, v.u, v.v, v.color});
  }
  // Each call counts its indices from 0: with 8 vertices already queued, index 3 becomes 11.
  for (auto i : indices) indices_.push_back(static_cast<std::uint16_t>(base + i));
}

void GlRenderer::clearIfPending() {
  if (!pendingClear_) return;
  pendingClear_ = false;
  // A first draw that paints the whole target with opaque pixels makes the clear needless.
  if (vertices_.size() >= 4 && batchOpaque_ && batchMode_ == engine::BlendMode::Normal) {
    float l = vertices_[0].x, t = vertices_[0].y, r = l, b = t;
    for (int i = 1; i < 4; ++i) {
      l = std::min(l, vertices_[i].x), t = std::min(t, vertices_[i].y);
      r = std::max(r, vertices_[i].x), b = std::max(b, vertices_[i].y);
    }
    // The bounding box alone would not do: that of a quad turned by 45 degrees can cover the
    // target while its corners stay unpainted.
    bool axisAligned = (vertices_[0].x == vertices_[2].x && vertices_[0].y == vertices_[1].y) ||
                       (vertices_[0].y == vertices_[2].y && vertices_[0].x == vertices_[1].x);
    const engine::Rect& a = targetArea_;
    if (axisAligned && l <= a.x && t <= a.y && r >= a.right() && b >= a.bottom()) return;
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::flush() {
  if (indices_.empty()) return;
  clearIfPending();
  // The plain program serves batches that have a texture and only white vertices; one other colour
  // selects the sprite program.
  GlProgram& p = batchWhite_ ? *plain_ : *sprite_;
  glUseProgram(p.id);
  const engine::Rect& a = targetArea_;
  // Maps the target's area onto GL's -1 to 1 with y turned upward: for an area from 0 to 800, sx
  // is 0.0025 and x = 400 lands on 0.
  float sx = 2 / a.width, sy = -2 / a.height;
  glUniform4f(p.proj, sx, sy, -1 - a.x * sx, 1 - a.y * sy);
  GLuint tex = batchTexture_ ? textureId(batchTexture_) : white_;
  float tw = batchTexture_ ? static_cast<float>(batchTexture_->width()) : 1;
  float th = batchTexture_ ? static_cast<float>(batchTexture_->height()) : 1;
  // Texture coordinates are in texels, and this scales them: u = 64 in a texture 256 wide becomes
  // 0.25.
  glUniform2f(p.texel, 1 / tw, 1 / th);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);
  glUniform1i(p.tex, 0);
  setBlend(batchMode_, batchOpaque_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
               indices_.data(), GL_STREAM_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(2 * sizeof(float)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), reinterpret_cast<void*>(4 * sizeof(float)));
  // The plain program has no use for the colours.
  if (batchWhite_) {
    glDisableVertexAttribArray(2);
  } else {
    glEnableVertexAttribArray(2);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
  // The batch's texture, mode and opacity stay set, so the next draw with the same ones simply
  // refills the emptied arrays.
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
