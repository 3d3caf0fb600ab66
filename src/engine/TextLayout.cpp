/*
 * Turns a string, plain or with font tags, into positioned glyphs, line strings and bounds for a
 * box. parse gives every character its own colour and size, LineBreaker spreads those characters
 * over lines by their advances, and layoutText keeps the lines that fit the height and aligns
 * them. Lines hold indices into the parsed characters, so that vector has to stay unchanged until
 * the glyphs are written. Metrics hides whether a bitmap font or a vector face does the measuring.
 */
#include "engine/TextLayout.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/Utf8.hpp"

namespace engine {

namespace {

struct Styled {
  char32_t cp;
  std::uint32_t color;
  float size;
};

// Returns the value after name and '=', with or without quotes and with spaces allowed around the
// sign: color = '#ff0000' gives #ff0000. The result is empty when the attribute is missing.
std::string attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    std::size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && tag[p] == ' ') ++p;
      char quote = p < tag.size() && (tag[p] == '\'' || tag[p] == '"') ? tag[p] : 0;
      if (quote) ++p;
      std::size_t end = p;
      while (end < tag.size() && (quote ? tag[end] != quote : tag[end] != ' ' && tag[end] != '>')) ++end;
      return std::string(tag.substr(p, end - p));
    }
    // The name was found without a '=' after it, so the search goes on behind it.
    at = p;
  }
  return {};
}

// Splits marked-up text into characters with their colour and size.
std::vector<Styled> parse(std::string_view text, const TextFormat& f, float baseSize, bool markup) {
  std::vector<Styled> out;
  struct Style {
    std::uint32_t color;
    float size;
  };
  // The bottom entry is the field's own format and is never popped, so back() always has a style
  // to give.
  std::vector<Style> stack{{f.color, baseSize}};
  auto cps = utf8::decode(text);
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (markup && c == '<') {
      std::size_t end = i;
      while (end < cps.size() && cps[end] != '>') ++end;
      // A '<' that is never closed falls through and is kept as an ordinary character.
      if (end < cps.size()) {
        std::string tag = utf8::toLower(utf8::encode(std::u32string_view(cps).substr(i + 1, end - i - 1)));
        std::string raw = utf8::encode(std::u32string_view(cps).substr(i + 1, end - i - 1));
        if (tag.starts_with("font")) {
          // A tag starts from the style around it, so an attribute it leaves out is inherited.
          Style s = stack.back();
          std::string color = attribute(raw, "color");
          if (color.starts_with('#'))
            s.color = static_cast<std::uint32_t>(std::strtoul(color.c_str() + 1, nullptr, 16));
          std::string size = attribute(raw, "size");
          if (!size.empty()) s.size = std::strtof(size.c_str(), nullptr);
          stack.push_back(s);
        } else if (tag.starts_with("/font")) {
          // A closing tag without an opening one is ignored.
          if (stack.size() > 1) stack.pop_back();
        } else if (tag.starts_with("br")) {
          out.push_back({'\n', stack.back().color, stack.back().size});
        }
        // Unknown tags vanish from the text too. The loop's own step then passes the '>'.
        i = end;
        continue;
      }
    }
    if (markup && c == '&') {
      static constexpr std::pair<std::u32string_view, char32_t> entities[] = {
          {U"&amp;", '&'}, {U"&lt;", '<'}, {U"&gt;", '>'}, {U"&quot;", '"'}, {U"&apos;", '\''}, {U"&nbsp;", 0xA0}};
      bool matched = false;
      for (auto& [name, value] : entities) {
        if (std::u32string_view(cps).substr(i, name.size()) == name) {
          out.push_back({value, stack.back().color, stack.back().size});
          // For &lt; this adds 3 and the loop adds the fourth. The '<' it yields is not read as a
          // tag, and an unknown entity stays as typed.
          i += name.size() - 1;
          matched = true;
          break;
        }
      }
      if (matched) continue;
    }
    // Dropped so that a carriage return with a line feed makes one break, not two.
    if (c == '\r') continue;
    out.push_back({c, stack.back().color, stack.back().size});
  }
  return out;
}

