// The prophet of the fairground: a hulking showman in a white rhinestone suit and a sequinned cape, pompadour
// and sideburns, pink glasses, a ticket on a gold chain and a trained dove. Facing right, feet at the origin.
#pragma once

#include "General.hpp"

namespace bake::opponents {

struct ShowmanPose {
  Pose body;
  bool doveOnShoulder = true;
  double capeFlare = 0;             // 0 hanging, 1 spread wide (his Super)
  double beamFrom = 0, beamTo = 0;  // the miracle beam along the ground in front, from and to; equal for none
  double beamHeight = 54;           // its top above the ground
  static ShowmanPose of(const Pose& p) {
    return {p,
            p.flag("doveOnShoulder", true),
            p.number("capeFlare", 0),
            p.number("beamFrom", 0),
            p.number("beamTo", 0),
            p.number("beamHeight", 54)};
  }
};

void drawShowman(Figure& f, const Materials& k, const ShowmanPose& p, Pt origin);
void drawShowmanHead(Figure& f, const std::string& face, Pt at, double angle, double scale);

}  // namespace bake::opponents
