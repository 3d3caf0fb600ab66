// The general's frames: every sequence his clips need, key poses in-betweened, each clip on a canvas placed by
// its own size as his clips are, and his portraits.
#include "Kranzer.hpp"

#include "Clips.hpp"
#include "General.hpp"

#include <array>
#include <cmath>
#include <functional>

namespace bake::opponents {

namespace {

// Key poses. Coordinates from the feet, y up negative, facing right; ankles 4 above the ground.
Pose standing(const Art& art) { return art.pose("standing"); }

// Placement by size: centre x or right x, and bottom y (the fighter's origin lies at the feet).
Pt centred(int w, int h, double x, double bottom) { return {w / 2.0 - x, h - bottom}; }
[[maybe_unused]] Pt righted(int w, int h, double x, double bottom) { return {w - x, h - bottom}; }

const Box standBody = body(0, 0, 38, 100);

Pose crouched(const Art& art) { return art.pose("crouched"); }

Pose hurt(const Art& art) { return art.pose("hurt"); }

Pose spun(Pose p, double spin, Pt lift) {
  p.spin = spin;
  p.lift = lift;
  return p;
}

Pose lying(const Art& art) { return art.pose("lying"); }

std::vector<Clip<Pose>> clips(const Art& art) {
  std::vector<Clip<Pose>> out;
  auto add = [&](const std::string& prefix, int w, int h, Pt origin, std::vector<Pose> poses,
                 std::vector<std::vector<Box>> boxes = {}) {
    out.push_back({prefix, origin, std::move(poses), std::move(boxes), w, h});
  };
  // Stand: a slow, puffed-up breath; picture 2 holds the chest out, picture 4 taps the baton.
  {
    std::vector<Pose> ps;
    for (int i = 0; i < 5; ++i) {
      Pose p = standing(art);
      const double breath = i == 2 ? 1 : i == 4 ? 0 : std::sin(i * 1.2566) * 0.7;
      p.hip.y += breath * 0.8;
      p.lean -= breath * 2;
      p.head -= breath * 3;
      p.farArm.wrist.y += breath;
      if (i == 4) p.farArm = grip({19, -70}, -20, "baton");
      ps.push_back(p);
    }
    add("kranzer-stand_", 120, 150, centred(120, 150, -5, 3), ps, {{standBody}, {standBody}, {standBody}});
  }
  // Walk: the parade step, each leg swung out straight in turn and brought down past the other.
  {
    Pose a = standing(art);
    a.hip = {2, -50};
    a.lean = -6;
    a.nearLeg = {{22, -14}, 30};
    a.farLeg = {{-8, -4}, 0};
    a.nearArm = grip({-14, -56}, -50, "fist");
    a.farArm = grip({20, -62}, -40, "baton");
    Pose pass = a;
    pass.hip = {1, -49};
    pass.nearLeg = {{6, -6}, 0};
    pass.farLeg = {{-4, -4}, 0};
    pass.nearArm = grip({-4, -54}, -50, "fist");
    Pose b = a;
    b.nearLeg = {{-8, -4}, 0};
    b.farLeg = {{22, -14}, 30};
    b.nearArm = grip({12, -58}, 30, "fist");
    Pose pass2 = pass;
    pass2.nearLeg = {{-4, -4}, 0};
    pass2.farLeg = {{6, -6}, 0};
    pass2.nearArm = grip({4, -56}, 0, "fist");
    add("kranzer-walk_", 120, 150, righted(120, 150, 41, 5), {a, pass, b, pass2}, {{standBody}, {standBody}});
  }
  // Hit: thrown back, then caught, then recovering.
  {
    Pose h0 = hurt(art), h1 = blend(hurt(art), standing(art), 0.3), h2 = blend(hurt(art), standing(art), 0.6);
    h1.face = "hurt";
    h2.face = "shout";
    add("kranzer-hit_", 120, 150, centred(120, 150, -2, 3), {h0, h1, h2}, {{}, {body(0, 0, 38, 100)}});
  }
  // Launch: blown off his feet, over on his back and flat in the air.
  {
    Pose h = hurt(art);
    h.nearArm = grip({-34, -76}, 170, "open");
    h.farArm = grip({2, -92}, 100, "open");
    std::vector<Pose> ps = {h,
                            spun(h, -15, {0, -8}),
                            spun(h, -35, {6, -12}),
                            spun(h, -55, {12, -10}),
                            spun(h, -75, {15, -6}),
                            spun(h, -90, {22, 0}),
                            spun(lying(art), -95, {20, 18})};
    ps[6].face = "hurt";
    add("kranzer_launch_", 150, 160, centred(150, 160, -7, 23), ps, launchBoxes());
  }
  // Super: the ceremonial pistol, aimed with great ceremony, fires out of the wrong end.
  {
    Pose draw = standing(art);
    draw.face = "shout";
    draw.nearArm = grip({-4, -52}, -80, "pistol");
    Pose raise = standing(art);
    raise.nearArm = grip({6, -92}, 80, "pistol");
    raise.farArm = grip({-8, -52}, -30, "fist");
    raise.lean = -8;
    Pose admire = raise;
    admire.nearArm = grip({14, -80}, 150, "pistol");
    admire.head = 10;
    Pose aim = standing(art);
    aim.lean = 6;
    aim.head = 4;
    aim.face = "shout";
    aim.nearArm = grip({34, -72}, 0, "pistol");
    aim.farArm = grip({-14, -60}, -40, "fist");
    aim.nearLeg = {{-16, -4}, 0};
    aim.farLeg = {{18, -4}, 0};
    Pose bang = aim;
    bang.face = "soot";
    bang.lean = -24;
    bang.head = -30;
    bang.hat = -45;
    bang.headShift = {-3, -1};
    bang.nearArm = grip({30, -84}, 40, "pistol");
    bang.extra["flash"] = true;
    Pose stagger = bang;
    stagger.face = "ko";
    stagger.extra["flash"] = false;
    stagger.lean = -14;
    stagger.head = 20;
    stagger.nearArm = grip({20, -52}, -60, "pistol");
    stagger.farArm = grip({-22, -66}, 150, "open");
    Pose fall = spun(stagger, -30, {2, -2});
    fall.face = "ko";
    add("kranzer-bang_", 130, 150, centred(130, 150, -7, 3), {draw, raise, admire, aim, bang, stagger, fall});
  }
  // Suelo: down on his back, a bounce, flat out, and up on one elbow.
  {
    Pose l = lying(art);
    Pose bounce = spun(l, -84, {8, 30});
    Pose up = lying(art);
    up.spin = -62;
    up.lift = {10, 22};
    up.face = "hurt";
    add("kranzer-suelo_", 150, 120, centred(150, 120, -7, 16), {l, bounce, l, up}, {{body(0, 0, 100, 60)}});
  }
  // Heil: the baton chop. Wind-up behind the head, a thrust at chest height, the baton whipped up in an arc,
  // held aloft, then a second short jab.
  {
    Pose wind = standing(art);
    wind.face = "shout";
    wind.lean = -10;
    wind.head = -6;
    wind.farArm = grip({-6, -60}, -20, "fist");
    wind.nearArm = grip({-14, -90}, 140, "baton");
    wind.nearLeg = {{-14, -4}, 0};
    wind.farLeg = {{16, -4}, 0};
    Pose thrust = wind;
    thrust.lean = 12;
    thrust.hip = {4, -48};
    thrust.nearArm = grip({34, -70}, 0, "baton");
    thrust.smear = {{-14, -104}, {10, -100}, {34, -90}, {52, -74}};
    Pose up = thrust;
    up.lean = 6;
    up.nearArm = grip({30, -90}, 40, "baton");
    up.smear = {{52, -62}, {62, -80}, {58, -100}, {48, -114}};
    Pose high = up;
    high.lean = 2;
    high.nearArm = grip({38, -92}, 45, "baton");
    high.smear = {};
    // Held aloft while the blow is open, the baton's tip still in its box, then lifted for the salute.
    Pose aloft = high;
    aloft.nearArm = grip({40, -90}, 40, "baton");
    Pose hold = high;
    hold.face = "smug";
    hold.nearArm = grip({12, -104}, 90, "baton");
    hold.lean = -6;
    Pose jab = thrust;
    jab.nearArm = grip({36, -68}, -5, "baton");
    jab.smear = {{20, -92}, {38, -84}, {56, -70}};
    add("kranzer-heil_", 160, 160, righted(160, 160, 68, 3), {wind, thrust, up, high, aloft, hold, jab},
        {{standBody},
         {standBody, attack(38, -50, 38, 40)},
         {standBody, attack(42, -70, 45, 50)},
         {standBody, attack(42, -70, 35, 45)},
         {standBody, attack(42, -70, 35, 45)},
         {standBody},
         {standBody, attack(42, -50, 35, 40)}});
  }
  // Kicks: the parade kick, near leg then far leg, straight as a rifle.
  {
    Pose base = standing(art);
    base.face = "shout";
    base.lean = -10;
    base.nearArm = grip({-14, -58}, -40, "fist");
    base.farArm = grip({16, -66}, -40, "baton");
    auto kick = [&](bool nearLeg, Pt ankle, double angle, std::vector<Pt> smear) {
      Pose p = base;
      Leg& moving = nearLeg ? p.nearLeg : p.farLeg;
      Leg& planted = nearLeg ? p.farLeg : p.nearLeg;
      moving = {ankle, angle};
      planted = {{-4, -4}, 0};
      p.lean = ankle.y < -20 ? -16 : -6;
      // At full stretch the hip goes in behind the boot, so that the sole drives through the box.
      if (ankle.x > 40) p.hip.x += 8;
      p.smear = std::move(smear);
      return p;
    };
    const Box kb = attack(42, -5, 45, 50);
    add("kranzer-kicks_", 160, 160, righted(160, 160, 68, 3),
        {kick(true, {8, -26}, 10, {}), kick(true, {46, -32}, 25, {{10, -8}, {30, -14}, {44, -24}}),
         kick(true, {56, -34}, 30, {}), kick(true, {44, -22}, 15, {}), kick(true, {16, -4}, 0, {}),
         kick(false, {8, -26}, 10, {}), kick(false, {46, -32}, 25, {{10, -8}, {30, -14}, {44, -24}}),
         kick(false, {56, -34}, 30, {}), kick(false, {44, -22}, 15, {}), kick(false, {16, -4}, 0, {})},
        {{standBody},
         {standBody, kb},
         {standBody, kb},
         {standBody, kb},
         {standBody},
         {standBody},
         {standBody, kb},
         {standBody, kb}});
  }
  // Gas: a crouched jab with the cologne atomizer, then the squeeze that lets the cloud go.
  {
    Pose c0 = crouched(art);
    c0.nearArm = grip({2, -40}, 40, "bottle");
    c0.farArm = grip({-8, -36}, -20, "fist");
    Pose jab = c0;
    jab.lean = 24;
    jab.nearArm = grip({34, -36}, 0, "bottle");
    jab.smear = {{6, -44}, {20, -40}, {34, -36}};
    Pose hold = jab;
    hold.smear = {};
    Pose squeeze = jab;
    squeeze.nearArm = grip({36, -44}, 20, "bottle");
    squeeze.farArm = grip({30, -40}, 10, "fist");
    squeeze.farArmFront = true;
    squeeze.face = "smug";
    Pose back = blend(squeeze, crouched(art), 0.5);
    add("kranzer-gashit_", 140, 120, centred(140, 120, 22, 3), {c0, jab, hold, squeeze, back},
        {{body(0, 0, 38, 50)},
         {body(0, 0, 38, 50), attack(42, -20, 45, 30)},
         {body(0, 0, 38, 50), attack(42, -20, 45, 30)},
         {body(20, 0, 80, 50)}});
  }
  // Crouch, crouching guard and standing guard.
  {
    Pose c = crouched(art);
    c.face = "smug";
    Pose c2 = c;
    c2.hip.y += 1;
    c2.head += 4;
    add("kranzer-crouch_", 120, 120, centred(120, 120, 0, 3), {c, c2}, {{body(0, 0, 38, 60)}, {body(0, 0, 38, 60)}});
    Pose g = crouched(art);
    g.lean = 4;
    g.head = -14;
    g.nearArm = grip({14, -62}, 100, "fist");
    g.farArm = grip({18, -54}, 10, "baton");
    g.face = "hurt";
    add("kranzer-crouchblock_", 120, 120, centred(120, 120, 0, 3), {g}, {{body(0, 0, 38, 60)}});
    Pose b = standing(art);
    b.lean = -8;
    b.head = -14;
    b.face = "hurt";
    b.nearArm = grip({14, -86}, 100, "fist");
    b.farArm = grip({20, -76}, 10, "baton");
    add("kranzer-block_", 120, 150, centred(120, 150, 0, 3), {b}, {{standBody}});
  }
  return out;
}

// Head and shoulders at twice the size, for the dialogues and the training menu.
void portrait(Figure& f, bool beaten) {
  // Shoulders: the coat, the sash and a chest of medals he awarded himself.
  Pen chest;
  chest.move(8, 128).cubic(6, 104, 20, 86, 50, 84).line(84, 84).cubic(110, 88, 122, 104, 122, 128).close();
  f.part(chest, "coat", 6);
  f.part(Poly({{28, 88}, {44, 84}, {104, 128}, {80, 128}}), "sash", 2);
  f.part(ellipse(30, 92, 16, 6), "gold", 2);
  f.part(ellipse(104, 94, 14, 5), "gold", 2);
  for (int i = 0; i < 4; ++i) {
    f.part(rect(88 + i * 7, 104, 5, 7), i % 2 ? "sash" : "coat", 0.5);
    f.part(star(90.5 + i * 7, 115, 3.4, 1.6, 5), "gold", 0.6);
  }
  f.part(Poly({{52, 82}, {80, 82}, {78, 94}, {54, 94}}), "sash", 1);
  drawGeneralHead(f, beaten ? "soot" : "smug", {60, 100}, beaten ? -10 : 0, 2.0, beaten ? -30 : 0);
  if (beaten)
    for (auto [x, y, r] : std::initializer_list<std::array<double, 3>>{{20, 30, 7}, {30, 16, 5}, {100, 24, 6}})
      f.part(ellipse(x, y, r, r), "puff", 1.5);
}

}  // namespace

void lettering(Canvas& c, const Materials& k, const std::string& text, double x, double y, double size, double tilt) {
  auto* cr = c.cr();
  cairo_save(cr);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt * 3.14159265 / 180);
  cairo_translate(cr, -e.width / 2 - e.x_bearing, e.height / 2);
  auto pass = [&](const std::string& colour, double dx, double dy, double line) {
    const rig::Rgb col = k(colour)[tone::base];
    cairo_new_path(cr);
    cairo_move_to(cr, dx, dy);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, col.r, col.g, col.b);
    if (line > 0) {
      cairo_set_line_width(cr, line);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  };
  pass("ink", 2, 2, 4);
  pass("ink", 0, 0, 4);
  pass("letterShade", 1, 1, 0);
  pass("letter", 0, 0, 0);
  cairo_restore(cr);
}

std::vector<Sprite> kranzerFrames(const Art& art, Boxes& boxes) {
  const Materials& k = art.materials;
  std::vector<Sprite> out;
  drawClips(out, boxes, clips(art), art, {}, [&](Figure& f, const Pose& p, Pt o) { drawGeneral(f, k, p, o); });
  SuperFace super;
  super.burstX = 60;
  super.head = [](Figure& f) { drawGeneralHead(f, "shout", {54, 76}, -10, 1.5, -10); };
  super.words = {"¡FUEGO!", "FIRE!"};
  super.size = {19, 19};
  super.x = 128;
  addFaces(out, art, portrait, super);
  return out;
}

}  // namespace bake::opponents
