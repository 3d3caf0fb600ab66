/*
 * Turns a list of names into baked files: run checks the names, then bakes fonts and scan lines,
 * the hero's and the other modules' atlases, opponents, stages, story pictures and last the
 * contact sheets. The atlases come from modules, which pairs an atlas name with a function that
 * paints frames; run starts those functions side by side and hands the gathered frames to
 * writeAtlas. The hero's modules and the sheets share one HeroArt, built on first use. The
 * BAKE_WITH_ switches decide whether the fight, menu and story parts take part at all.
 */
#include "Modules.hpp"

#include "Opponents.hpp"
#include "Stages.hpp"
#include "fonts/Fonts.hpp"
#include "hero/Hero.hpp"
#ifdef BAKE_WITH_FIGHT
#include "fight/Fight.hpp"
#endif
#ifdef BAKE_WITH_MENUS
#include "menus/Menus.hpp"
#endif
#ifdef BAKE_WITH_STORY
#include "story/Story.hpp"
#endif

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace bake {

namespace {

// These must match the atlas names the modules carry, since run picks modules by comparing the two
// strings.
const std::vector<std::string> kOwnAtlases = {"Game",        "SheetAtlas1", "SheetAtlas2", "SheetAtlas3",
                                              "SheetAtlas4", "SheetAtlas5", "SheetAtlas6", "SheetAtlas7"};
const std::set<std::string> kOpponents = {"Tarvil", "Kranzer", "Nefira", "Orvano", "DanKorvel", "Br0dek", "Kedorb"};
const std::set<std::string> kScanLines = {"PixelTrama", "PixelTrama2"};

// The first root given builds the art; later calls return that same object whatever root they
// pass.
std::shared_ptr<hero::HeroArt> heroArt(const std::filesystem::path& root) {
  static std::shared_ptr<hero::HeroArt> art;
  if (!art) art = std::make_shared<hero::HeroArt>(root);
  return art;
}

// The legs overlay under an upper-body picture, as the game draws them, so that the sheets show the joins.
Frame composed(const Frame& upper, const Frame& legs) {
  // Both pictures are placed by their own offsets on the upper picture's canvas, so the legs must
  // have been drawn on a canvas laid out the same way.
  rig::Raster r(upper.cw, upper.ch, upper.originX, upper.originY);
  for (const Frame* f : {&legs, &upper}) {
    // The surface borrows the frame's texels instead of copying them, and is only read from, which
    // is why the const can be cast away.
    auto* pic = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(f->texels.data())), CAIRO_FORMAT_ARGB32, f->w, f->h,
        f->w * 4);
    cairo_save(r.cr());
    // The offsets count canvas pixels, so whatever transform the raster's context carries must be
    // out of the way.
    cairo_identity_matrix(r.cr());
    cairo_set_source_surface(r.cr(), pic, f->ox, f->oy);
    cairo_paint(r.cr());
    cairo_restore(r.cr());
    cairo_surface_destroy(pic);
  }
  Frame out = frameOf(upper.name, r);
  // frameOf fills in the picture and its origin but knows nothing of boxes.
  out.boxes = upper.boxes;
  return out;
}

