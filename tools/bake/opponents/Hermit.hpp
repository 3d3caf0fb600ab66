// The hermit: a tiny old man in a moss-green robe under a straw hat, with a beard to his knees, eyebrows to his
// chin and a long red scarf that he can crack like a whip. Drawn facing right, feet at the origin, y down.
#pragma once

#include "General.hpp"

namespace bake::opponents {

struct HermitPose {
  Pose body;              // hips, lean, head, face, hands, feet, spin and lift as for every fighter
  std::vector<Pt> scarf;  // the scarf's free end from the near hand (a whip) or empty: tails on the back
  double beardSwing = 0;  // degrees
  bool steam = false;     // anger rising off his head
  // From a key pose row: its `beardSwing` and `steam`.
  static HermitPose of(const Pose& p) { return {p, {}, p.number("beardSwing", 0), p.flag("steam")}; }
};

void drawHermit(Figure& f, const Materials& k, const HermitPose& p, Pt origin);
void drawHermitHead(Figure& f, const std::string& face, Pt at, double angle, double scale, double beardSwing,
                    bool hat = true);

}  // namespace bake::opponents
