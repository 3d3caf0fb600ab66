// The opponents' missiles and helpers: the general's cloud of cheap cologne, the prophet's dove with a ticket in its
// beak, the queen's followers and what they throw, and the shadow's claw.
#include "Projectiles.hpp"

#include "Scenery.hpp"

#include <cmath>
#include <cstdio>

namespace bake::opponents {

using namespace stages;

namespace {

std::shared_ptr<Canvas> canvas(int w, int h) { return std::make_shared<Canvas>(w, h, 0, 0, true); }

}  // namespace

// The gas clip is placed with its top at y -10 and centred on its box, which sinks from a bottom of 30 to 130
// (canvas 40 to 140) while it widens to 50: the cloud forms above the general's target and settles on his head.
std::vector<Sprite> gasCloud(const Palette& k) {
  std::vector<Sprite> out;
  const int w = 110, h = 160;
  const double bottoms[] = {40, 60, 75, 90, 115, 140, 140, 140, 140, 140, 140, 140, 140, 100};
  for (int f = 0; f < 14; ++f) {
    auto c = canvas(w, h);
    Dice d(11 + f % 3);
    const double grow = f < 5 ? 0.35 + f * 0.16 : f < 11 ? 1 + 0.04 * std::sin(f * 1.7) : 1 - (f - 10) * 0.28;
    const double fade = f < 11 ? 1 : 1 - (f - 10) * 0.25;
    const double cy = bottoms[f] - 45 * grow, cx = w / 2.0;
    // Back puffs first, each shaded on its own so the cloud reads as heaped cumulus; a fading cloud breaks apart.
    const double spread = f < 11 ? 1 : 1 + (f - 10) * 0.35;
    for (int i = 0; i < 12; ++i) {
      const double ang = i * 0.571 + f * 0.2, r = (11 + 5 * std::sin(i * 2.3)) * grow * (f < 11 ? 1 : fade + 0.2);
      const Path puff =
          Path::ellipse(cx + std::cos(ang) * 24 * grow * spread, cy + std::sin(ang) * 24 * grow * spread, r * 1.2, r);
      c->shaded(puff, k["cologneLit"], k["cologne"], k["cologneShade"], 2.5 + grow * 1.5);
    }
    if (f < 11)
      c->shaded(Path::ellipse(cx + 2, cy - 2, 24 * grow, 22 * grow), k["cologneLit"], k["cologne"], k["cologneShade"],
                4);
    // Stink wisps curling out and sparkles of something that was meant to smell of pine.
    for (int i = 0; i < 4 && f > 1 && f < 13; ++i) {
      const double x = cx - 24 + i * 16 + 3 * std::sin(f + i), y = cy + 10 + (i % 2) * 8;
      c->fill(Path::band({{x, y}, {x + 3, y - 6}, {x - 2, y - 12}, {x + 2, y - 18}}, 1, 0.5), k["stink"], 0.9 * fade);
    }
    for (int i = 0; i < 6 && f > 0 && f < 12; ++i) {
      const double x = cx + d.u(-34, 34) * grow, y = cy + d.u(-30, 30) * grow;
      c->fill(Path::star(x, y, 3, 0.8, 4), k["sparkle"]);
    }
    // Droplets raining from the cloud once it hangs low.
    for (int i = 0; i < 8 && f > 3 && f < 12; ++i) {
      const double x = cx + d.u(-26, 26), y = cy + 24 + d.u(0, 30);
      c->fill(Path::ellipse(x, y, 1, 2), k["cologneLit"], 0.9);
    }
    c->inkOutline(k["ink"], 0.7);
    out.push_back({numbered("kranzer-gasball_", f), c});
  }
  return out;
}

// The dove flies with its head to the left: unflipped, the fight moves it left.
std::vector<Sprite> dove(const Palette& k) {
  std::vector<Sprite> out;
  const double wing[] = {-1, -0.3, 0.6, 0.1};
  for (int f = 0; f < 4; ++f) {
    auto c = canvas(44, 34);
    const double lift = wing[f], by = 18 + lift * 1.5;
    Path far;
    far.move(24, by - 2)
        .quad(30, by - 14 - lift * 10, 38, by - 18 - lift * 12)
        .quad(34, by - 6 - lift * 4, 30, by)
        .close();
    c->shaded(far, k["dove"], k["doveShade"], k["doveShade"], 1);
    Path body;
    body.move(8, by)
        .quad(10, by - 6, 16, by - 5)
        .quad(28, by - 6, 34, by - 2)
        .line(42, by - 4)
        .line(40, by + 2)
        .quad(30, by + 6, 18, by + 5);
    body.quad(10, by + 5, 8, by).close();
    c->shaded(body, k["doveLit"], k["dove"], k["doveShade"], 1.5);
    c->shaded(Path::ellipse(9, by - 3, 4.5, 4), k["doveLit"], k["dove"], k["doveShade"], 1);
    c->fill(Path::poly({{5, by - 3}, {1, by - 1.5}, {5, by - 1}}), k["doveBeak"]);
    c->fill(Path::rect(7, by - 4.5, 1.3, 1.3), k["doveEye"]);
    // The ticket it sells on its master's behalf.
    c->fill(Path::rect(-2, -1.6, 5, 3.2).mapped(2, by + 1.5, 1, 1, -15), k["ticket"]);
    c->fill(Path::rect(-1, -0.4, 3, 0.8).mapped(2, by + 1.5, 1, 1, -15), k["ticketLit"]);
    Path near;
    near.move(16, by - 3)
        .quad(20, by - 16 - lift * 12, 30, by - 22 - lift * 12)
        .quad(30, by - 10 - lift * 5, 26, by - 2)
        .close();
    c->shaded(near, k["doveLit"], k["dove"], k["doveShade"], 1.5);
    for (double t : {0.35, 0.6, 0.85})
      c->fill(Path::rect(18 + 10 * t, by - 4 - (18 + lift * 11) * t, 2, 1), k["doveShade"]);
    c->inkOutline(k["ink"]);
    out.push_back({numbered("orvano-paloma_", f), c});
  }
  return out;
}

// Three items, four frames each: three spins on the way up (fast, slower, slowest) and one on the way down.
std::vector<Sprite> thrownItems(const Palette& k) {
  std::vector<Sprite> out;
  const double spins[] = {-30, 40, 110, 190};
  for (int item = 0; item < 3; ++item)
    for (int f = 0; f < 4; ++f) {
      auto c = canvas(24, 24);
      const double a = spins[f] + item * 25;
      if (item == 0) {
        Path sole;
        sole.move(-3, -9).quad(3, -10, 3, -4).line(2.5, 7).quad(0, 11, -2.5, 7).line(-3.5, -4).close();
        c->shaded(sole.mapped(12, 12, 1, 1, a), k["sandalLit"], k["sandal"], k["sandalShade"], 1.2);
        c->fill(Path::band({{-3, -3}, {0, -5}, {3, -3}}, 0.8, 0.8).mapped(12, 12, 1, 1, a), k["strap"]);
        c->fill(Path::band({{-3, 2}, {0, 0}, {3, 2}}, 0.8, 0.8).mapped(12, 12, 1, 1, a), k["strap"]);
      } else if (item == 1) {
        Path cup;
        cup.move(-6, -8)
            .line(6, -8)
            .quad(6, -1, 1.5, 0)
            .line(1.5, 4)
            .line(4, 6)
            .line(-4, 6)
            .line(-1.5, 4)
            .line(-1.5, 0)
            .quad(-6, -1, -6, -8)
            .close();
        c->shaded(Path::band({{-6, -6}, {-9, -4}, {-6, -2}}, 0.8, 0.8).mapped(12, 12, 1, 1, a), k["goldLit"], k["gold"],
                  k["goldShade"], 0.8);
        c->shaded(Path::band({{6, -6}, {9, -4}, {6, -2}}, 0.8, 0.8).mapped(12, 12, 1, 1, a), k["goldLit"], k["gold"],
                  k["goldShade"], 0.8);
        c->shaded(cup.mapped(12, 12, 1, 1, a), k["goldLit"], k["gold"], k["goldShade"], 1.6);
        c->fill(Path::ellipse(0, -8, 6, 1.2).mapped(12, 12, 1, 1, a), k["goldDeep"]);
      } else {
        Path slice;
        slice.move(-8, -2).quad(0, 12, 8, -2).close();
        c->fill(slice.mapped(12, 12, 1.05, 1.1, a), k["fruitShade"]);
        c->fill(slice.mapped(12, 12, 1, 1, a), k["fruit"]);
        c->fill(slice.mapped(12, 11.5, 0.85, 0.8, a), k["rind"]);
        c->shaded(slice.mapped(12, 11, 0.78, 0.7, a), k["fleshLit"], k["flesh"], k["flesh"], 1);
        for (double t : {-3.0, 0.0, 3.0}) c->fill(Path::rect(t - 0.5, 1, 1, 1.5).mapped(12, 12, 1, 1, a), k["seed"]);
      }
      c->inkOutline(k["ink"]);
      out.push_back({numbered("basura_", item * 4 + f), c});
    }
  return out;
}

// The two strips of followers that rise over the fighters' feet: canvas-wide, their crowd in the lower band, so
// that at the rest height (y 100) they stand below the view.
std::vector<Sprite> followers(const Palette& k) {
  std::vector<Sprite> out;
  const std::vector<Rgb> shirts = {k["fanA"], k["fanB"], k["fanC"], k["fanD"], k["fanE"], k["fanF"]};
  const std::vector<Rgb> skins = {k["fanSkinA"], k["fanSkinB"], k["fanSkinC"], k["fanSkinD"]};
  for (int strip = 0; strip < 2; ++strip) {
    auto c = std::make_shared<Canvas>(600, 224, 0, 0, true);
    Dice d(31 + strip);
    const double y = strip == 0 ? 228 : 212, size = strip == 0 ? 1.05 : 0.85, gap = strip == 0 ? 19 : 16;
    const Rgb back = mix(k["fanShade"], hex("ffffff"), 0.0);
    for (double x = d.u(-6, 6); x < 606; x += gap * d.u(0.85, 1.15)) {
      Folk f;
      f.outfit = shirts[d.pick(6)];
      f.skin = skins[d.pick(4)];
      f.hat = d.chance(0.5) ? shirts[d.pick(6)] : mix(f.skin, hex("3a2030"), 0.7);
      f.shade = k["fanShade"];
      f.hatKind = d.pick(5);
      f.arms = d.chance(0.6) ? 2 : 1;
      f.width = d.u(9, 12);
      const double s = size * d.u(0.92, 1.06), yy = y + d.u(-3, 3);
      folk(*c, f, x, yy, s, back, strip == 0 ? 0.12 : 0.22);
      // A phone held up to film, or a heart on a stick.
      if (d.chance(0.5)) {
        c->fill(Path::rect(x + 11 * s, yy - 52 * s, 5 * s, 8 * s), k["phone"]);
        c->fill(Path::rect(x + 12 * s, yy - 51 * s, 3 * s, 6 * s), k["screen"]);
      } else if (d.chance(0.5)) {
        c->fill(Path::rect(x - 13.5 * s, yy - 60 * s, 1, 16 * s), k["phone"]);
        Path heart;
        heart.move(0, 3).quad(-6, -1, -4, -4).quad(-2, -6, 0, -3).quad(2, -6, 4, -4).quad(6, -1, 0, 3).close();
        c->fill(heart.mapped(x - 13 * s, yy - 62 * s, 1.4 * s, 1.4 * s), k["heart"]);
        c->fill(Path::rect(x - 16 * s, yy - 64 * s, 2, 1), k["heartLit"]);
      }
    }
    c->inkOutline(k["ink"]);
    out.push_back({strip == 0 ? "followers_bot_00" : "followers_top_00", c});
  }
  return out;
}

// The claw copies the frame of the shadow's Hostia: it opens a rift at the hero's feet (y 208), rises, slashes
// down on frame 4 and back on frame 9, and sinks. Placed with its left edge 80 in front of the hero and its top at y
// 80, its box (30 by 20, live from y 120 to 140) stands 55 to 85 in and 40 to 60 down.
std::vector<Sprite> claw(const Palette& k) {
  std::vector<Sprite> out;
  const int n = 16;
  for (int f = 0; f < n; ++f) {
    auto c = canvas(130, 136);
    const double open = f < 2 ? 0.4 + f * 0.3 : f > 12 ? std::max(0.0, 1 - (f - 12) * 0.3) : 1;
    c->glow(70, 128, 46 * open, k["clawGlow"], 0.5);
    c->fill(Path::ellipse(70, 128, 34 * open, 6 * open), k["clawShade"]);
    c->fill(Path::ellipse(70, 128, 30 * open, 4.5 * open), k["portal"]);
    // Pose: how high the hand stands and how far it leans (the slash sweeps the box).
    static const double rise[] = {0, 0, 0.5, 0.9, 0.75, 0.55, 0.6, 0.85, 0.95, 0.75, 0.55, 0.45, 0.3, 0.15, 0, 0};
    static const double lean[] = {0, 0, -10, -30, 35, 45, 20, -10, -25, 30, 40, 30, 20, 10, 0, 0};
    const double r = rise[f], a = lean[f];
    if (r > 0.05) {
      const Pt wrist{70, 128 - 62 * r};
      Path arm = Path::band({{70, 130}, {70 + std::sin(a * 0.0174) * 10, 128 - 32 * r}, wrist}, 9, 6.5);
      c->save();
      c->clip(Path::rect(0, 0, 130, 128));
      c->shaded(arm, k["clawLit"], k["claw"], k["clawShade"], 2);
      for (int t = -1; t <= 1; ++t) {
        const double ta = (a + t * 24 - 90) * 0.0174, len = 36 + 8 * (t == 0);
        const Pt mid{wrist.x + std::cos(ta) * len * 0.55, wrist.y + std::sin(ta) * len * 0.55};
        const Pt tip{wrist.x + std::cos(ta + 0.5) * len, wrist.y + std::sin(ta + 0.5) * len};
        c->shaded(Path::band({wrist, mid, tip}, 4.2, 0.5), k["clawLit"], k["claw"], k["clawShade"], 1.5);
        c->fill(Path::band({mid, tip}, 1, 0.2), k["clawCore"]);
      }
      c->shaded(Path::ellipse(wrist.x, wrist.y, 9, 8), k["clawLit"], k["claw"], k["clawShade"], 2.5);
      c->fill(Path::rect(wrist.x - 4, wrist.y - 2, 3, 2), k["clawCore"]);
      c->fill(Path::rect(wrist.x + 1, wrist.y - 2, 3, 2), k["clawCore"]);
      c->restore();
    }
    if (f == 4 || f == 5 || f == 9 || f == 10) {
      // The slash: a curved stroke of light from high behind to low in front, straight through the box.
      const double dir = f < 7 ? 1 : -1, fade = (f == 5 || f == 10) ? 0.5 : 1;
      std::vector<Pt> arc;
      for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        arc.push_back({70 - dir * 48 + dir * 96 * t, 8 + 80 * t - 18 * std::sin(t * 3.14159)});
      }
      std::vector<Pt> head(arc.begin() + 2, arc.end() - 2);
      c->fill(Path::band(arc, 0.5, 0.5).add(Path::band(head, 2, 7)), k["smear"], 0.85 * fade);
      c->fill(Path::band(head, 1, 3), k["clawCore"], fade);
    }
    c->inkOutline(k["ink"], 0.6);
    out.push_back({numbered("brodek_fireball_", f), c});
  }
  return out;
}

}  // namespace bake::opponents