// The bitmap font wins when both are set. Its values are in the font's own size and are scaled: an
// xAdvance of 10 in a size 20 font is 15 at size 30.
struct Metrics {
  const BitmapFont* bitmap = nullptr;
  const VectorFace* face = nullptr;
  float nativeSize() const { return bitmap ? bitmap->size() : 12; }
  float advance(char32_t c, float size) const {
    if (bitmap) {
      const Glyph* g = bitmap->glyph(c);
      return g ? g->xAdvance * size / bitmap->size() : 0;
    }
    return face ? face->advance(c, size) : 0;
  }
  float kerning(char32_t a, char32_t b, float size) const {
    if (bitmap) return bitmap->kerning(a, b) * size / bitmap->size();
    return face ? face->kerning(a, b, size) : 0;
  }
  float lineHeight(float size) const {
    if (bitmap) return bitmap->lineHeight() * size / bitmap->size();
    return face ? face->metrics(size).lineHeight : size;
  }
  float ascent(float size) const {
    if (bitmap) return bitmap->baseline() * size / bitmap->size();
    return face ? face->metrics(size).ascender : size;
  }
};

// The no-break space that &nbsp; yields is not among these, so wrap does not pick it as the place
// to cut.
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Signs that belong to the number before them and never start a line on their own ("25 %").
bool holdsToPrevious(char32_t c) { return c == '%'; }

// A line: its characters (indices into the styled text) and their pen positions.
struct Line {
  std::vector<std::size_t> chars;
  std::vector<float> xs;
  float width = 0;  // to the end of the last character that is not blank
  float size = 0;   // the largest character size on the line
};

// Breaks styled text into lines that fit a width: at line feeds, at the last blank before the edge, or inside a
// word that is longer than the line.
class LineBreaker {
 public:
  // Starts with one line, so lines_.back() is valid from the start and even an empty text has a
  // line. The characters and metrics are held by reference and must outlive the breaker.
  LineBreaker(const std::vector<Styled>& chars, const Metrics& m, bool kerning, float width)
      : chars_(chars), m_(m), kerning_(kerning), width_(width), lines_(1) {}

  std::vector<Line> run(float baseSize) {
    for (std::size_t i = 0; i < chars_.size(); ++i) add(i);
    for (auto& line : lines_) finish(line, baseSize);
    // The lines are moved out, so a breaker runs once.
    return std::move(lines_);
  }

 private:
  void add(std::size_t i) {
    const Styled& c = chars_[i];
    if (c.cp == '\n') {
      // The line feed is not stored as a character, but its size gives an otherwise empty line its
      // height.
      lines_.back().size = std::max(lines_.back().size, c.size);
      newLine();
      return;
    }
    // Blanks never cause a wrap; they may hang over the edge. The first character of a line is
    // placed even if it is too wide, so a very narrow box still gets one character per line.
    if (!isBlank(c.cp) && x_ + kern(c) + m_.advance(c.cp, c.size) > width_ + 0.01f && !lines_.back().chars.empty()) {
      wrap(c.cp);
    }
    place(i);
  }

  float kern(const Styled& c) const { return kerning_ && prev_ ? m_.kerning(prev_, c.cp, c.size) : 0; }

  void place(std::size_t i) {
    const Styled& c = chars_[i];
    Line& line = lines_.back();
    float k = kern(c);
    line.chars.push_back(i);
    line.xs.push_back(x_ + k);
    x_ += k + m_.advance(c.cp, c.size);
    line.size = std::max(line.size, c.size);
    prev_ = c.cp;
  }

  // Moves the word in progress to a new line; the blank before it is dropped. A blank before a sign that holds to
  // its number is no place to break, so the number goes down with its sign.
  void wrap(char32_t incoming) {
    Line& line = lines_.back();
    std::size_t cut = line.chars.size();
    for (std::size_t k = line.chars.size(); k-- > 0;) {
      // In "up 25 %", when '%' overflows, the blank before it is passed over and the one after
      // "up" is taken, so "25 %" moves down whole. With no usable blank, cut stays at the end and
      // only the incoming character starts the new line.
      const char32_t next = k + 1 < line.chars.size() ? chars_[line.chars[k + 1]].cp : incoming;
      if (isBlank(chars_[line.chars[k]].cp) && !holdsToPrevious(next)) {
        cut = k;
        break;
      }
    }
    std::vector<std::size_t> carried;
    if (cut < line.chars.size()) {
      carried.assign(line.chars.begin() + static_cast<std::ptrdiff_t>(cut) + 1, line.chars.end());
      line.chars.resize(cut);
      line.xs.resize(cut);
    }
    // This can move the lines in memory, so line must not be used after it; carried was copied out
    // before.
    newLine();
    for (std::size_t i : carried) place(i);
  }

