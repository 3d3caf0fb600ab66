// The baker's own checks: path text, limbs, in-betweens and the atlas packer.
#include "core/Atlas.hpp"
#include "rig/Fighter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace bake {
namespace {

using rig::Pt;

TEST(PathText, FlattensCurvesAndRejectsGarbage) {
  const auto ps = rig::parsePath("M0,0 L10,0 Q10,10 0,10 Z M20,20 C30,20 30,30 20,30");
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(ps[0].size(), 2u + 24u);  // the start, the line's end, the curve's 24 steps
  EXPECT_DOUBLE_EQ(ps[0].back().x, 0);
  EXPECT_DOUBLE_EQ(ps[0].back().y, 10);
  EXPECT_DOUBLE_EQ(ps[1].back().y, 30);
  for (const char* bad : {"L1,1", "M1,1 X3,3", "M1,1 L2"}) EXPECT_THROW(rig::parsePath(bad), std::runtime_error) << bad;
}

TEST(Limbs, ReachTheTargetAndStretchOnlyPastFullLength) {
  const Pt root{0, 0};
  // Within reach: the bones keep their lengths and the bend follows the side.
  for (double side : {1.0, -1.0}) {
    const auto s = rig::solve(root, {20, 0}, 17, 16, side);
    EXPECT_NEAR(rig::norm(s.joint - root), 17, 1e-6);
    EXPECT_NEAR(rig::norm(Pt{20, 0} - s.joint), 16, 1e-6);
    EXPECT_GT(s.joint.y * side, 0);
    const Pt end = s.lower({16, 0});
    EXPECT_NEAR(end.x, 20, 1e-6);
  }
  // Out of reach: both bones stretch alike, keep a slight bend, and the hand still lands on the target.
  const auto far = rig::solve(root, {50, 0}, 17, 16, 1);
  const double st = 50 / 33.0 / 0.985;
  EXPECT_NEAR(rig::norm(far.joint - root), 17 * st, 1e-6);
  EXPECT_GT(far.joint.y, 0);
  const Pt hand = far.lower({16, 0});
  EXPECT_NEAR(hand.x, 50, 1e-6);
  EXPECT_NEAR(hand.y, 0, 1e-6);
}

TEST(InBetweens, NumbersMoveAndChoicesSwitchHalfway) {
  rig::Pose a, b;
  a.hip = {0, 30}, b.hip = {10, 40};
  a.face = "smug", b.face = "shout";
  a.farArm.hand = "fist", b.farArm.hand = "open";
  const auto early = rig::blend(a, b, 0.25), late = rig::blend(a, b, 0.75);
  EXPECT_DOUBLE_EQ(early.hip.x, 2.5);
  EXPECT_DOUBLE_EQ(late.hip.y, 37.5);
  EXPECT_EQ(early.face, "smug");
  EXPECT_EQ(late.face, "shout");
  EXPECT_EQ(early.farArm.hand, "fist");
  EXPECT_EQ(late.farArm.hand, "open");
}

Frame square(const std::string& name, int size, std::uint32_t colour) {
  rig::Raster r(size + 6, size + 6, 0, 0);
  for (int y = 3; y < 3 + size; ++y)
    for (int x = 3; x < 3 + size; ++x) r.row(y)[x] = colour;
  cairo_surface_mark_dirty(r.surface());
  return frameOf(name, r);
}

TEST(Atlas, TrimsBordersAndStoresEqualPicturesOnce) {
  const auto dir = std::filesystem::temp_directory_path() / "bake-atlas-test";
  std::filesystem::remove_all(dir);
  writeAtlas(dir, "T", {square("b_01", 5, 0xff112233), square("a_00", 5, 0xff112233), square("c", 7, 0xffffffff)});
  std::ifstream in(dir / "T.json");
  const auto j = nlohmann::json::parse(in);
  const auto& f = j["frames"];
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0]["name"], "a_00");  // listed by name
  EXPECT_EQ(f[0]["x"], f[1]["x"]);  // the same picture twice
  EXPECT_EQ(f[0]["y"], f[1]["y"]);
  EXPECT_EQ(f[0]["w"], 5);
  EXPECT_EQ(f[0]["ox"], 3);  // where the trimmed picture stood
  EXPECT_EQ(f[0]["cw"], 11);
  // A clear texel on every side: no two pictures touch.
  const int ax = f[0]["x"], ay = f[0]["y"], cx = f[2]["x"], cy = f[2]["y"];
  EXPECT_GE(std::min({ax, ay, cx, cy}), 1);
  const bool apart = ax + 5 < cx || cx + 7 < ax || ay + 5 < cy || cy + 7 < ay;
  EXPECT_TRUE(apart);
  EXPECT_THROW(writeAtlas(dir, "T", {square("x", 2, 0xff000000), square("x", 3, 0xff000000)}), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bake