// Every upper-body picture with its legs, for the sheets: the slaps and money throws on the ground and in the air,
// the Doble O with both of its legs.
std::vector<Frame> joined(std::vector<Frame> frames) {
  std::map<std::string, const Frame*> byName;
  // The pointers look into the by-value parameter, which must not grow or be reordered while they
  // are in use.
  for (const auto& f : frames) byName[f.name] = &f;
  std::vector<Frame> out;
  // Reads the last two characters as a number. It runs for every picture without "legs" in its
  // name, even one that is no slap, because the argument is worked out before legsOf looks at the
  // name; stoi throws if it finds no number there.
  auto number = [](const std::string& n) { return std::stoi(n.substr(n.size() - 2)); };
  // Swaps the move's part of the name and keeps what stands before it: with pick 3,
  // "P_brodek_slap_03" leads to "P_brodek_legsslap_03". Null means either another move or no such
  // legs, and the caller then tries the next case.
  auto legsOf = [&](const Frame& f, const std::string& upper, const std::string& legs, int pick) -> const Frame* {
    const auto at = f.name.find(upper);
    if (at == std::string::npos) return nullptr;
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", pick);
    const auto it = byName.find(f.name.substr(0, at) + legs + buf);
    return it == byName.end() ? nullptr : it->second;
  };
  // Index is the picture's number, value the number of its legs: 00 to 08 stand on legs 00, 09
  // takes 01 and 13 takes 05.
  static const int kDobleLegs[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
  for (const auto& f : frames) {
    if (f.name.find("legs") != std::string::npos) continue;
    if (const Frame* l = legsOf(f, "brodek_slap_", "brodek_legsslap_", number(f.name))) {
      out.push_back(composed(f, *l));
      Frame air = composed(f, *legsOf(f, "brodek_slap_", "brodek_legsjump_", 0));
      // "P_brodek_slap_03" becomes "P_air_slap_03", and the partition below finds the air pictures
      // by that "air_slap_".
      air.name = f.name.substr(0, f.name.find("brodek_slap_")) + "air_slap_" + f.name.substr(f.name.size() - 2);
      air.boxes.clear();
      out.push_back(std::move(air));
      continue;
    }
    if (const Frame* l = legsOf(f, "brodek_dobleo_", "brodek_super_legs_", kDobleLegs[number(f.name) % 14])) {
      out.push_back(composed(f, *l));
      continue;
    }
    out.push_back(f);
  }
  // The air slaps in a row of their own, after the ground ones.
  std::stable_partition(out.begin(), out.end(),
                        [](const Frame& f) { return f.name.find("air_slap_") == std::string::npos; });
  return out;
}

// Contact sheets kept for the README: every move of the plain costume and of the transformed one, every costume
// standing, and the faces.
void drawSheets(const std::filesystem::path& root) {
  auto art = heroArt(root);
  const auto dir = root / "docs/sheets";
  // Drops the trailing digits, so "brodek_slap_00" and "brodek_slap_01" give the same key and
  // share a row.
  auto bySequence = [](const Frame& f) { return f.name.substr(0, f.name.find_last_not_of("0123456789") + 1); };
  contactSheet(dir / "hero-moves.png", joined(art->moves("SkinBrodek")), bySequence);
  contactSheet(dir / "hero-transformed.png", joined(art->moves("SkinTransform")), bySequence);
  std::vector<Frame> standing, faces;
  for (const auto& s : art->skins()) standing.push_back(art->standing(s));
  // contactSheet starts a row whenever the key changes, so two tidy rows need skins() to list the
  // "a" costumes together.
  contactSheet(dir / "hero-costumes.png", standing, [](const Frame& f) {
    static const std::vector<std::string> firstRow = {"SkinBrodek",    "SkinQuenzo",    "SkinVelmar", "SkinFV",
                                                      "SkinTanga",     "SkinPresident", "SkinChef",   "SkinReportero",
                                                      "SkinZapoloBoy", "SkinAfricano"};
    return std::find(firstRow.begin(), firstRow.end(), f.name) != firstRow.end() ? "a" : "b";
  });
  for (const auto& s : art->skins()) {
    for (auto& f : art->faces(s)) faces.push_back(std::move(f));
    faces.push_back(art->thumbnail(s));
  }
  faces.push_back(art->superFaceLettering());
  contactSheet(
      dir / "hero-faces.png", faces, [](const Frame& f) { return f.name.substr(0, f.name.find('_')); }, 1);
}

// A line of each bitmap font, written with its own glyph table, at three times the size.
void drawFontSheet(const std::filesystem::path& root) {
  const std::vector<std::string> lines = {"¡BRODEK VANTOR ZODERIV! ¿MODO MAESTRÍA?",
                                          "BRODE∞ “AÑO” ÁÉÍÓÚ Ü 0123456789 +-%:.,",
                                          "Toca para continuar. ¡Qué humildad! Él, tú, niño."};
  const int zoom = 3, width = 420;
  auto* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * zoom, 140 * zoom);
  auto* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0x52 / 255.0, 0x40 / 255.0, 0x6c / 255.0);
  cairo_paint(cr);
  cairo_scale(cr, zoom, zoom);
  double y = 6;
  for (const auto* font : {"brodekfont", "smallfont"}) {
    // The fonts are read back from assets/fonts, so their files must exist by now; a full run
    // bakes fonts long before the sheets.
    std::ifstream in(root / "assets/fonts" / (std::string(font) + ".json"));
    const auto j = nlohmann::json::parse(in);
    auto* pic = cairo_image_surface_create_from_png((root / "assets/fonts" / (std::string(font) + ".png")).c_str());
    std::map<std::uint32_t, nlohmann::json> chars;
    for (const auto& c : j["chars"]) chars[c["id"]] = c;
    for (const auto& line : lines) {
      double x = 6;
      for (std::size_t i = 0; i < line.size();) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        // Decodes UTF-8 by hand: the lead byte keeps its low bits and each following byte adds
        // six. For "ñ", bytes C3 B1, n is 2, C3 & 1F is 3, and 3 * 64 + 0x31 gives 241, the code
        // point of ñ.
        std::uint32_t c = n == 1 ? b : b & (0x7f >> n);
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(line[i + std::size_t(k)]) & 0x3f);
        i += std::size_t(n);
        const auto it = chars.find(c);
        // A character the font lacks leaves no gap, as the pen does not move.
        if (it == chars.end()) continue;
        const auto& g = it->second;
        cairo_save(cr);
        cairo_rectangle(cr, x + g["xoffset"].get<int>(), y + g["yoffset"].get<int>(), g["w"].get<int>(),
                        g["h"].get<int>());
        cairo_clip(cr);
        // Shifts the whole font picture so that the glyph's cell falls into the clip. With the pen
        // at 6, xoffset 1 and the cell at x 40, the picture starts at -33 and its column 40 lands
        // on 7.
        cairo_set_source_surface(cr, pic, x + g["xoffset"].get<int>() - g["x"].get<int>(),
                                 y + g["yoffset"].get<int>() - g["y"].get<int>());
        // Keeps the texels square at three times the size instead of blurring them.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        x += g["xadvance"].get<int>();
      }
      y += j["lineHeight"].get<int>() + 3;
    }
    cairo_surface_destroy(pic);
    y += 6;
  }
  cairo_destroy(cr);
  writePng(root / "docs/sheets/fonts.png", sheet);
  cairo_surface_destroy(sheet);
}

}  // namespace

