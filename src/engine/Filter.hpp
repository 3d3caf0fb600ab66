#pragma once

#include <array>
#include <cstdint>

namespace engine {

// How a display object's pixels meet what lies under them (premultiplied colours):
//   Normal    src + dst * (1 - srcA)
//   Add       src + dst
//   Multiply  src * dst + dst * (1 - srcA)
//   Screen    src + dst * (1 - src)
// Auto takes the parent's mode.
enum class BlendMode { Auto, Normal, Add, Multiply, Screen };

class Filter {
 public:
  enum class Kind { ColorMatrix, Glow };
  explicit Filter(Kind kind) : kind_(kind) {}
  virtual ~Filter() = default;
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// A 4 x 5 matrix over straight (not premultiplied) RGBA in 0..1: each output channel is the row's dot product
// with (r, g, b, a) plus the row's fifth entry. The adjustments concatenate onto what is there, on the scale -1..1.
class ColorMatrixFilter final : public Filter {
 public:
  using Matrix = std::array<float, 20>;
  ColorMatrixFilter() : Filter(Kind::ColorMatrix) { reset(); }

  ColorMatrixFilter& reset();
  // Moves every colour toward rgb by amount (1 paints the object wholly in that colour, keeping its alpha).
  ColorMatrixFilter& tint(std::uint32_t rgb, float amount = 1);
  // -1 gives grey, 0 leaves the colours, positive values strengthen them.
  ColorMatrixFilter& adjustSaturation(float value);
  // Scales each channel by 1 + value around mid-grey.
  ColorMatrixFilter& adjustContrast(float value);
  // Adds value times full intensity to each colour channel.
  ColorMatrixFilter& adjustBrightness(float value);
  // Turns the hue; 1 is half a turn of the colour circle.
  ColorMatrixFilter& adjustHue(float value);
  ColorMatrixFilter& concat(const Matrix& m);

  const Matrix& matrix() const { return m_; }
  // Applies the matrix to one straight RGBA colour, each channel 0..1; results are clamped to 0..1.
  std::array<float, 4> apply(std::array<float, 4> rgba) const;

 private:
  Matrix m_{};
};

// A soft halo of one colour around the object's opaque pixels, drawn beneath it. strength multiplies the halo's
// alpha (values above 1 make it denser); blur is its radius in stage units.
class GlowFilter final : public Filter {
 public:
  GlowFilter(std::uint32_t rgb, float strength = 1, float blur = 1)
      : Filter(Kind::Glow), color(rgb), strength(strength), blur(blur) {}
  std::uint32_t color;
  float strength;
  float blur;
};

}  // namespace engine
