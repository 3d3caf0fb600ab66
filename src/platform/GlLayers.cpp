// Filters draw their object into a layer of its own, which is then composited through the filter's shader.
#include <algorithm>
#include <cmath>

#include "platform/GlRenderer.hpp"
#include "platform/GlShaders.hpp"

namespace platform {

// Only a pooled target of exactly the wanted size is reused, and it leaves the pool so that two
// open layers never share one. Its old pixels are still in it and it is not bound here, so the
// caller has to bind and clear it, as openLayer does.
GlRenderer::Target GlRenderer::acquire(int width, int height) {
  for (std::size_t i = 0; i < pool_.size(); ++i) {
    if (pool_[i].width == width && pool_[i].height == height) {
      Target t = pool_[i];
      pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
      return t;
    }
  }
  Target t;
  t.width = width;
  t.height = height;
  t.texture = makeTexture(width, height, nullptr, GL_NEAREST);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  return t;
}

// Hands a target back for reuse; one without a framebuffer is ignored. The front of the pool is
// the target released longest ago, so that one is deleted when the pool is full.
void GlRenderer::release(Target t) {
  if (!t.framebuffer) return;
  // Keep a few targets for the next frame; more would only hold memory.
  if (pool_.size() >= 8) {
    glDeleteFramebuffers(1, &pool_.front().framebuffer);
    glDeleteTextures(1, &pool_.front().texture);
    pool_.erase(pool_.begin());
  }
  pool_.push_back(t);
}

void GlRenderer::pushFilter(const engine::Filter& filter, const engine::Rect& area, engine::BlendMode mode) {
  // Queued triangles and a pending clear belong to the target bound now. Left over, they would
  // land in the new layer, and the clear would paint it opaque black.
  flush();
  clearIfPending();
  if (!layers_.empty() && !layers_.back().open) openLayer(layers_.back());
  engine::Rect a = area;
  if (filter.kind() == engine::Filter::Kind::Glow) {
    // The glow reaches beyond the object: a blur of 4 adds 4 * 3 + 2 = 14 units on each side, so
    // an area 100 wide becomes 128 wide.
    float margin = static_cast<const engine::GlowFilter&>(filter).blur * 3 + 2;
    a = {a.x - margin, a.y - margin, a.width + 2 * margin, a.height + 2 * margin};
  }
  // Onto whole pixels of the current target, and no larger than it.
  const engine::Rect& t = targetArea_;
  float l = std::max(a.x, t.x), top = std::max(a.y, t.y);
  float r = std::min(a.right(), t.right()), b = std::min(a.bottom(), t.bottom());
  // Rounding outward keeps the layer's texels on the target's pixels. With ppu_ 2 and a target
  // starting at 0, an area from 10.3 to 20.2 covers pixels 20 to 41: the layer is 21 pixels wide,
  // starts at 10 and spans 10.5 units.
  float px0 = std::floor((l - t.x) * ppu_), py0 = std::floor((top - t.y) * ppu_);
  float px1 = std::ceil((r - t.x) * ppu_), py1 = std::ceil((b - t.y) * ppu_);
  Layer layer;
  // Only the address is kept, so the filter must live until the matching popFilter.
  layer.filter = &filter;
  // An area outside the target gives a negative size here; one pixel still makes a valid texture.
  layer.width = std::max(1, static_cast<int>(px1 - px0));
  layer.height = std::max(1, static_cast<int>(py1 - py0));
  layer.area = {t.x + px0 / ppu_, t.y + py0 / ppu_, layer.width / ppu_, layer.height / ppu_};
  layer.mode = mode;
  layer.parentArea = targetArea_;
  layer.parentWidth = targetWidth_;
  layer.parentHeight = targetHeight_;
  layer.parentFramebuffer = framebuffer_;
  layers_.push_back(layer);
  // A colour matrix waits: if just one draw follows, popFilter runs it through the matrix straight
  // onto the parent, and no target is needed.
  if (filter.kind() != engine::Filter::Kind::ColorMatrix) openLayer(layers_.back());
}

void GlRenderer::openLayer(Layer& layer) {
  layer.target = acquire(layer.width, layer.height);
  // Set before the held draw is replayed below, or drawTriangles would take the layer for an
  // unopened one and hold the draw again.
  layer.open = true;
  useTarget(layer.target.framebuffer, layer.width, layer.height, layer.area);
  glViewport(0, 0, layer.width, layer.height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (layer.held) {
    Held held = std::move(*layer.held);
    layer.held.reset();
    drawTriangles(held.texture, held.vertices, held.indices, held.mode);
  }
}

void GlRenderer::popFilter() {
  if (layers_.empty()) return;
  if (!layers_.back().open) {
    Layer layer = std::move(layers_.back());
    layers_.pop_back();
    // An unopened layer redirected nothing, so its one draw goes onto the current target.
    if (layer.held) drawHeld(layer);
    return;
  }
  // The last triangles must reach the layer's framebuffer before useTarget binds the parent again.
  flush();
  Layer layer = layers_.back();
  layers_.pop_back();
  useTarget(layer.parentFramebuffer, layer.parentWidth, layer.parentHeight, layer.parentArea);
  if (layer.parentFramebuffer == 0 && direct_) {
    // GL counts rows from the window's bottom: in a window 600 high, a viewport at y 20 and 540
    // high starts at 600 - 20 - 540 = 40.
    glViewport(static_cast<GLint>(viewport_.x), static_cast<GLint>(windowHeight_ - viewport_.y - viewport_.height),
               static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
  } else {
    glViewport(0, 0, layer.parentWidth, layer.parentHeight);
  }
  drawLayer(layer);
  release(layer.target);
}

void GlRenderer::useColorMatrix(const engine::ColorMatrixFilter& filter) {
  const auto& m = filter.matrix();
  GLfloat cols[16];
  for (int row = 0; row < 4; ++row) {
    // The filter stores rows of five, the fifth number being the offset, while GL wants the 4 x 4
    // part column by column: m[5], row 1 and column 0, goes to cols[1].
    for (int col = 0; col < 4; ++col) cols[col * 4 + row] = m[row * 5 + col];
  }
  glUseProgram(colorMatrix_->id);
  glUniformMatrix4fv(colorMatrix_->matrix, 1, GL_FALSE, cols);
  glUniform4f(colorMatrix_->offset, m[4], m[9], m[14], m[19]);
}

void GlRenderer::drawHeld(const Layer& layer) {
  const Held& held = *layer.held;
  std::vector<GpuVertex> v;
  v.reserve(held.vertices.size());
  for (auto& x : held.vertices) v.push_back({x.x, x.y, x.u, x.v, x.color});
  useColorMatrix(static_cast<const engine::ColorMatrixFilter&>(*layer.filter));
  GlProgram& p = *colorMatrix_;
  const engine::Rect& t = targetArea_;
  float sx = 2 / t.width, sy = -2 / t.height;
  glUniform4f(p.proj, sx, sy, -1 - t.x * sx, 1 - t.y * sy);
  float tw = held.texture ? static_cast<float>(held.texture->width()) : 1;
  float th = held.texture ? static_cast<float>(held.texture->height()) : 1;
  glUniform2f(p.texel, 1 / tw, 1 / th);
  GLuint tex = held.texture ? textureId(held.texture) : white_;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);
  glUniform1i(p.tex, 0);
  // Not passed as opaque, since the matrix can lower the alpha of opaque texture pixels.
  setBlend(layer.mode, false);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(GpuVertex)), v.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(held.indices.size() * sizeof(std::uint16_t)),
               held.indices.data(), GL_STREAM_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(2 * sizeof(float)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), reinterpret_cast<void*>(4 * sizeof(float)));
  // flush switches this array off for all-white batches, so it has to be switched on again here.
  glEnableVertexAttribArray(2);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(held.indices.size()), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
}

