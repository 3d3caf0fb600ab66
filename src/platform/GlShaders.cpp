/*
 * Makes the GL textures and shader programs that the renderer draws with. A program pairs the one
 * shared vertex shader with a fragment source from the shaders namespace; its constructor compiles
 * and links the two, then looks up the uniforms. A compile or link failure comes out as
 * std::runtime_error. Apart from the texture lookup, the functions call GL directly and need a
 * current context.
 */
#include "platform/GlShaders.hpp"

#include <stdexcept>
#include <string>

namespace platform {

// A null source also gives 0, since dynamic_cast passes null through, and so does a picture still
// waiting to be decoded.
GLuint textureId(const engine::TextureSource* t) {
  auto* gl = dynamic_cast<const GlTexture*>(t);
  return gl ? gl->id : 0;
}

// Leaves the new texture bound, replacing the caller's binding. There are no mipmap levels, so
// filter must be GL_NEAREST or GL_LINEAR; clamping is what lets ES 2 sample sizes that are not
// powers of two.
GLuint makeTexture(int w, int h, const void* pixels, GLint filter) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

namespace {

// uTexel turns texels into 0..1: with 1/128, texel 32 becomes 0.25. The swizzle swaps red and
// blue, for colours whose bytes lie as blue, green, red, alpha.
constexpr const char* vertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uProj;
uniform vec2 uTexel;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv * uTexel;
  vColor = aColor.bgra;
  gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
})";

constexpr const char* spriteSource = R"(
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
uniform sampler2D uTex;
void main() { gl_FragColor = texture2D(uTex, vUv) * vColor; })";

constexpr const char* plainSource = R"(
precision mediump float;
varying vec2 vUv;
uniform sampler2D uTex;
void main() { gl_FragColor = texture2D(uTex, vUv); })";

// The matrix works on straight colours, so alpha is divided out first and multiplied back last:
// (0.25, 0, 0, 0.5) goes in as (0.5, 0, 0, 0.5). Zero alpha skips the division.
constexpr const char* colorMatrixSource = R"(
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
uniform sampler2D uTex;
uniform mat4 uMatrix;
uniform vec4 uOffset;
void main() {
  vec4 c = texture2D(uTex, vUv) * vColor;
  vec4 straight = c.a > 0.0 ? vec4(c.rgb / c.a, c.a) : vec4(0.0);
  vec4 r = clamp(uMatrix * straight + uOffset, 0.0, 1.0);
  gl_FragColor = vec4(r.rgb * r.a, r.a);
})";

// Takes 49 samples with Gaussian weights, 1 at the centre and about 0.14 three steps along an
// axis. Dividing by their sum keeps a fully opaque area at 1 before uStrength.
constexpr const char* glowSource = R"(
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uGlow;
uniform vec2 uStep;
uniform float uStrength;
void main() {
  float sum = 0.0;
  float weights = 0.0;
  for (int i = -3; i <= 3; i++) {
    for (int j = -3; j <= 3; j++) {
      float w = exp(-float(i * i + j * j) / 4.5);
      sum += texture2D(uTex, vUv + vec2(float(i), float(j)) * uStep).a * w;
      weights += w;
    }
  }
  float a = clamp(sum / weights * uStrength, 0.0, 1.0);
  gl_FragColor = uGlow * a * vColor.a;
})";

GLuint compile(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader: ") + log);
  }
  return s;
}

}  // namespace

namespace shaders {
const char* const sprite = spriteSource;
// For the common case of pictures drawn as they are: no colour to multiply by.
const char* const plain = plainSource;
const char* const colorMatrix = colorMatrixSource;
const char* const glow = glowSource;
}  // namespace shaders

GlProgram::GlProgram(const char* fragment) {
  id = glCreateProgram();
  GLuint vs = compile(GL_VERTEX_SHADER, vertexShader), fs = compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  // Bindings take effect at linking, so they must come before it. The fixed numbers let one vertex
  // layout serve every program.
  glBindAttribLocation(id, 0, "aPos");
  glBindAttribLocation(id, 1, "aUv");
  glBindAttribLocation(id, 2, "aColor");
  glLinkProgram(id);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("shader program does not link");
  // GL only marks the shaders here; they live until the program they are attached to is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  proj = glGetUniformLocation(id, "uProj");
  texel = glGetUniformLocation(id, "uTexel");
  tex = glGetUniformLocation(id, "uTex");
  matrix = glGetUniformLocation(id, "uMatrix");
  offset = glGetUniformLocation(id, "uOffset");
  glow = glGetUniformLocation(id, "uGlow");
  step = glGetUniformLocation(id, "uStep");
  strength = glGetUniformLocation(id, "uStrength");
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

}  // namespace platform
