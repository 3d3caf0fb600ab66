/*
 * Turns animations and hit outcomes into names, and animation names back, by position in two
 * tables, and keeps each fighter's attack and body boxes. The box setters store numbers in fighter
 * space and reshape the coloured quads to match. The stored numbers, not the quads, feed placeBox,
 * whose results touches compares.
 */
#include "objects/characters/Zoderiv.hpp"

#include "core/Services.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

namespace {

// Indexed by the value of ZoderivAnimation, so the order must follow the enum. A name left out
// would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, kAnimationCount> kAnimationNames{
    "Stand",
    "Walk",
    "WalkBack",
    "Crouch",
    "CrouchBlock",
    "Block",
    "Jump",
    "Hit",
    "Launch",
    "Suelo",
    "Super",
    "Slap",
    "JumpSlap",
    "JumpKick",
    "StandToKick",
    "CrouchKick",
    "PreSoryuken",
    "Soryuken",
    "DobleO",
    "JumpDobleO",
    "LanzandoMoney",
    "JumpLanzandoMoney",
    "Follado",
    "Transformacion",
    "Destransformacion",
    "PalomaLaunch",
    "Hostia",
    "HostiaBaja",
    "HostiaAir",
    "Latigazo",
    "Uppercut",
    "Movil",
    "Heil",
    "Kicks",
    "Gas",
    "Patada",
};

constexpr std::array<std::string_view, 9> kOutcomeNames{"Hit",   "LaunchF", "LaunchU",  "LaunchLow", "Follado",
                                                        "Money", "Blocked", "MicroHit", "none"};

}  // namespace

std::string_view animationName(ZoderivAnimation animation) {
  return kAnimationNames[static_cast<std::size_t>(animation)];
}

std::optional<ZoderivAnimation> parseAnimation(std::string_view name) {
  for (std::size_t i = 0; i < kAnimationNames.size(); ++i) {
    if (kAnimationNames[i] == name) return static_cast<ZoderivAnimation>(i);
  }
  return std::nullopt;
}

std::string_view outcomeName(HitOutcome outcome) { return kOutcomeNames[static_cast<std::size_t>(outcome)]; }

// Facing mirrors only the centre, since the box is symmetric about it. A box at x 30, y -40, 20
// wide and 10 high, for a fighter at (100, 210) facing -1, spans 60 to 80 across and 160 to 170
// down.
PlacedBox placeBox(const Box& box, double fx, double fy, double facing) {
  double cx = fx + facing * box.x;
  return {.left = cx - box.w / 2,
          .right = cx + box.w / 2,
          .top = fy + box.y - box.h,
          .bottom = fy + box.y,
          .open = box.w != 0};
}

bool touches(const PlacedBox& a, const PlacedBox& b) {
  if (!a.open || !b.open) return false;
  // The nearer right edge less the farther left edge: negative across a gap, zero when edges meet.
  double width = std::min(a.right, b.right) - std::max(a.left, b.left);
  double height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0;
}

Zoderiv::Zoderiv(Services& services, FightState& fight) : s_(services), fight_(fight) {
  viewRects = services.config.viewRects;
}

Zoderiv::~Zoderiv() = default;

void Zoderiv::buildBoxes() {
  auto body = std::make_shared<engine::Quad>(100, 100, 0x00FF00);
  body->setName("hurtBox1");
  body->setAlpha(viewRects ? 0.3f : 0.f);
  body->touchable = false;
  hurtQuad_ = addChildAt(body, 0);
  auto attack = std::make_shared<engine::Quad>(100, 100, 0xFF0000);
  attack->setName("hitBox");
  attack->setAlpha(viewRects ? 0.5f : 0.f);
  attack->touchable = false;
  hitQuad_ = addChildAt(attack, 1);
  // Boxes set before the quads existed were stored without being drawn, so both are shaped here
  // from the current numbers.
  shapeQuad(hurtQuad_, hurtBox1);
  shapeQuad(hitQuad_, hitBox);
}

void Zoderiv::shapeQuad(engine::Quad* quad, const Box& box) {
  if (!quad) return;
  // The quad is 100 by 100 with its bottom centre at its origin once pivoted; scaling gives the box.
  quad->pivotX = 50;
  quad->pivotY = 100;
  quad->x = static_cast<float>(box.x);
  quad->y = static_cast<float>(box.y);
  quad->scaleX = static_cast<float>(box.w / 100);
  quad->scaleY = static_cast<float>(box.h / 100);
}

void Zoderiv::setHitBox(double bx, double by, double w, double h) {
  // Must run before anteriorWidth is updated. Widths 0, 30, 40, 0 sound once, at 30, and raise
  // hitNumber once, at the final 0.
  if (w != 0 && anteriorWidth == 0 && !silentAttack()) s_.audio.playAirSound();
  hitBox = {bx, by, w, h};
  if (w == 0) hitNumber += 1;
  anteriorWidth = w;
  shapeQuad(hitQuad_, hitBox);
}

void Zoderiv::setHurtBox(double bx, double by, double w, double h) {
  hurtBox1 = {bx, by, w, h};
  shapeQuad(hurtQuad_, hurtBox1);
}

}  // namespace brodek