// The order of the pushes is the order of the frames within an atlas, and so affects the written
// bytes. The hero's functions hold the art by shared pointer and the costume by copy, so they can
// outlive this call.
std::vector<Module> modules(const std::filesystem::path& root) {
  std::vector<Module> out;
  auto art = heroArt(root);
  for (const auto& skin : art->skins()) {
    out.push_back({"hero " + skin, art->sheetOf(skin), [art, skin] { return art->moves(skin); }});
    out.push_back({"faces " + skin, art->sheetOf(skin), [art, skin] { return art->faces(skin); }});
    out.push_back({"thumbnail " + skin, "Game", [art, skin] { return std::vector<Frame>{art->thumbnail(skin)}; }});
  }
  out.push_back({"super face lettering", "Game", [art] { return std::vector<Frame>{art->superFaceLettering()}; }});
#ifdef BAKE_WITH_FIGHT
  out.push_back({"fight", "Game", [root] { return fight::frames(root); }});
#endif
#ifdef BAKE_WITH_MENUS
  out.push_back({"menus", "Game", [root] { return menus::frames(root); }});
#endif
#ifdef BAKE_WITH_STORY
  out.push_back({"story", "Game", [root] { return story::frames(root); }});
#endif
  return out;
}

void run(const std::filesystem::path& root, const std::vector<std::string>& names) {
  const bool all = names.empty();
  auto wanted = [&](const std::string& n) { return all || std::count(names.begin(), names.end(), n) > 0; };
  // Without the story part no name counts as a scene, and asking for one ends in the error below.
  auto scene = [](const std::string& n) {
#ifdef BAKE_WITH_STORY
    const auto& all = story::pictureNames();
    return std::find(all.begin(), all.end(), n) != all.end();
#else
    (void)n;
    return false;
#endif
  };
  // All names are checked before anything is baked, so a misspelt one stops the run with no file
  // touched. For stages only the "Stage" prefix is checked here.
  for (const auto& n : names)
    if (!kOpponents.count(n) && !kScanLines.count(n) && n != "fonts" && n != "sheets" && n.rfind("Stage", 0) != 0 &&
        !scene(n) && std::find(kOwnAtlases.begin(), kOwnAtlases.end(), n) == kOwnAtlases.end())
      throw std::runtime_error("nothing to bake is called '" + n + "'");
  using Clock = std::chrono::steady_clock;
  auto timed = [](const std::string& what, const std::function<void()>& f) {
    const auto t0 = Clock::now();
    f();
    std::cout << "bake: " << what << " in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count() << " ms\n";
  };
  if (wanted("fonts")) timed("fonts", [&] { fonts::bakeFonts(root); });
  for (const auto& n : kScanLines)
    if (wanted(n)) timed(n, [&] { fonts::bakeScanLines(root, n); });
  std::vector<Module> mods;
  for (const auto& atlas : kOwnAtlases) {
    if (!wanted(atlas)) continue;
    // Built at the first atlas wanted and reused for the rest; a run for fonts alone never gets
    // here.
    if (mods.empty()) mods = modules(root);
    timed(atlas, [&] {
      // Modules paint in parallel; the frames are gathered in the modules' order, so the bytes never change.
      std::vector<std::future<std::vector<Frame>>> parts;
      // Each module gets a thread of its own, so the painting functions must bear running at the
      // same time, the hero's ones on the same HeroArt.
      for (const auto& m : mods)
        if (m.atlas == atlas) parts.push_back(std::async(std::launch::async, m.frames));
      std::vector<Frame> frames;
      // get waits for its module and throws again here whatever the module threw, so a failed
      // module leaves the atlas unwritten.
      for (auto& p : parts)
        for (auto& f : p.get()) frames.push_back(std::move(f));
      writeAtlas(root / "assets/atlases", atlas, frames);
    });
  }
  std::vector<std::string> opponents, stages;
  // Both lists stay empty in a full run. The calls below pass an empty list only in that case,
  // never when the names given were of another kind.
  for (const auto& n : names) {
    if (kOpponents.count(n)) opponents.push_back(n);
    if (n.rfind("Stage", 0) == 0) stages.push_back(n);
  }
  if (all || !opponents.empty()) timed("opponents", [&] { opponents::bakeOpponents(root, opponents); });
  if (all || !stages.empty())
    timed("stages", [&] {
      stages::bakeBackdrops(root, stages);
      // Drawn only in a full run; asking for "sheets" or for single stages does not redraw it.
      if (all) stages::drawStageSheet(root);
    });
  std::vector<std::string> scenes;
  for (const auto& n : names)
    if (scene(n)) scenes.push_back(n);
#ifdef BAKE_WITH_STORY
  if (all || !scenes.empty()) timed("story pictures", [&] { story::bakePictures(root, scenes); });
#endif
  if (wanted("sheets"))
    timed("sheets", [&] {
      // Last, because the sheets may show what the steps above have just written.
      drawSheets(root);
      drawFontSheet(root);
#ifdef BAKE_WITH_FIGHT
      fight::drawSheet(root);
#endif
#ifdef BAKE_WITH_MENUS
      menus::drawSheets(root);
#endif
#ifdef BAKE_WITH_STORY
      story::drawSheets(root);
#endif
    });
}

}  // namespace bake
