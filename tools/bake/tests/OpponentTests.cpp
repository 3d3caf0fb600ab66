// The opponents on the rig: key poses read from their rows, bodies that tumble onto the floor and not through it,
// heads that land on whole texels, flat parts in the tone they name.
#include "Body.hpp"
#include "Sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace bake::opponents {
namespace {

rig::Material grey() { return {rig::hex("eeeeee"), rig::hex("aaaaaa"), rig::hex("555555"), rig::hex("111111")}; }

TEST(KeyPoses, StartFromTheRowTheyNameAndKeepTheirOwnFields) {
  Art art{Materials::uniform(grey()), {}, nlohmann::json::parse(R"({
    "calm": {"hip": [0, -28], "na": [9, -35, 1, "fist", 0], "fl": [5, -3, 0]},
    "angry": {"from": "calm", "face": "shout", "lean": 14, "na": [8, -36, 1, "open", 20], "steam": true},
    "furious": {"from": "angry", "lean": 20}
  })")};
  const Pose p = art.pose("furious");
  EXPECT_DOUBLE_EQ(p.hip.y, -28);  // from calm, two rows up
  EXPECT_DOUBLE_EQ(p.farLeg.ankle.x, 5);
  EXPECT_EQ(p.face, "shout");  // from angry
  EXPECT_EQ(p.nearArm.hand, "open");
  EXPECT_DOUBLE_EQ(p.nearArm.angle, 20);
  EXPECT_TRUE(p.flag("steam"));
  EXPECT_DOUBLE_EQ(p.lean, 20);  // its own
  EXPECT_FALSE(art.pose("calm").flag("steam"));
  EXPECT_THROW(art.pose("sleepy"), std::runtime_error);
}

double lowest(const rig::Figure& f) {
  double y = -1e9;
  for (const auto& part : f)
    for (const auto& s : part.shapes)
      for (Pt q : s) y = std::max(y, q.y);
  return y;
}

TEST(Tumbles, ATurnedBodyComesToRestOnTheFloorAndAStandingOneStaysPut) {
  Canvas c(200, 200, 0, 0, true);
  const Art art{Materials::uniform(grey()), {}, {}};
  const Pt feet{100, 150};
  // A body 60 tall from the feet, with an arm hanging 20 below its hip.
  auto body = [&](Figure& f) {
    f.part(rect(90, 90, 20, 60), "any", 1);
    f.part(rect(84, 120, 4, 30), "any", 1);
  };
  Pose down;
  down.hip = {0, -30};
  down.spin = -90;
  down.lift = {10, 40};  // carried well below the floor by the turn and the lift
  Figure f(c, art);
  body(f);
  f.tumble({}, down, feet);
  EXPECT_NEAR(lowest(f.parts()), feet.y, 1e-9);

  Pose standing;
  standing.hip = {0, -30};
  Figure g(c, art);
  body(g);
  g.tumble({}, standing, feet);
  EXPECT_DOUBLE_EQ(lowest(g.parts()), 150);
}

TEST(Heads, SnapToWholeTexelsAndToStepsOfTheirTurn) {
  const rig::Map head = rig::snapped({10.4, 3.6}, 14, 10, 2);
  const Pt at = head({0, 0}), ahead = head({1, 0});
  EXPECT_DOUBLE_EQ(at.x, 10);
  EXPECT_DOUBLE_EQ(at.y, 4);
  EXPECT_NEAR(std::atan2(ahead.y - at.y, ahead.x - at.x) * 180 / std::numbers::pi, 10, 1e-9);
  EXPECT_NEAR(rig::norm(ahead - at), 2, 1e-9);
}

TEST(FlatParts, FillInTheToneTheyName) {
  for (int tone : {tone::light, tone::base, tone::shade}) {
    rig::Raster r(20, 20, 0, 0);
    rig::paint(r, {rig::flat({rect(4, 4, 12, 12)}, "any", tone)}, Materials::uniform(grey()));
    const rig::Rgb want = grey()[std::size_t(tone)];
    const std::uint32_t texel = r.row(10)[10];
    EXPECT_EQ(texel >> 16 & 0xff, std::uint32_t(want.r * 255 + 0.5)) << tone;
  }
}

// An arm 10 texels thick reaching 20 texels out of a 20-wide body into a 30 by 20 attack box that starts inside the
// body: the box counts as filled only where the arm is, and the part of it beyond the body counts the arm alone.
TEST(Reach, CountsTheOpaqueShareOfTheBoxAndOfItsPartBeyondTheBody) {
  Canvas c(80, 60, 0, 0, true);
  c.fill(stages::Path::rect(10, 10, 20, 40), stages::hex("aaaaaa"));  // the body
  c.fill(stages::Path::rect(30, 25, 20, 10), stages::hex("aaaaaa"));  // the arm
  const Box bodyBox{10, 10, 20, 40, false}, strike{20, 20, 30, 20, true};
  const Reach r = reach(c, strike, {bodyBox, strike});
  EXPECT_NEAR(r.whole, (10 * 20 + 20 * 10) / 600.0, 1e-9);
  EXPECT_NEAR(r.beyond, 200 / 400.0, 1e-9);
  EXPECT_EQ(r.beyondArea, 400);
  // A blow that misses: the arm pulled back into the body leaves the box beyond it empty.
  Canvas miss(80, 60, 0, 0, true);
  miss.fill(stages::Path::rect(10, 10, 20, 40), stages::hex("aaaaaa"));
  EXPECT_DOUBLE_EQ(reach(miss, strike, {bodyBox, strike}).beyond, 0);
  // A box hanging off the canvas is clipped to it, not read past its edge.
  EXPECT_EQ(reach(c, {70, 50, 30, 30, true}, {}).beyondArea, 100);
}

}  // namespace
}  // namespace bake::opponents
