// The general: a tall, thin old soldier in a teal coat, a bicorne with a plume, a moustache like a pair of
// bull's horns and a nose that has seen a lot of parades. Drawn facing right, feet at the origin, y down.
#pragma once

#include "Body.hpp"

#include <array>

namespace bake::opponents {

// The general's pose is the rig's pose row; `extra["flash"]` makes his pistol backfire.
void drawGeneral(Figure& f, const Materials& k, const Pose& p, Pt origin);
void drawGeneralHead(Figure& f, const std::string& face, Pt at, double angle, double scale, double hat);
// The general cast in one stone (light, base, shade, line), baton raised, `scale` times his size with his feet at
// `feet` on the canvas: the statue of the parade square.
void drawStatue(Canvas& c, const std::array<stages::Rgb, 4>& stone, Pt feet, double scale);

}  // namespace bake::opponents
