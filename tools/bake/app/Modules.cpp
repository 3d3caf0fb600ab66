#include "Modules.hpp"

#include "Opponents.hpp"
#include "Stages.hpp"
#include "fonts/Fonts.hpp"
#include "hero/Hero.hpp"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>

namespace bake {

namespace {

const std::vector<std::string> kOwnAtlases = {"Game",        "SheetAtlas1", "SheetAtlas2", "SheetAtlas3",
                                              "SheetAtlas4", "SheetAtlas5", "SheetAtlas6", "SheetAtlas7"};
const std::set<std::string> kOpponents = {"Tarvil", "Kranzer", "Nefira", "Orvano", "DanKorvel", "Br0dek", "Kedorb"};
const std::set<std::string> kScanLines = {"PixelTrama", "PixelTrama2"};

std::shared_ptr<hero::HeroArt> heroArt(const std::filesystem::path& root) {
  static std::shared_ptr<hero::HeroArt> art;
  if (!art) art = std::make_shared<hero::HeroArt>(root);
  return art;
}

// Contact sheets kept for the README: every move of the plain costume and of the transformed one, every costume
// standing, and the faces.
void drawSheets(const std::filesystem::path& root) {
  auto art = heroArt(root);
  const auto dir = root / "docs/sheets";
  auto bySequence = [](const Frame& f) { return f.name.substr(0, f.name.find_last_not_of("0123456789") + 1); };
  contactSheet(dir / "hero-moves.png", art->moves("SkinBrodek"), bySequence);
  contactSheet(dir / "hero-transformed.png", art->moves("SkinTransform"), bySequence);
  std::vector<Frame> standing, faces;
  for (const auto& s : art->skins()) standing.push_back(art->standing(s));
  contactSheet(dir / "hero-costumes.png", standing, [](const Frame& f) {
    static const std::vector<std::string> firstRow = {"SkinBrodek",    "SkinQuenzo",    "SkinVelmar", "SkinFV",
                                                      "SkinTanga",     "SkinPresident", "SkinChef",   "SkinReportero",
                                                      "SkinZapoloBoy", "SkinAfricano"};
    return std::find(firstRow.begin(), firstRow.end(), f.name) != firstRow.end() ? "a" : "b";
  });
  for (const auto& s : art->skins())
    for (auto& f : art->faces(s)) faces.push_back(std::move(f));
  contactSheet(
      dir / "hero-faces.png", faces, [](const Frame& f) { return f.name.substr(0, f.name.find('_')); }, 1);
}

}  // namespace

std::vector<Module> modules(const std::filesystem::path& root) {
  std::vector<Module> out;
  auto art = heroArt(root);
  for (const auto& skin : art->skins()) {
    out.push_back({"hero " + skin, art->sheetOf(skin), [art, skin] { return art->moves(skin); }});
    out.push_back({"faces " + skin, "Game", [art, skin] { return art->faces(skin); }});
  }
  out.push_back({"super face lettering", "Game", [art] { return std::vector<Frame>{art->superFaceLettering()}; }});
  return out;
}

void run(const std::filesystem::path& root, const std::vector<std::string>& names) {
  const bool all = names.empty();
  auto wanted = [&](const std::string& n) { return all || std::count(names.begin(), names.end(), n) > 0; };
  for (const auto& n : names)
    if (!kOpponents.count(n) && !kScanLines.count(n) && n != "fonts" && n != "sheets" && n.rfind("Stage", 0) != 0 &&
        std::find(kOwnAtlases.begin(), kOwnAtlases.end(), n) == kOwnAtlases.end())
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
    if (mods.empty()) mods = modules(root);
    timed(atlas, [&] {
      std::vector<Frame> frames;
      for (const auto& m : mods)
        if (m.atlas == atlas)
          for (auto& f : m.frames()) frames.push_back(std::move(f));
      writeAtlas(root / "assets/atlases", atlas, frames);
    });
  }
  std::vector<std::string> opponents, stages;
  for (const auto& n : names) {
    if (kOpponents.count(n)) opponents.push_back(n);
    if (n.rfind("Stage", 0) == 0) stages.push_back(n);
  }
  if (all || !opponents.empty()) timed("opponents", [&] { opponents::bakeOpponents(root, opponents); });
  if (all || !stages.empty())
    timed("stages", [&] {
      stages::bakeBackdrops(root, stages);
      if (all) stages::drawStageSheet(root);
    });
  if (wanted("sheets")) timed("sheets", [&] { drawSheets(root); });
}

}  // namespace bake
