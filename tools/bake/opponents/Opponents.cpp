#include "Opponents.hpp"

#include "DanKorvel.hpp"
#include "Doubles.hpp"
#include "Kranzer.hpp"
#include "Nefira.hpp"
#include "Orvano.hpp"
#include "Projectiles.hpp"
#include "Sheet.hpp"
#include "Tarvil.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>

namespace bake::opponents {

namespace {

// An atlas, the fighter's palette (art/opponents/ID.json), his build's key poses (art/opponents/BUILD-poses.json)
// and parts (art/rig/BUILD.json), his frames and the stage's projectile or crowd. The two doubles share one build.
struct Member {
  std::string atlas, id, build;
  std::function<std::vector<Sprite>(const Art&, Boxes&)> frames;
  std::function<std::vector<Sprite>(const Art& missiles)> extras;
};

const std::vector<Member>& members() {
  static const std::vector<Member> table = {
      {"Tarvil", "tarvil", "tarvil", tarvilFrames, nullptr},
      {"Kranzer", "kranzer", "kranzer", kranzerFrames, [](const Art& a) { return gasCloud(a); }},
      {"Nefira", "nefira", "nefira", nefiraFrames,
       [](const Art& a) {
         auto out = followers(a);
         auto items = thrownItems(a);
         out.insert(out.end(), items.begin(), items.end());
         return out;
       }},
      {"Orvano", "orvano", "orvano", orvanoFrames, [](const Art& a) { return dove(a); }},
      {"DanKorvel", "danKorvel", "danKorvel", danKorvelFrames, nullptr},
      {"Br0dek", "br0dek", "doubles", br0dekFrames, nullptr},
      {"Kedorb", "kedorb", "doubles", kedorbFrames, [](const Art& a) { return claw(a); }},
  };
  return table;
}

// Where each projectile hurts, in its canvas: the gas box by its frame table (top of the clip at y -10, box 120
// high and centred), the claw's live box on its two strike frames.
Boxes projectileBoxes() {
  Boxes b;
  const double gasW[] = {10, 30, 30, 40, 40, 50, 50, 50, 50, 40, 40, 30, 30, 0};
  const double gasY[] = {30, 50, 50, 80, 80, 130, 130, 130, 130, 130, 130, 130, 130, 10};
  for (int f = 0; f < 14; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "kranzer-gasball_%02d", f);
    if (gasW[f] > 0) b[name] = {{55 - gasW[f] / 2, gasY[f] + 10 - 120, gasW[f], 120, true}};
  }
  b["brodek_fireball_04"] = {{55, 40, 30, 20, true}};
  b["brodek_fireball_09"] = {{55, 40, 30, 20, true}};
  return b;
}

}  // namespace

void bakeOpponents(const std::filesystem::path& root, const std::vector<std::string>& only) {
  for (const auto& name : only)
    if (std::none_of(members().begin(), members().end(), [&](const Member& m) { return m.atlas == name; }))
      throw std::runtime_error("no opponent atlas called " + name);
  const Art missiles{Materials::load(root / "art/opponents/missiles.json"), {}, {}};
  for (const auto& m : members()) {
    if (!only.empty() && std::find(only.begin(), only.end(), m.atlas) == only.end()) continue;
    Boxes boxes = projectileBoxes();
    Art art{Materials::load(root / "art/opponents" / (m.id + ".json")), {}, {}};
    if (std::ifstream in(root / "art/opponents" / (m.build + "-poses.json")); in)
      art.poses = nlohmann::json::parse(in, nullptr, true, true);
    if (const auto parts = root / "art/rig" / (m.build + ".json"); std::filesystem::exists(parts))
      art.parts = rig::Library::load(parts);
    std::vector<Sprite> sprites = m.frames(art, boxes);
    if (m.extras) {
      auto extra = m.extras(missiles);
      sprites.insert(sprites.end(), extra.begin(), extra.end());
    }
    if (sprites.empty()) continue;
    writeAtlas(root / "assets/atlases", m.atlas, sprites);
    contactSheet(root / "docs/sheets" / ("opponents-" + m.atlas + ".png"), sprites, boxes);
    // The strikes alone, to check move by move that the blow fills its box.
    std::vector<Sprite> strikes;
    for (const auto& s : sprites)
      if (auto it = boxes.find(s.name); it != boxes.end())
        if (std::any_of(it->second.begin(), it->second.end(), [](const Box& b) { return b.attack; }))
          strikes.push_back(s);
    contactSheet(root / "docs/sheets" / ("opponents-" + m.atlas + "-strikes.png"), strikes, boxes);
    // Every open attack box is measured: a blow that leaves its box all but empty is named on every bake, and with
    // BAKE_REACH set every box is listed with how much of it the blow fills.
    const bool list = std::getenv("BAKE_REACH") != nullptr;
    for (const auto& s : strikes)
      for (const auto& b : boxes.at(s.name))
        if (b.attack) {
          const Reach r = reach(*s.canvas, b, boxes.at(s.name));
          if (list)
            std::printf("reach %s %s box %g,%g %gx%g whole %.2f beyond %.2f (%d)\n", m.atlas.c_str(), s.name.c_str(),
                        b.x, b.y, b.w, b.h, r.whole, r.beyond, r.beyondArea);
          if (r.whole < 0.05 || (r.beyondArea > 0 && r.beyond < 0.02))
            std::cerr << "warning: " << m.atlas << " " << s.name << ": the blow misses its attack box\n";
        }
    std::cout << "atlas " << m.atlas << ": " << sprites.size() << " frames\n";
  }
}

}  // namespace bake::opponents
