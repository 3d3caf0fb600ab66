#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/Texture.hpp"

namespace platform {

// A picture in GL's memory.
class GlTexture final : public engine::TextureSource {
 public:
  GlTexture(int w, int h, GLuint id) : TextureSource(w, h), id(id) {}
  // A packaged picture that the renderer decodes when it is first drawn.
  GlTexture(int w, int h, std::string later) : TextureSource(w, h), id(0), later(std::move(later)) {}
  ~GlTexture() override { glDeleteTextures(1, &id); }
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GLuint id;
  std::string later;  // the packaged picture still to decode while id is 0
};

// The GL name of a source made by the renderer; 0 for any other.
GLuint textureId(const engine::TextureSource* t);
// An RGBA texture that clamps at its edges; pixels may be null.
GLuint makeTexture(int w, int h, const void* pixels, GLint filter);

// The shader programs. They share one vertex shader: positions in stage units, texture coordinates in texels,
// premultiplied vertex colours.
namespace shaders {
extern const char* const sprite;       // texture times vertex colour
extern const char* const plain;        // texture alone
extern const char* const colorMatrix;  // texture through a 4 x 5 colour matrix
extern const char* const glow;         // a blurred halo of the texture's alpha in one colour
}  // namespace shaders

// A linked program with the locations of every uniform any of them uses (-1 where it has none).
class GlProgram {
 public:
  explicit GlProgram(const char* fragment);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id = 0;
  GLint proj = -1, texel = -1, tex = -1, matrix = -1, offset = -1, glow = -1, step = -1, strength = -1;
};

}  // namespace platform
