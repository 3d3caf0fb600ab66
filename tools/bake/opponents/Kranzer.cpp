// The general's frames: every sequence his clips need, key poses in-betweened, each clip on a canvas placed by
// its own size as his clips are, and his portraits.
#include "Kranzer.hpp"

#include "General.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace bake::opponents {

namespace {

std::string numbered(const std::string& prefix, int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return prefix + buf;
}

// Key poses. Coordinates from the feet, y up negative, facing right; ankles 4 above the ground.
Pose standing() {
  Pose p;
  p.hip = {-1, -49};
  p.lean = -4;
  p.head = -4;
  p.far = {{17, -66}, -50, Hand::Baton};
  p.near = {{-9, -50}, -30, Hand::Fist};
  p.farLeg = {{12, -4}, 0};
  p.nearLeg = {{-12, -4}, 0};
  return p;
}

// A clip: its prefix, its canvas, where the fighter's origin stands on it, and one pose per picture.
struct Clip {
  std::string prefix;
  int w, h;
  Pt origin;
  std::vector<Pose> poses;
  std::vector<std::vector<Box>> boxes;  // per picture, in fighter space
};

// Placement by size: centre x or right x, and bottom y (the fighter's origin lies at the feet).
Pt centred(int w, int h, double x, double bottom) { return {w / 2.0 - x, h - bottom}; }
[[maybe_unused]] Pt righted(int w, int h, double x, double bottom) { return {w - x, h - bottom}; }

Box body(double x, double y, double w, double h) { return {x, y, w, h, false}; }
Box attack(double x, double y, double w, double h) { return {x, y, w, h, true}; }
const Box standBody = body(0, 0, 38, 100);

Pose crouched() {
  Pose p = standing();
  p.hip = {-4, -25};
  p.lean = 28;
  p.squash = 0.88;
  p.head = -24;
  p.headShift = {-2, 3};
  p.face = Face::Shout;
  p.farLeg = {{12, -4}, 0};
  p.nearLeg = {{-10, -4}, 0};
  p.far = {{20, -34}, -30, Hand::Baton};
  p.near = {{10, -22}, 0, Hand::Fist};
  return p;
}

Pose hurt() {
  Pose p = standing();
  p.hip = {-4, -48};
  p.lean = -18;
  p.head = -22;
  p.headShift = {-2, 0};
  p.face = Face::Hurt;
  p.far = {{12, -84}, 120, Hand::Open};
  p.near = {{-30, -70}, 160, Hand::Open};
  p.farLeg = {{10, -4}, 0};
  p.nearLeg = {{-16, -6}, 10};
  p.hatTilt = -15;
  p.tail = 20;
  return p;
}

Pose spun(Pose p, double spin, Pt lift) {
  p.spin = spin;
  p.lift = lift;
  return p;
}

Pose lying() {
  Pose p = hurt();
  p.face = Face::Ko;
  p.lean = 0;
  p.head = 10;
  p.hip = {0, -48};
  p.far = {{22, -78}, 90, Hand::Open};
  p.near = {{-18, -86}, 140, Hand::Open};
  p.farLeg = {{8, -4}, 10};
  p.nearLeg = {{-8, -6}, 20};
  p.hatTilt = -40;
  p.spin = -90;
  p.lift = {8, 36};
  return p;
}

std::vector<Clip> clips() {
  std::vector<Clip> out;
  auto add = [&](const std::string& prefix, int w, int h, Pt origin, std::vector<Pose> poses,
                 std::vector<std::vector<Box>> boxes = {}) {
    out.push_back({prefix, w, h, origin, std::move(poses), std::move(boxes)});
  };
  // Stand: a slow, puffed-up breath; picture 2 holds the chest out, picture 4 taps the baton.
  {
    std::vector<Pose> ps;
    for (int i = 0; i < 5; ++i) {
      Pose p = standing();
      const double breath = i == 2 ? 1 : i == 4 ? 0 : std::sin(i * 1.2566) * 0.7;
      p.hip.y += breath * 0.8;
      p.lean -= breath * 2;
      p.head -= breath * 3;
      p.far.wrist.y += breath;
      if (i == 4) p.far = {{19, -70}, -20, Hand::Baton};
      ps.push_back(p);
    }
    add("kranzer-stand_", 120, 150, centred(120, 150, -5, 3), ps, {{standBody}, {standBody}, {standBody}});
  }
  // Walk: the parade step, each leg swung out straight in turn and brought down past the other.
  {
    Pose a = standing();
    a.hip = {2, -50};
    a.lean = -6;
    a.nearLeg = {{22, -14}, 30};
    a.farLeg = {{-8, -4}, 0};
    a.near = {{-14, -56}, -50, Hand::Fist};
    a.far = {{20, -62}, -40, Hand::Baton};
    Pose pass = a;
    pass.hip = {1, -49};
    pass.nearLeg = {{6, -6}, 0};
    pass.farLeg = {{-4, -4}, 0};
    pass.near = {{-4, -54}, -50, Hand::Fist};
    Pose b = a;
    b.nearLeg = {{-8, -4}, 0};
    b.farLeg = {{22, -14}, 30};
    b.near = {{12, -58}, 30, Hand::Fist};
    Pose pass2 = pass;
    pass2.nearLeg = {{-4, -4}, 0};
    pass2.farLeg = {{6, -6}, 0};
    pass2.near = {{4, -56}, 0, Hand::Fist};
    add("kranzer-walk_", 120, 150, righted(120, 150, 41, 5), {a, pass, b, pass2}, {{standBody}, {standBody}});
  }
  // Hit: thrown back, then caught, then recovering.
  {
    Pose h0 = hurt(), h1 = blend(hurt(), standing(), 0.3), h2 = blend(hurt(), standing(), 0.6);
    h1.face = Face::Hurt;
    h2.face = Face::Shout;
    add("kranzer-hit_", 120, 150, centred(120, 150, -2, 3), {h0, h1, h2}, {{}, {body(0, 0, 38, 100)}});
  }
  // Launch: blown off his feet, over on his back and flat in the air.
  {
    Pose h = hurt();
    h.near = {{-34, -76}, 170, Hand::Open};
    h.far = {{2, -92}, 100, Hand::Open};
    std::vector<Pose> ps = {h,
                            spun(h, -15, {0, -8}),
                            spun(h, -35, {6, -12}),
                            spun(h, -55, {12, -10}),
                            spun(h, -75, {18, -6}),
                            spun(h, -90, {22, 0}),
                            spun(lying(), -95, {20, 18})};
    ps[6].face = Face::Hurt;
    add("kranzer_launch_", 150, 160, centred(150, 160, -7, 23), ps,
        {{body(0, 0, 31, 100)},
         {body(0, 0, 40, 100)},
         {body(0, 0, 50, 90)},
         {body(0, 0, 50, 90)},
         {body(0, -10, 70, 80)},
         {body(0, -20, 100, 60)},
         {body(0, 0, 100, 60)}});
  }
  // Super: the ceremonial pistol, aimed with great ceremony, fires out of the wrong end.
  {
    Pose draw = standing();
    draw.face = Face::Shout;
    draw.near = {{-4, -52}, -80, Hand::Pistol};
    Pose raise = standing();
    raise.near = {{6, -92}, 80, Hand::Pistol};
    raise.far = {{-8, -52}, -30, Hand::Fist};
    raise.lean = -8;
    Pose admire = raise;
    admire.near = {{14, -80}, 150, Hand::Pistol};
    admire.head = 10;
    Pose aim = standing();
    aim.lean = 6;
    aim.head = 4;
    aim.face = Face::Shout;
    aim.near = {{34, -72}, 0, Hand::Pistol};
    aim.far = {{-14, -60}, -40, Hand::Fist};
    aim.nearLeg = {{-16, -4}, 0};
    aim.farLeg = {{18, -4}, 0};
    Pose bang = aim;
    bang.face = Face::Soot;
    bang.lean = -24;
    bang.head = -30;
    bang.hatTilt = -45;
    bang.headShift = {-3, -1};
    bang.near = {{30, -84}, 40, Hand::Pistol};
    bang.flash = true;
    Pose stagger = bang;
    stagger.face = Face::Ko;
    stagger.flash = false;
    stagger.lean = -14;
    stagger.head = 20;
    stagger.near = {{20, -52}, -60, Hand::Pistol};
    stagger.far = {{-22, -66}, 150, Hand::Open};
    Pose fall = spun(stagger, -30, {-6, -2});
    fall.face = Face::Ko;
    add("kranzer-bang_", 130, 150, centred(130, 150, -7, 3), {draw, raise, admire, aim, bang, stagger, fall});
  }
  // Suelo: down on his back, a bounce, flat out, and up on one elbow.
  {
    Pose l = lying();
    Pose bounce = spun(l, -84, {8, 30});
    Pose up = lying();
    up.spin = -62;
    up.lift = {10, 22};
    up.face = Face::Hurt;
    add("kranzer-suelo_", 150, 120, centred(150, 120, -7, 16), {l, bounce, l, up}, {{body(0, 0, 100, 60)}});
  }
  // Heil: the baton chop. Wind-up behind the head, a thrust at chest height, the baton whipped up in an arc,
  // held aloft, then a second short jab.
  {
    Pose wind = standing();
    wind.face = Face::Shout;
    wind.lean = -10;
    wind.head = -6;
    wind.far = {{-6, -60}, -20, Hand::Fist};
    wind.near = {{-14, -90}, 140, Hand::Baton};
    wind.nearLeg = {{-14, -4}, 0};
    wind.farLeg = {{16, -4}, 0};
    Pose thrust = wind;
    thrust.lean = 12;
    thrust.hip = {4, -48};
    thrust.near = {{34, -70}, 0, Hand::Baton};
    thrust.smear = {{-14, -104}, {10, -100}, {34, -90}, {52, -74}};
    Pose up = thrust;
    up.lean = 6;
    up.near = {{30, -90}, 40, Hand::Baton};
    up.smear = {{52, -62}, {62, -80}, {58, -100}, {48, -114}};
    Pose high = up;
    high.lean = 2;
    high.near = {{28, -96}, 60, Hand::Baton};
    high.smear = {};
    Pose hold = high;
    hold.face = Face::Smug;
    hold.near = {{12, -104}, 90, Hand::Baton};
    hold.lean = -6;
    Pose jab = thrust;
    jab.near = {{36, -68}, -5, Hand::Baton};
    jab.smear = {{20, -92}, {38, -84}, {56, -70}};
    add("kranzer-heil_", 160, 160, righted(160, 160, 68, 3),
        {wind, thrust, up, high, blend(high, hold, 0.5), hold, jab},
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
    Pose base = standing();
    base.face = Face::Shout;
    base.lean = -10;
    base.near = {{-14, -58}, -40, Hand::Fist};
    base.far = {{16, -66}, -40, Hand::Baton};
    auto kick = [&](bool nearLeg, Pt ankle, double angle, std::vector<Pt> smear) {
      Pose p = base;
      Leg& moving = nearLeg ? p.nearLeg : p.farLeg;
      Leg& planted = nearLeg ? p.farLeg : p.nearLeg;
      moving = {ankle, angle};
      planted = {{-4, -4}, 0};
      p.lean = ankle.y < -20 ? -16 : -6;
      p.smear = std::move(smear);
      return p;
    };
    const Box kb = attack(42, -5, 45, 50);
    add("kranzer-kicks_", 160, 160, righted(160, 160, 68, 3),
        {kick(true, {8, -26}, 10, {}), kick(true, {46, -32}, 25, {{10, -8}, {30, -14}, {44, -24}}),
         kick(true, {48, -38}, 35, {}), kick(true, {30, -14}, 10, {}), kick(true, {16, -4}, 0, {}),
         kick(false, {8, -26}, 10, {}), kick(false, {46, -32}, 25, {{10, -8}, {30, -14}, {44, -24}}),
         kick(false, {48, -38}, 35, {}), kick(false, {30, -14}, 10, {}), kick(false, {16, -4}, 0, {})},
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
    Pose c0 = crouched();
    c0.near = {{2, -40}, 40, Hand::Bottle};
    c0.far = {{-8, -36}, -20, Hand::Fist};
    Pose jab = c0;
    jab.lean = 24;
    jab.near = {{34, -36}, 0, Hand::Bottle};
    jab.smear = {{6, -44}, {20, -40}, {34, -36}};
    Pose hold = jab;
    hold.smear = {};
    Pose squeeze = jab;
    squeeze.near = {{36, -44}, 20, Hand::Bottle};
    squeeze.far = {{30, -40}, 10, Hand::Fist};
    squeeze.farArmFront = true;
    squeeze.face = Face::Smug;
    Pose back = blend(squeeze, crouched(), 0.5);
    add("kranzer-gashit_", 140, 120, centred(140, 120, 22, 3), {c0, jab, hold, squeeze, back},
        {{body(0, 0, 38, 50)},
         {body(0, 0, 38, 50), attack(42, -20, 45, 30)},
         {body(0, 0, 38, 50), attack(42, -20, 45, 30)},
         {body(20, 0, 80, 50)}});
  }
  // Crouch, crouching guard and standing guard.
  {
    Pose c = crouched();
    c.face = Face::Smug;
    Pose c2 = c;
    c2.hip.y += 1;
    c2.head += 4;
    add("kranzer-crouch_", 120, 120, centred(120, 120, 0, 3), {c, c2}, {{body(0, 0, 38, 60)}, {body(0, 0, 38, 60)}});
    Pose g = crouched();
    g.lean = 4;
    g.head = -14;
    g.near = {{14, -62}, 100, Hand::Fist};
    g.far = {{18, -54}, 10, Hand::Baton};
    g.face = Face::Hurt;
    add("kranzer-crouchblock_", 120, 120, centred(120, 120, 0, 3), {g}, {{body(0, 0, 38, 60)}});
    Pose b = standing();
    b.lean = -8;
    b.head = -14;
    b.face = Face::Hurt;
    b.near = {{14, -86}, 100, Hand::Fist};
    b.far = {{20, -76}, 10, Hand::Baton};
    add("kranzer-block_", 120, 150, centred(120, 150, 0, 3), {b}, {{standBody}});
  }
  return out;
}

// Head and shoulders at twice the size, for the dialogues and the training menu.
std::shared_ptr<Canvas> portrait(const Materials& k, bool beaten) {
  auto c = std::make_shared<Canvas>(128, 128, 0, 0, true);
  Figure f(*c);
  // Shoulders: the coat, the sash and a chest of medals he awarded himself.
  Path chest;
  chest.move(8, 128).cubic(6, 104, 20, 86, 50, 84).line(84, 84).cubic(110, 88, 122, 104, 122, 128).close();
  f.part(chest, k("coat"), 6);
  f.part(Path::poly({{28, 88}, {44, 84}, {104, 128}, {80, 128}}), k("sash"), 2);
  f.part(Path::ellipse(30, 92, 16, 6), k("gold"), 2);
  f.part(Path::ellipse(104, 94, 14, 5), k("gold"), 2);
  for (int i = 0; i < 4; ++i) {
    f.part(Path::rect(88 + i * 7, 104, 5, 7), i % 2 ? k("sash") : k("coat"), 0.5);
    f.part(Path::star(90.5 + i * 7, 115, 3.4, 1.6, 5), k("gold"), 0.6);
  }
  f.part(Path::poly({{52, 82}, {80, 82}, {78, 94}, {54, 94}}), k("sash"), 1);
  drawGeneralHead(f, k, beaten ? Face::Soot : Face::Smug, {60, 100}, beaten ? -10 : 0, 2.0, beaten ? -30 : 0);
  if (beaten)
    for (auto [x, y, r] : std::initializer_list<std::array<double, 3>>{{20, 30, 7}, {30, 16, 5}, {100, 24, 6}})
      f.part(
          Path::ellipse(x, y, r, r),
          {k["flashCore"], k["smoke"], stages::mix(k["smoke"], k["ink"], 0.3), stages::mix(k["smoke"], k["ink"], 0.5)},
          1.5);
  f.ink(k["ink"]);
  return c;
}

// The HUD's super face: a shouting close-up on a burst, with the word of his Super.
std::shared_ptr<Canvas> superFace(const Materials& k, const std::string& word) {
  auto c = std::make_shared<Canvas>(176, 80, 0, 0, true);
  Figure f(*c);
  f.part(Path::star(60, 40, 40, 26, 14), {k["rays"], k["rays"], k["raysDark"], k["raysDark"]}, 3);
  drawGeneralHead(f, k, Face::Shout, {54, 76}, -10, 1.5, -10);
  f.ink(k["ink"]);
  lettering(*c, k, word, 128, 44, 19, -8);
  return c;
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
  auto pass = [&](Rgb col, double dx, double dy, double line) {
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
  pass(k["ink"], 2, 2, 4);
  pass(k["ink"], 0, 0, 4);
  pass(k["letterShade"], 1, 1, 0);
  pass(k["letter"], 0, 0, 0);
  cairo_restore(cr);
}

std::vector<Sprite> kranzerFrames(const Materials& k, Boxes& boxes) {
  std::vector<Sprite> out;
  for (const auto& clip : clips()) {
    for (std::size_t i = 0; i < clip.poses.size(); ++i) {
      auto c = std::make_shared<Canvas>(clip.w, clip.h, 0, 0, true);
      Figure f(*c);
      drawGeneral(f, k, clip.poses[i], clip.origin);
      f.ink(k["ink"]);
      const std::string name = numbered(clip.prefix, int(i));
      if (i < clip.boxes.size())
        for (auto b : clip.boxes[i])
          boxes[name].push_back({clip.origin.x + b.x - b.w / 2, clip.origin.y + b.y - b.h, b.w, b.h, b.attack});
      out.push_back({name, c});
    }
  }
  out.push_back({"cara_ok", portrait(k, false)});
  out.push_back({"cara_ko", portrait(k, true)});
  out.push_back({"super_face_00", superFace(k, "¡FUEGO!")});
  out.push_back({"super_face_01", superFace(k, "FIRE!")});
  return out;
}

}  // namespace bake::opponents
