/*
 * Serves glyphs from two kinds of font, with FontLibrary finding either by name. BitmapFont reads
 * its JSON once into lookup maps, and its glyphs share one texture source. VectorFace measures and
 * rasterises through a single FreeType face, whose size and glyph slot are overwritten as it
 * works. Its const methods also fill unguarded caches, so calls on one face must not overlap
 * between threads. Measurements are taken in unscaled font units and multiplied by the size, while
 * rasterising first sets the face's pixel size.
 */
#include "engine/Fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace engine {

BitmapFont::BitmapFont(std::shared_ptr<TextureSource> texture, std::string_view json) {
  // With exceptions turned off, bad JSON yields a discarded value, which the next line turns into
  // the same error as a missing character list.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.contains("chars")) throw std::runtime_error("font description without characters");
  size_ = doc.value("size", 0.0f);
  lineHeight_ = doc.value("lineHeight", size_);
  base_ = doc.value("base", size_);
  // Only id is required for a character. The width must be read before xadvance, because it is the
  // fallback there, and a repeated id replaces the earlier glyph.
  for (auto& c : doc["chars"]) {
    Glyph g;
    g.id = c.at("id").get<char32_t>();
    float x = c.value("x", 0.0f), y = c.value("y", 0.0f);
    g.width = c.value("w", 0.0f);
    g.height = c.value("h", 0.0f);
    g.xOffset = c.value("xoffset", 0.0f);
    g.yOffset = c.value("yoffset", 0.0f);
    g.xAdvance = c.value("xadvance", g.width);
    g.texture = Texture(texture, {x, y, g.width, g.height}, {0, 0, g.width, g.height});
    glyphs_[g.id] = std::move(g);
  }
  if (doc.contains("kernings")) {
    for (auto& k : doc["kernings"]) {
      kernings_[{k.at("first").get<char32_t>(), k.at("second").get<char32_t>()}] = k.value("amount", 0.0f);
    }
  }
}

// The pointer refers into the map, which does not change after construction, so it holds for as
// long as the font lives.
const Glyph* BitmapFont::glyph(char32_t cp) const {
  auto it = glyphs_.find(cp);
  return it == glyphs_.end() ? nullptr : &it->second;
}

// The pair is ordered: (A, V) and (V, A) are separate entries, and a pair not listed gives 0.
float BitmapFont::kerning(char32_t first, char32_t second) const {
  auto it = kernings_.find({first, second});
  return it == kernings_.end() ? 0 : it->second;
}

struct VectorFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // FreeType reads from this buffer without copying it, so the bytes must stay unmoved and alive
  // until the face is closed.
  std::vector<unsigned char> file;
  float unitsPerEm = 1;
  mutable std::unordered_map<char32_t, float> advances;  // in em
  mutable std::unordered_map<char32_t, bool> squeezed;   // accented capitals drawn as base and mark
  // The starting -1 matches no real size, so the first setSize reaches FreeType.
  mutable float rasterSize = -1;

  // The face goes before the library that owns it. This body runs before the members are
  // destroyed, so file is still there.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  void setSize(float size) const {
    if (size == rasterSize) return;
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 12.5 becomes 800. The
    // zero width means the same as the height.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
    rasterSize = size;
  }
};

