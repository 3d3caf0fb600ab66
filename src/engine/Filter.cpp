/*
 * Builds up a colour matrix in m_, stored row by row so that row * 5 + col picks a coefficient and
 * column 4 holds the row's offset. Each adjustment writes a small matrix of its own and hands it
 * to concat, which folds it onto m_. Calls therefore chain, and their order matters: a later
 * adjustment works on the output of the earlier ones. Only apply clamps, so intermediate results
 * may leave 0..1 without losing anything.
 */
#include "engine/Filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// The three weights sum to 1. The saturation and hue matrices rely on this to leave greys
// unchanged.
constexpr float lumR = 0.299f, lumG = 0.587f, lumB = 0.114f;
}

ColorMatrixFilter& ColorMatrixFilter::reset() {
  m_ = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  return *this;
}

// The product goes into a separate r because each entry reads a whole column of m_, which writing
// in place would already have changed.
ColorMatrixFilter& ColorMatrixFilter::concat(const Matrix& n) {
  // Result = n applied after m: out = n * (m * c).
  Matrix r{};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += n[row * 5 + k] * m_[k * 5 + col];
      // The input's implied fifth component is 1, so n's own offset joins in the last column only.
      // With brightness 0.2 after contrast 1 the offset is 1 * -0.5 + 0.2 = -0.3; in the opposite
      // order it is 2 * 0.2 - 0.5 = -0.1.
      if (col == 4) v += n[row * 5 + 4];
      r[row * 5 + col] = v;
    }
  }
  m_ = r;
  return *this;
}

ColorMatrixFilter& ColorMatrixFilter::tint(std::uint32_t rgb, float amount) {
  float r = ((rgb >> 16) & 0xFF) / 255.0f, g = ((rgb >> 8) & 0xFF) / 255.0f, b = (rgb & 0xFF) / 255.0f;
  float q = 1 - amount;
  // Keep a share q of the colour and put the tint's colour in, scaled by the pixel's luminance.
  float rA = amount * r, gA = amount * g, bA = amount * b;
  // For 0xFF0000 at amount 1, q is 0 and only the red row keeps weights, so white becomes full red
  // while black stays black.
  return concat({q + rA * lumR,
                 rA * lumG,
                 rA * lumB,
                 0,
                 0,
                 gA * lumR,
                 q + gA * lumG,
                 gA * lumB,
                 0,
                 0,
                 bA * lumR,
                 bA * lumG,
                 q + bA * lumB,
                 0,
                 0,
                 0,
                 0,
                 0,
                 1,
                 0});
}

// Each colour row sums to (1 - s) + s = 1, so greys hold still. At value -1, s is 0 and the three
// rows become the same luminance weights.
ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(float value) {
  float s = 1 + value;
  float ir = (1 - s) * lumR, ig = (1 - s) * lumG, ib = (1 - s) * lumB;
  return concat({ir + s, ig, ib, 0, 0, ir, ig + s, ib, 0, 0, ir, ig, ib + s, 0, 0, 0, 0, 0, 1, 0});
}

ColorMatrixFilter& ColorMatrixFilter::adjustContrast(float value) {
  // The offset pins 0.5 in place: value 1 gives s = 2 and o = -0.5, so 0.5 stays 0.5 and 0.75
  // becomes 1.
  float s = 1 + value, o = 0.5f * (1 - s);
  return concat({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(float value) {
  return concat({1, 0, 0, 0, value, 0, 1, 0, 0, value, 0, 0, 1, 0, value, 0, 0, 0, 1, 0});
}

// At value 0 the cosine is 1 and the sine 0, which leaves the identity. In each colour row the
// cosine terms and the sine terms both cancel out, so greys survive any angle.
ColorMatrixFilter& ColorMatrixFilter::adjustHue(float value) {
  float angle = value * std::numbers::pi_v<float>;
  float c = std::cos(angle), s = std::sin(angle);
  return concat({lumR + c * (1 - lumR) + s * -lumR,
                 lumG + c * -lumG + s * -lumG,
                 lumB + c * -lumB + s * (1 - lumB),
                 0,
                 0,
                 lumR + c * -lumR + s * 0.143f,
                 lumG + c * (1 - lumG) + s * 0.140f,
                 lumB + c * -lumB + s * -0.283f,
                 0,
                 0,
                 lumR + c * -lumR + s * -(1 - lumR),
                 lumG + c * -lumG + s * lumG,
                 lumB + c * (1 - lumB) + s * lumB,
                 0,
                 0,
                 0,
                 0,
                 0,
                 1,
                 0});
}

std::array<float, 4> ColorMatrixFilter::apply(std::array<float, 4> c) const {
  std::array<float, 4> out{};
  for (int row = 0; row < 4; ++row) {
    float v = m_[row * 5 + 4];
    for (int k = 0; k < 4; ++k) v += m_[row * 5 + k] * c[k];
    out[row] = std::clamp(v, 0.0f, 1.0f);
  }
  return out;
}

}  // namespace engine