void GlRenderer::drawLayer(const Layer& layer) {
  const engine::Rect& a = layer.area;
  float w = static_cast<float>(layer.target.width), h = static_cast<float>(layer.target.height);
  // A framebuffer's texture has its bottom row first, so the top edge of the area takes v = h and
  // the bottom edge v = 0.
  GpuVertex quad[4] = {{a.x, a.y, 0, h, 0xFFFFFFFF},
                       {a.right(), a.y, w, h, 0xFFFFFFFF},
                       {a.x, a.bottom(), 0, 0, 0xFFFFFFFF},
                       {a.right(), a.bottom(), w, 0, 0xFFFFFFFF}};
  static constexpr std::uint16_t idx[6] = {0, 1, 2, 1, 3, 2};
  auto draw = [&](GlProgram& p) {
    glUseProgram(p.id);
    // This is the parent's area by now: popFilter has to restore the target before it calls
    // drawLayer.
    const engine::Rect& t = targetArea_;
    float sx = 2 / t.width, sy = -2 / t.height;
    glUniform4f(p.proj, sx, sy, -1 - t.x * sx, 1 - t.y * sy);
    glUniform2f(p.texel, 1 / w, 1 / h);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layer.target.texture);
    glUniform1i(p.tex, 0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
  };
  setBlend(layer.mode, false);
  if (layer.filter->kind() == engine::Filter::Kind::ColorMatrix) {
    useColorMatrix(static_cast<const engine::ColorMatrixFilter&>(*layer.filter));
    draw(*colorMatrix_);
    return;
  }
  const auto& g = *static_cast<const engine::GlowFilter*>(layer.filter);
  float r = ((g.color >> 16) & 0xFF) / 255.0f, gg = ((g.color >> 8) & 0xFF) / 255.0f, b = (g.color & 0xFF) / 255.0f;
  glUseProgram(glow_->id);
  glUniform4f(glow_->glow, r, gg, b, 1);
  // The step is a third of the blur in pixels, at least half a pixel: blur 6 at ppu_ 2 gives 4
  // pixels, which is 0.02 of a layer 200 pixels wide.
  float stepPx = std::max(g.blur * ppu_ / 3, 0.5f);
  glUniform2f(glow_->step, stepPx / w, stepPx / h);
  glUniform1f(glow_->strength, g.strength);
  // The glow goes down first, and the unchanged object is then drawn over it from the same
  // texture.
  draw(*glow_);
  draw(*sprite_);
}

}  // namespace platform
