// The guru: lanky, a topknot and a goatee, a headset mic he never switches off, a lilac blazer over a T-shirt
// of his own logo, skinny trousers and spotless sneakers. Facing right, feet at the origin, y down.
#pragma once

#include "General.hpp"

namespace bake::opponents {

struct GuruPose {
  Pose body;
  double launch = 0;  // 0 none; above 0 the size of the product reveal that his Super throws up
  bool phoneRing = false;
  double payWave = 0;  // 0 none; above 0 the reach of the "tap to pay" pulse that spreads from his phone
  static GuruPose of(const Pose& p) { return {p, p.number("launch", 0), p.flag("phoneRing"), p.number("payWave", 0)}; }
};

void drawGuru(Figure& f, const Materials& k, const GuruPose& p, Pt origin);
void drawGuruHead(Figure& f, const std::string& face, Pt at, double angle, double scale);

}  // namespace bake::opponents