// If a throw leaves this constructor, impl_ is already built and is destroyed, which releases
// whatever FreeType handles were opened.
VectorFace::VectorFace(Bytes ttf) : impl_(std::make_unique<Impl>()) {
  impl_->file.assign(ttf.begin(), ttf.end());
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("cannot start the font rasteriser");
  if (FT_New_Memory_Face(impl_->library, impl_->file.data(), static_cast<FT_Long>(impl_->file.size()), 0,
                         &impl_->face) != 0) {
    throw std::runtime_error("cannot read the typeface");
  }
  // A face that reports no em size gets 1000, so that the later divisions never meet zero.
  impl_->unitsPerEm = impl_->face->units_per_EM > 0 ? impl_->face->units_per_EM : 1000;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
VectorFace::~VectorFace() = default;

VectorFace::Metrics VectorFace::metrics(float size) const {
  float k = size / impl_->unitsPerEm;
  FT_Face f = impl_->face;
  // FreeType gives the descender as negative below the baseline, hence the sign change. With 2048
  // units per em and size 16, an ascender of 1536 comes out as 12.
  return {f->ascender * k, -f->descender * k, f->height * k};
}

bool VectorFace::hasGlyph(char32_t cp) const { return FT_Get_Char_Index(impl_->face, cp) != 0; }

// The cache holds em values, so one entry serves every size: 1024 units of 2048 is 0.5, or 10 at
// size 20. A glyph that fails to load is cached as 0.
float VectorFace::advance(char32_t cp, float size) const {
  auto it = impl_->advances.find(cp);
  if (it == impl_->advances.end()) {
    float em = 0;
    FT_UInt index = FT_Get_Char_Index(impl_->face, cp);
    if (FT_Load_Glyph(impl_->face, index, FT_LOAD_NO_SCALE) == 0) {
      em = impl_->face->glyph->advance.x / impl_->unitsPerEm;
    }
    it = impl_->advances.emplace(cp, em).first;
  }
  return it->second * size;
}

float VectorFace::kerning(char32_t first, char32_t second, float size) const {
  if (!FT_HAS_KERNING(impl_->face)) return 0;
  FT_Vector k{};
  FT_Get_Kerning(impl_->face, FT_Get_Char_Index(impl_->face, first), FT_Get_Char_Index(impl_->face, second),
                 FT_KERNING_UNSCALED, &k);
  return k.x / impl_->unitsPerEm * size;
}

namespace {

// The accented capitals of Spanish and their neighbours, as a base letter and a spacing mark.
struct Composed {
  char32_t letter, base, mark;
};
constexpr Composed kAccentedCapitals[] = {
    {U'\u00C0', U'A', U'`'},      {U'\u00C1', U'A', U'\u00B4'}, {U'\u00C2', U'A', U'^'},
    {U'\u00C4', U'A', U'\u00A8'}, {U'\u00C8', U'E', U'`'},      {U'\u00C9', U'E', U'\u00B4'},
    {U'\u00CA', U'E', U'^'},      {U'\u00CB', U'E', U'\u00A8'}, {U'\u00CC', U'I', U'`'},
    {U'\u00CD', U'I', U'\u00B4'}, {U'\u00CE', U'I', U'^'},      {U'\u00CF', U'I', U'\u00A8'},
    {U'\u00D1', U'N', U'~'},      {U'\u00D2', U'O', U'`'},      {U'\u00D3', U'O', U'\u00B4'},
    {U'\u00D4', U'O', U'^'},      {U'\u00D6', U'O', U'\u00A8'}, {U'\u00D9', U'U', U'`'},
    {U'\u00DA', U'U', U'\u00B4'}, {U'\u00DB', U'U', U'^'},      {U'\u00DC', U'U', U'\u00A8'},
};

const Composed* composition(char32_t cp) {
  for (const Composed& c : kAccentedCapitals) {
    if (c.letter == cp) return &c;
  }
  return nullptr;
}

}  // namespace

// A failed load returns an empty bitmap of zero size. A character the face lacks has index 0,
// which draws the face's missing-glyph shape.
VectorFace::Bitmap VectorFace::rasteriseGlyph(char32_t cp, float size) const {
  Bitmap out;
  impl_->setSize(size);
  FT_UInt index = FT_Get_Char_Index(impl_->face, cp);
  if (FT_Load_Glyph(impl_->face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
  FT_GlyphSlot g = impl_->face->glyph;
  out.width = static_cast<int>(g->bitmap.width);
  out.height = static_cast<int>(g->bitmap.rows);
  out.left = g->bitmap_left;
  out.top = g->bitmap_top;
  out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // FreeType's rows may be padded, so the source steps by pitch while the copy is packed at
    // exactly width bytes per row.
    const unsigned char* src = g->bitmap.buffer + row * g->bitmap.pitch;
    std::copy(src, src + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
  }
  return out;
}

// The answer is cached by letter alone, which suffices because the table ties each letter to one
// base and one mark. It is measured unscaled, so it holds for every size.
bool VectorFace::squeezesAccents(char32_t letter, char32_t base, char32_t mark) const {
  auto found = impl_->squeezed.find(letter);
  if (found != impl_->squeezed.end()) return found->second;
  // Some pixel faces keep every letter inside one square cell, so that their accented capitals are shorter
  // capitals under the mark and read as small letters. Such a face is told by an accented capital whose top is no
  // higher than its base letter's.
  auto top = [&](char32_t cp, FT_Pos& at) {
    FT_UInt index = FT_Get_Char_Index(impl_->face, cp);
    if (!index || FT_Load_Glyph(impl_->face, index, FT_LOAD_NO_SCALE) != 0) return false;
    // The height is copied out at once, since the next load overwrites the glyph slot.
    at = impl_->face->glyph->metrics.horiBearingY;
    return true;
  };
  FT_Pos letterTop = 0, baseTop = 0;
  // With tops of 700 and 700 the capital counts as squeezed; with 900 over 700 it does not. A
  // missing letter, base or mark also gives false, leaving the face's own glyph in use.
  const bool squeezed = top(letter, letterTop) && top(base, baseTop) && hasGlyph(mark) && letterTop <= baseTop;
  impl_->squeezed.emplace(letter, squeezed);
  return squeezed;
}

VectorFace::Bitmap VectorFace::rasterise(char32_t cp, float size) const {
  const Composed* c = composition(cp);
  if (!c || !squeezesAccents(c->letter, c->base, c->mark)) return rasteriseGlyph(cp, size);
  // The whole capital, its mark centred over it one pixel of the face's grid higher.
  Bitmap base = rasteriseGlyph(c->base, size), mark = rasteriseGlyph(c->mark, size);
  if (mark.coverage.empty()) return base;
  // The gap is an eighth of the size but at least one pixel: 2 at size 16, 1 at size 6.
  const int gap = std::max(1, static_cast<int>(std::lround(size / 8)));
  mark.left = base.left + (base.width - mark.width) / 2;
  // Tops count upwards from the baseline, so the mark's lower edge lands gap pixels above the
  // base. A base top of 14, a gap of 2 and a mark 4 high give a mark top of 20.
  mark.top = base.top + gap + mark.height;
  Bitmap out;
  out.left = std::min(base.left, mark.left);
  out.top = std::max(base.top, mark.top);
  out.width = std::max(base.left + base.width, mark.left + mark.width) - out.left;
  // A bitmap's bottom is its top minus its height. If that base is 14 high, its bottom is 0 and
  // the result is 20 rows.
  out.height = out.top - std::min(base.top - base.height, mark.top - mark.height);
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  for (const Bitmap* part : {&base, &mark}) {
    for (int row = 0; row < part->height; ++row) {
      for (int col = 0; col < part->width; ++col) {
        // Rows run downwards while tops count upwards, so a part starts at row out.top -
        // part->top: here row 6 for the base and 0 for the mark.
        unsigned char& dst = out.coverage[static_cast<std::size_t>(out.top - part->top + row) * out.width +
                                          static_cast<std::size_t>(part->left - out.left + col)];
        dst = std::max(dst, part->coverage[static_cast<std::size_t>(row) * part->width + col]);
      }
    }
  }
  return out;
}

// Adding a name again replaces its font, and a plain pointer looked up earlier dangles if the
// library held the last reference.
void FontLibrary::addBitmapFont(std::string name, std::shared_ptr<BitmapFont> font) {
  bitmaps_[std::move(name)] = std::move(font);
}

void FontLibrary::addFace(std::string family, std::shared_ptr<VectorFace> face) {
  faces_[std::move(family)] = std::move(face);
}

// The map's transparent comparison lets a string_view be looked up without building a string.
const BitmapFont* FontLibrary::bitmapFont(std::string_view name) const {
  auto it = bitmaps_.find(name);
  return it == bitmaps_.end() ? nullptr : it->second.get();
}

const VectorFace* FontLibrary::face(std::string_view family) const {
  auto it = faces_.find(family);
  return it == faces_.end() ? nullptr : it->second.get();
}

}  // namespace engine
