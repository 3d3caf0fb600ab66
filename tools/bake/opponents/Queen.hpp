// The queen: tall and gilded, a black bob under a fan-shaped crown, kohl to her temples, a white gown with a slit
// for kicking and a hand mirror she never lets go of. Drawn facing right, feet at the origin, y down.
#pragma once

#include "General.hpp"

namespace bake::opponents {

struct QueenPose {
  Pose body;
  bool flash = false;  // the mirror catches the light (her selfie)
  bool kiss = false;   // a blown kiss leaves her lips
  static QueenPose of(const Pose& p) { return {p, p.flag("flash"), p.flag("kiss")}; }
};

void drawQueen(Figure& f, const Materials& k, const QueenPose& p, Pt origin);
void drawQueenHead(Figure& f, const std::string& face, Pt at, double angle, double scale);

}  // namespace bake::opponents
