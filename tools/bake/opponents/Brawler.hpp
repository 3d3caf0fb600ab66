// The hero's doubles: his build (a big bearded head, a barrel chest, hands of a size to slap with), drawn in the
// clone's chrome with thrusters or in the shadow's violet and black. Facing right, feet at the origin, y down.
#pragma once

#include "General.hpp"

namespace bake::opponents {

enum class Double { Chrome, Shadow };

struct BrawlerPose {
  Pose body;
  double thrust = 0;    // flame from the back thrusters (the clone), 0 for none
  double aura = 0;      // the shadow's blast radius, 0 for none
  bool glitch = false;  // the clone's picture tears
  static BrawlerPose of(const Pose& p) { return {p, p.number("thrust", 0), p.number("aura", 0), p.flag("glitch")}; }
};

void drawBrawler(Figure& f, const Materials& k, const BrawlerPose& p, Pt origin, Double kind);
void drawBrawlerHead(Figure& f, const std::string& face, Pt at, double angle, double scale, Double kind);

}  // namespace bake::opponents
