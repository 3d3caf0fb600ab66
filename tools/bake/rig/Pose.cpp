/*
 * Reads rows of a pose table into poses and makes the in-betweens. A row is applied key by key
 * over an existing pose, so a full pose is just a row laid over the defaults. Blending starts from
 * a copy of the nearer pose and then overwrites the fields that can be interpolated.
 */
#include "Pose.hpp"

namespace bake::rig {

namespace {

Pt pt(const nlohmann::json& j) { return {j[0].get<double>(), j[1].get<double>()}; }

// The wrist is required; the values after it are optional from the end, and those left out keep
// what the arm already had.
void readArm(Arm& a, const nlohmann::json& j) {
  // [wrist x, wrist y, elbow side, hand, hand angle, hand scale, mirror]
  a.wrist = {j[0].get<double>(), j[1].get<double>()};
  if (j.size() > 2) a.elbow = j[2];
  if (j.size() > 3) a.hand = j[3];
  if (j.size() > 4) a.angle = j[4];
  if (j.size() > 5) a.scale = j[5];
  if (j.size() > 6) a.mirror = j[6];
}

void readLeg(Leg& l, const nlohmann::json& j) {
  // [ankle x, ankle y, foot angle, knee side, foot scale]
  l.ankle = {j[0].get<double>(), j[1].get<double>()};
  if (j.size() > 2) l.foot = j[2];
  if (j.size() > 3) l.knee = j[3];
  if (j.size() > 4) l.scale = j[4];
}

}  // namespace

// Keys missing from the row leave the pose alone. Unknown keys land in `extra` one at a time, so
// earlier free fields survive unless the row names them again.
Pose override(Pose p, const nlohmann::json& r) {
  for (auto it = r.begin(); it != r.end(); ++it) {
    const auto& k = it.key();
    const auto& v = it.value();
    if (k == "hip")
      p.hip = pt(v);
    else if (k == "lean")
      p.lean = v;
    else if (k == "bend")
      p.bend = v;
    else if (k == "sq")
      p.squash = v;
    else if (k == "head")
      p.head = v;
    else if (k == "ho")
      p.headShift = pt(v);
    else if (k == "face")
      p.face = v;
    else if (k == "tie")
      p.tie = v;
    else if (k == "fa")
      readArm(p.farArm, v);
    else if (k == "na")
      readArm(p.nearArm, v);
    else if (k == "fl")
      readLeg(p.farLeg, v);
    else if (k == "nl")
      readLeg(p.nearLeg, v);
    else if (k == "nback")
      p.nearArmBack = v.get<int>() != 0;
    else if (k == "smear") {
      // Only the first outline of the path is used; an empty path clears a smear inherited from
      // the pose.
      const auto path = parsePath(v[0].get<std::string>());
      p.smear = path.empty() ? Poly{} : path[0];
      p.smearWidth = v[1];
    } else if (k == "hat")
      p.hat = v;
    else if (k == "tail")
      p.tail = v;
    else if (k == "ffront")
      p.farArmFront = v.get<int>() != 0;
    else if (k == "spin")
      p.spin = v;
    else if (k == "lift")
      p.lift = pt(v);
    else
      p.extra[k] = v;
  }
  return p;
}

Pose poseFrom(const nlohmann::json& row) { return override(Pose{}, row); }

// At exactly 0.5 the copy already comes from `b`. Angles are blended as plain numbers with no
// wrap, so a spin from 0 to 360 makes a whole turn. A new field in Pose switches at the half
// unless it is added here.
Pose blend(const Pose& a, const Pose& b, double t) {
  Pose p = t < 0.5 ? a : b;
  p.hip = lerp(a.hip, b.hip, t);
  p.lean = lerp(a.lean, b.lean, t);
  p.bend = lerp(a.bend, b.bend, t);
  p.squash = lerp(a.squash, b.squash, t);
  p.head = lerp(a.head, b.head, t);
  p.tie = lerp(a.tie, b.tie, t);
  p.headShift = lerp(a.headShift, b.headShift, t);
  p.hat = lerp(a.hat, b.hat, t);
  p.tail = lerp(a.tail, b.tail, t);
  p.spin = lerp(a.spin, b.spin, t);
  p.lift = lerp(a.lift, b.lift, t);
  auto arm = [t](Arm& o, const Arm& x, const Arm& y) {
    o.wrist = lerp(x.wrist, y.wrist, t);
    o.angle = lerp(x.angle, y.angle, t);
    o.scale = lerp(x.scale, y.scale, t);
  };
  arm(p.farArm, a.farArm, b.farArm);
  arm(p.nearArm, a.nearArm, b.nearArm);
  // Foot scale and knee side stay with the nearer pose: blending a scale from 1 to -1 would shrink
  // the foot to nothing halfway.
  auto leg = [t](Leg& o, const Leg& x, const Leg& y) {
    o.ankle = lerp(x.ankle, y.ankle, t);
    o.foot = lerp(x.foot, y.foot, t);
  };
  leg(p.farLeg, a.farLeg, b.farLeg);
  leg(p.nearLeg, a.nearLeg, b.nearLeg);
  return p;
}

}  // namespace bake::rig
