// The general: a tall, thin old soldier in a teal coat, a bicorne with a plume, a moustache like a pair of
// bull's horns and a nose that has seen a lot of parades. Drawn facing right, feet at the origin, y down.
#pragma once

#include "Figure.hpp"
#include "Materials.hpp"

namespace bake::opponents {

enum class Face { Smug, Shout, Hurt, Ko, Soot };
enum class Hand { Fist, Open, Baton, Pistol, Bottle, Mirror };

struct Arm {
  Pt wrist;
  double angle = 0;  // of the hand, degrees, 0 pointing forward
  Hand hand = Hand::Fist;
};

struct Leg {
  Pt ankle;
  double angle = 0;  // of the foot, degrees, positive toes up
};

// One table row: where the hips are, how the body leans and squashes, the head, the face and the four targets.
struct Pose {
  Pt hip{0, -50};
  double lean = 0, squash = 1, head = 0;
  Pt headShift{};
  Face face = Face::Smug;
  Arm far, near;
  Leg farLeg, nearLeg;
  double tail = 0;           // coat tails swing, degrees
  bool farArmFront = false;  // the far arm crosses in front of the body
  std::vector<Pt> smear;     // the arc a striking hand or foot leaves, empty for none
  double smearWidth = 12;
  double hatTilt = 0;  // knocked askew
  double spin = 0;     // the whole body turned about the hips, degrees (tumbles and falls)
  Pt lift{};           // the whole body moved (off the ground in a tumble)
  bool flash = false;  // the pistol backfires
};

Pose blend(const Pose& a, const Pose& b, double t);

void drawGeneral(Figure& f, const Materials& k, const Pose& p, Pt origin);
void drawGeneralHead(Figure& f, const Materials& k, Face face, Pt at, double angle, double scale, double hatTilt);

}  // namespace bake::opponents
