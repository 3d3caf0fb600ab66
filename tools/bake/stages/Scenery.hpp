// Motifs that several backdrops share: skies, cloud banks, ridges, haze, flagstones in perspective, crowds.
#pragma once

#include "Paint.hpp"

#include <array>
#include <initializer_list>

namespace bake::stages {

// Inline tables of placements: for (auto [x, y, w] : Rows<3>{{...}, {...}}).
template <std::size_t N>
using Rows = std::initializer_list<std::array<double, N>>;

// Fight units: the picture spans x -108..492 and y -18..262; fighters stand on y 210.
constexpr int pictureWidth = 600, pictureHeight = 280;
constexpr double pictureLeft = -108, pictureTop = -18, groundLine = 210, viewCentre = 192;

void sky(Canvas& c, double y0, double y1, const std::vector<Stop>& stops);
void stars(Canvas& c, Dice& d, int n, double y0, double y1, Rgb colour);
// A long cloud with a lumpy top, lit from above by `lit`, its body `body`, clipped above `floor`.
void cloud(Canvas& c, Dice& d, double x, double y, double w, Rgb body, Rgb lit, double floor);
// A row of hills from x -130 to 500 on `base`, peaks up to `amp` high, with a lit flank.
void ridge(Canvas& c, Dice& d, double base, double amp, Rgb body, Rgb lit, double bottom, double calm = 0);
// Haze rising toward the sky colour: transparent at y0, `alpha` at y1.
void haze(Canvas& c, double y0, double y1, Rgb colour, double alpha);

struct FloorLook {
  double top = 168, horizon = 112, tile = 34;
  Rgb a, b, edge, joint;
  double crack = 0.1, edgeMix = 0.35;
  double zStep = 0.075;
};
// Flagstones whose rows and columns share one vanishing point on the view's centre line.
void flagstones(Canvas& c, Dice& d, const FloorLook& look);

struct Folk {
  Rgb outfit, skin, hat, shade;
  int hatKind = 0;  // 0 bare, 1 cap, 2 tall hat, 3 scarf, 4 wide brim
  int arms = 0;     // 0 down, 1 one up, 2 both up
  double width = 10;
};
// One spectator from the waist up, `y` the waist line, drawn at `size` (1 = hero scale).
void folk(Canvas& c, const Folk& f, double x, double y, double size, Rgb haze, double hazeT);
// A packed row of spectators from x0 to x1, each picked from the given outfits.
void crowdRow(Canvas& c, Dice& d, double x0, double x1, double y, double size, double gap,
              const std::vector<Rgb>& outfits, const std::vector<Rgb>& skins, Rgb haze, double hazeT);

// A string of pennants hanging between two points.
void bunting(Canvas& c, Dice& d, Pt a, Pt mid, Pt b, const std::vector<Rgb>& flags, Rgb cord, int n);

}  // namespace bake::stages