  // Clearing prev_ keeps the first character from being kerned against the line above.
  void newLine() {
    lines_.emplace_back();
    x_ = 0;
    prev_ = 0;
  }

  // Blanks at the end do not count towards the width, so centred and right-aligned lines are
  // placed by what is seen. A line of blanks has width 0.
  void finish(Line& line, float baseSize) const {
    if (line.size == 0) line.size = baseSize;
    for (std::size_t k = line.chars.size(); k-- > 0;) {
      const Styled& c = chars_[line.chars[k]];
      if (!isBlank(c.cp)) {
        line.width = line.xs[k] + m_.advance(c.cp, c.size);
        return;
      }
    }
  }

  const std::vector<Styled>& chars_;
  const Metrics& m_;
  bool kerning_;
  float width_;
  std::vector<Line> lines_;
  float x_ = 0;
  char32_t prev_ = 0;
};

// With room 100 and 40 used, the offsets are 0, 30 and 60. The alignment enums are cast to where,
// so their values must keep this order: start, middle, end.
float alignOffset(float room, float used, int where) {
  return where == 0 ? 0 : where == 1 ? (room - used) / 2 : room - used;
}

}  // namespace

TextLayout layoutText(const FontLibrary& fonts, std::string_view text, const TextFormat& format, float width,
                      float height, bool markup) {
  TextLayout out;
  Metrics m{fonts.bitmapFont(format.font), fonts.face(format.font)};
  if (!m.bitmap && !m.face) return out;
  float baseSize = format.size <= 0 ? m.nativeSize() : format.size;
  std::vector<Styled> chars = parse(text, format, baseSize, markup);
  std::vector<Line> lines = LineBreaker(chars, m, format.kerning, width).run(baseSize);

  // The lines that fit in the height, from the top.
  std::vector<float> tops;
  float y = 0;
  for (const Line& line : lines) {
    float lineHeight = m.lineHeight(line.size);
    // The first line that does not fit ends the text, even if a smaller one follows. The small
    // allowance absorbs rounding.
    if (y + lineHeight > height + 0.01f) break;
    tops.push_back(y);
    y += lineHeight + format.leading;
  }
  std::size_t shown = tops.size();
  // Measured from the last top, so the leading after the last line is not counted: two lines of 20
  // with leading 4 are 44 high.
  float textHeight = shown ? tops.back() + m.lineHeight(lines[shown - 1].size) : 0;
  float offsetY = alignOffset(height, textHeight, static_cast<int>(format.vAlign));
  for (std::size_t li = 0; li < shown; ++li) {
    const Line& line = lines[li];
    float offsetX = alignOffset(width, line.width, static_cast<int>(format.hAlign));
    float top = offsetY + tops[li];
    // All characters of a line share the baseline of its largest size, so mixed sizes stand on one
    // line.
    float baseline = top + m.ascent(line.size);
    std::string lineText;
    for (std::size_t k = 0; k < line.chars.size(); ++k) {
      const Styled& c = chars[line.chars[k]];
      utf8::append(lineText, c.cp);
      out.glyphs.push_back({c.cp, offsetX + line.xs[k], baseline, m.bitmap ? c.size / m.bitmap->size() : 1, c.size,
                            c.color, static_cast<int>(li)});
    }
    out.lines.push_back(std::move(lineText));
    Rect r{offsetX, top, line.width, m.lineHeight(line.size)};
    // The first line replaces the default rectangle, so only shown lines shape the bounds.
    out.bounds = li ? out.bounds.united(r) : r;
  }
  return out;
}

}  // namespace engine
