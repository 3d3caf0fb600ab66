// A pose is one row of a pose table: where the hip stands, how the body leans, bends and squashes, how the head
// tilts and what the face says, and four targets that two-bone IK reaches (wrists and ankles, y up from the floor).
#pragma once

#include "Geometry.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bake::rig {

struct Arm {
  Pt wrist;
  double elbow = 1;  // which side the elbow bends to
  std::string hand = "fist";
  double angle = 0, scale = 1, mirror = 1;
};

struct Leg {
  Pt ankle;
  double foot = 0;   // foot angle, degrees
  double knee = -1;  // which side the knee bends to
  double scale = 1;  // foot size; negative turns the foot toward the viewer
};

struct Pose {
  Pt hip{0, 36};
  double lean = 0, bend = 0, squash = 1, head = 0, tie = 0;
  Pt headShift;
  std::string face = "smug";
  Arm farArm, nearArm;
  Leg farLeg, nearLeg;
  bool nearArmBack = false;  // the near arm passes behind the head
  Poly smear;                // a motion smear along these points, `smearWidth` wide at its head
  double smearWidth = 0;
  double hat = 0;            // a hat knocked askew, degrees
  double tail = 0;           // coat tails or a cape swung back, degrees
  bool farArmFront = false;  // the far arm crosses in front of the body
  double spin = 0;           // the whole body turned about the hip, degrees (tumbles and falls)
  Pt lift;                   // and moved, as a tumble carries it off the ground
  nlohmann::json extra;      // free fields a move's effects read (beam, blast)
  bool flag(const std::string& name, bool fallback = false) const {
    return extra.is_object() ? extra.value(name, fallback) : fallback;
  }
  double number(const std::string& name, double fallback) const {
    return extra.is_object() ? extra.value(name, fallback) : fallback;
  }
};

Pose poseFrom(const nlohmann::json& row);
// Shallow overrides of a pose by a JSON row.
Pose override(Pose p, const nlohmann::json& row);
// An in-between: numbers interpolate, the face, the hands and the smear switch at the half.
Pose blend(const Pose& a, const Pose& b, double t);

}  // namespace bake::rig
