#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetSource.hpp"
#include "engine/Texture.hpp"

namespace engine {

struct Glyph {
  char32_t id = 0;
  Texture texture;  // the glyph's picture (bitmap fonts)
  float xOffset = 0;
  float yOffset = 0;
  float xAdvance = 0;
  float width = 0;
  float height = 0;
};

// A font drawn from a texture, described as
//   {"size", "lineHeight", "base", "chars": [{"id", "x", "y", "w", "h", "xoffset", "yoffset", "xadvance"}],
//    "kernings": [{"first", "second", "amount"}]}
class BitmapFont {
 public:
  // Throws std::runtime_error on a description that cannot be read.
  BitmapFont(std::shared_ptr<TextureSource> texture, std::string_view json);

  float size() const { return size_; }
  float lineHeight() const { return lineHeight_; }
  float baseline() const { return base_; }
  const Glyph* glyph(char32_t cp) const;
  float kerning(char32_t first, char32_t second) const;

 private:
  float size_ = 0;
  float lineHeight_ = 0;
  float base_ = 0;
  std::map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

// A TrueType face, measured and rasterised at any pixel size.
class VectorFace {
 public:
  // Keeps a copy of the font file. Throws std::runtime_error when the bytes are no readable face.
  explicit VectorFace(Bytes ttf);
  ~VectorFace();
  VectorFace(const VectorFace&) = delete;
  VectorFace& operator=(const VectorFace&) = delete;

  struct Metrics {
    float ascender = 0;   // above the baseline, positive
    float descender = 0;  // below it, positive
    float lineHeight = 0;
  };
  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;                         // from the pen to the bitmap's left edge
    int top = 0;                          // from the baseline up to the bitmap's top edge
    std::vector<unsigned char> coverage;  // width * height, 0..255
  };

  Metrics metrics(float size) const;
  bool hasGlyph(char32_t cp) const;
  float advance(char32_t cp, float size) const;
  float kerning(char32_t first, char32_t second, float size) const;
  // An accented capital that the face squeezes into its cell comes out whole, under its mark.
  Bitmap rasterise(char32_t cp, float size) const;

 private:
  Bitmap rasteriseGlyph(char32_t cp, float size) const;
  bool squeezesAccents(char32_t letter, char32_t base, char32_t mark) const;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The fonts that text fields know by name: bitmap fonts ("brodekfont") and typefaces by family ("fontArial").
class FontLibrary {
 public:
  void addBitmapFont(std::string name, std::shared_ptr<BitmapFont> font);
  void addFace(std::string family, std::shared_ptr<VectorFace> face);
  const BitmapFont* bitmapFont(std::string_view name) const;
  const VectorFace* face(std::string_view family) const;
  bool has(std::string_view name) const { return bitmapFont(name) || face(name); }

 private:
  std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> bitmaps_;
  std::map<std::string, std::shared_ptr<VectorFace>, std::less<>> faces_;
};

}  // namespace engine
