// The opponents' projectiles: Orvano's dove, Kranzer's gas, Nefira's crowd throwing items, Kedorb's claw. The
// opponent's move only shows the clip; the fight screen launches it, moves it every unpaused frame and parks it.
// The projectile box's y doubles as its state: 1000 spent or idle, 1500 the claw armed, 2000 the claw reset or an
// item rising; anything inside the arena is live.

#include <algorithm>
#include <cmath>

#include "screens/fight/InGame.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

// The clip itself is parked at this y too: buildProjectile starts the dove and the crowd's item
// there, and manageDove tells a carried dove by it. The tests compare floats with ==, so code that
// sets a state must use exactly these values.
constexpr float kParked = 1000;
constexpr float kArmed = 1500;
constexpr float kReset = 2000;

// The scale is the wanted size over 100, so a 5 by 5 box gets a scale of 0.05.
void setBoxSize(engine::Quad& box, double w, double h) {
  box.scaleX = static_cast<float>(w / 100);
  box.scaleY = static_cast<float>(h / 100);
}

}  // namespace

// The clip starts hidden because projectileStep takes visibility as the order to launch. An atlas
// without matching art still yields one empty frame, so the frame calls below have an index 0 to
// work on.
engine::Clip* InGame::addProjectileClip(std::string_view prefix, double fps) {
  auto& atlas = s_.assets.getAtlasByName("getAtlas" + fight_.enemyName);
  auto frames = atlas.textures(prefix);
  if (frames.empty()) frames.push_back(nullptr);
  auto clip = std::make_shared<engine::Clip>(frames, fps);
  clip->setName("fireballMC");
  clip->visible = false;
  clip->touchable = false;
  return addChild(clip);
}

// On a stage with none of these four opponents fireballMC is not set here, and projectileStep
// returns at once on a null one.
void InGame::buildProjectile() {
  engine::Quad& box = *fight_.fireballHitBox;
  auto& atlas = s_.assets.getAtlasByName("getAtlas" + fight_.enemyName);
  if (stageIs("orvano")) {
    auto* dove = addProjectileClip("orvano-paloma", 20);
    dove->y = kParked;
    setBoxSize(box, 5, 5);
    box.x = dove->x + 2.5f;
    fight_.fireballMC = dove;
  } else if (stageIs("kranzer")) {
    auto* gas = addProjectileClip("kranzer-gasball", 20);
    // Frames 0 and 1 are repeated at the end and the last one is then held until there are 16,
    // because the action that ends the gas sits on frame 15.
    gas->addFrame(gas->frameTexture(0));
    gas->addFrame(gas->frameTexture(std::min(1, gas->numFrames() - 1)));
    while (gas->numFrames() < 16) gas->addFrame(gas->frameTexture(gas->numFrames() - 1));
    gas->setPosition(200, -10);
    setBoxSize(box, 0, 120);
    box.x = gas->x - 5;
    // The box changes only on the listed frames and keeps its size and height in between: frame 2
    // still has the 30 wide box of frame 1. Frame 13 shrinks it to no width before the clip ends.
    for (auto [frame, width, boxY] : {std::tuple{0, 10, 30},
                                      {1, 30, 50},
                                      {3, 40, 80},
                                      {5, 50, 130},
                                      {7, 50, 130},
                                      {9, 40, 130},
                                      {11, 30, 130},
                                      {13, 0, 10}}) {
      gas->setFrameAction(frame, [this, width, boxY] {
        setBoxSize(*fight_.fireballHitBox, width, 120);
        fight_.fireballHitBox->y = static_cast<float>(boxY);
      });
    }
    // Leaving the clock matters as much as hiding: projectileStep launches only a clip the clock
    // does not hold, so the next showing starts afresh from frame 0.
    gas->setFrameAction(15, [this] {
      auto* clip = fight_.fireballMC;
      clip->y = 300;
      clip->visible = false;
      s_.clock().remove(*clip);
    });
    fight_.fireballMC = gas;
  } else if (stageIs("nefira")) {
    for (auto [prefix, slot] : {std::pair{"followers_bot", &fight_.crowdBot}, {"followers_top", &fight_.crowdTop}}) {
      auto frames = atlas.textures(prefix);
      if (frames.empty()) frames.push_back(nullptr);
      auto strip = std::make_shared<engine::Clip>(frames, 20);
      strip->setName(prefix);
      strip->setPosition(-108, 100);
      strip->touchable = false;
      *slot = addChild(strip);
    }
    // At this rate the clip practically stands still; manageCrowd picks the frames by hand. It
    // reads up to 4 * 2 + 3 = 11, hence the padding to 12.
    auto* item = addProjectileClip("basura_", 0.0001);
    while (item->numFrames() < 12) item->addFrame(item->frameTexture(item->numFrames() - 1));
    item->y = kParked;
    setBoxSize(box, 8, 2);
    box.x = item->x + 4;
    fight_.fireballMC = item;
  } else if (stageIs("kedorb")) {
    auto* claw = addProjectileClip("brodek_fireball_", 0.001);
    claw->setPosition(2500, 5000);
    setBoxSize(box, 30, 20);
    box.x = claw->x + 15;
    // Starting at the reset value makes the first manageClaw place the claw by the hero.
    box.y = kReset;
    fight_.fireballMC = claw;
  }
}

// Clock membership tells a fresh launch from one under way. The dove and the gas leave the clock
// when they end; manageCrowd and manageClaw leave their clips in it and start later throws
// themselves.
void InGame::projectileStep() {
  auto* clip = fight_.fireballMC;
  if (!clip || !clip->visible || fight_.pause) return;
  if (!s_.clock().contains(*clip)) {
    s_.clock().add(*clip);
    clip->setCurrentFrame(0);
    launchFireball();
  }
  manageFireball();
}

void InGame::launchFireball() {
  auto& clip = *fight_.fireballMC;
  auto& box = *fight_.fireballHitBox;
  ZoderivOpponent& o = enemy();
  if (stageIs("kranzer")) {
    clip.setAlpha(1);
    clip.y = -10;
    box.y = 0;
    // The gas is centred 80 units in front of the opponent: at x 300, facing left, the box lands
    // on 220 whatever the clip's width.
    clip.x = static_cast<float>(o.x - clip.width() / 2 + 80 * o.scaleX);
    box.x = clip.x + clip.width() / 2;
  } else if (stageIs("orvano")) {
    clip.setAlpha(1);
    clip.y = 30;
    s_.audio.playEffect("palomaSound");
    // A dove starts at the screen edge behind the opponent, 0 when he faces right and 384 when he
    // faces left, less the scroll. Its scaleX is the reverse of his, which manageDove turns into
    // flight in his direction.
    clip.x = 384 * (1 - o.scaleX) / 2 - x / 2;
    clip.scaleX = -o.scaleX;
    box.x = clip.x + clip.width() / 2;
    box.y = clip.y + clip.height() / 1.5f;
  } else if (stageIs("nefira")) {
    s_.audio.playAirSound();
    clip.setAlpha(1);
    clip.y = 150;
    clip.x = hero().x;
    box.x = clip.x + clip.width() / 2;
    box.y = clip.y + clip.height() / 1.5f;
  }
}

void InGame::manageFireball() {
  if (fight_.pause) return;
  if (stageIs("orvano")) return manageDove();
  if (stageIs("nefira")) return manageCrowd();
  if (stageIs("kedorb")) return manageClaw();
}

void InGame::manageDove() {
  auto& dove = *fight_.fireballMC;
  auto& box = *fight_.fireballHitBox;
  ZoderivOpponent& o = enemy();
  Character& h = hero();
  // This must come before the flight test, whose easing would pull a parked dove from 1000 back up
  // into view.
  if (dove.y == kParked && dove.visible) {
    // It rides with the pecked hero.
    dove.x = std::abs(h.x - o.x) < 70 ? static_cast<float>(o.x + 70 * o.scaleX) : h.x;
    box.x = dove.x;
    return;
  }
  if (dove.x > -90 - x / 2 && dove.x < 450 - x / 2) {
    dove.x -= 8 * dove.scaleX;
    // A dove that is not fully opaque flies on without its box, which stays where it was.
    if (dove.alpha() == 1) {
      box.x = dove.x + dove.width() / 2 * dove.scaleX;
      box.y = dove.y + dove.height() / 1.5f;
    }
    // Each frame closes a twentieth of the gap to 130: from 30 the first step is 5, the next 4.75.
    dove.y += (130 - dove.y) / 20;
    return;
  }
  dove.visible = false;
  dove.y = kParked;
  box.y = kParked;
  s_.clock().remove(dove);
}

void InGame::placeJustBelow(engine::DisplayObject& item, engine::DisplayObject& strip) {
  int target = childIndex(&strip);
  // Taking the item out from under the strip moves the strip down one place, hence the correction:
  // item 2 and strip 5 give 4, item 7 and strip 5 give 5.
  if (childIndex(&item) < target) target -= 1;
  setChildIndex(&item, std::max(target, 0));
}

// The upward speed v also tells the phase: above -12 an item is in flight, below that the next is
// thrown while s, the throws left, is positive. After the last one s becomes -1, and the crowd
// sinks on every later frame.
void InGame::manageCrowd() {
  auto& item = *fight_.fireballMC;
  auto& box = *fight_.fireballHitBox;
  auto& top = *fight_.crowdTop;
  auto& bot = *fight_.crowdBot;
  ZoderivOpponent& o = enemy();
  double& s = o.superThrowCount;
  double& v = velocidadFireBall;
  if (top.y >= 0 && s > 0) {
    top.y /= 3;
    bot.y = top.y;
  }
  if (s < 0 || (fight_.textKO && fight_.textKO->visible)) {
    top.y += 10;
    bot.y += 14;
    if (s > 0) s = 0;
  }
  if (v > -12) {
    v -= 0.8;
    top.y -= static_cast<float>(v / 10);
    bot.y += static_cast<float>(v / 20);
    item.y -= static_cast<float>(v);
    if (v > 0) {
      // While v is at most 12 this runs through the first three of the item's four frames: 10
      // gives 0, 6 gives 1, 2 gives 2. A higher speed would reach into the frames before its own.
      item.setCurrentFrame(4 * fireBallCurrentAnim + 3 - static_cast<int>(std::ceil(v / 4)));
      box.y = kReset;
    } else if (v < -3) {
      box.x = item.x + item.width() / 2;
      item.setCurrentFrame(4 * fireBallCurrentAnim + 3);
      // A box parked during the fall stays parked until the next throw's rise sets it to 2000.
      if (box.y != kParked) {
        box.y = item.y + item.height() / 1.5f;
        placeJustBelow(item, bot);
      }
    }
  } else if (s > 0) {
    if (std::fmod(s, 2) == 0) s_.audio.playEffect("coroSound");
    s -= 1;
    s_.audio.playAirSound();
    top.y = bot.y = 0;
    placeJustBelow(item, top);
    // A draw of 0.2 gives 0, 0.5 gives 1 and 0.8 gives 2.
    fireBallCurrentAnim = static_cast<int>(std::floor(s_.dice().next() * 2 + 0.5));
    if (fireBallCurrentAnim == 1) s_.audio.playEffect("oroSound");
    v = velocidadInicialFireBall;
    item.y = 145;
    double d = o.x - hero().x;
    // The item's centre starts at the left fighter and spans two thirds of the gap: fighters at
    // 100 and 250 give 100 plus 100 times the draw, whichever side the hero is on.
    item.x = static_cast<float>(hero().x + d / 2 + s_.dice().next() * std::abs(d) / 1.5 - std::abs(d) / 2 -
                                item.width() / 2);
  } else if (v > -24) {
    v -= 0.8;
    item.y -= static_cast<float>(v);
  } else {
    s = -1;
    box.y = kParked;
  }
}

void InGame::manageClaw() {
  auto& claw = *fight_.fireballMC;
  auto& box = *fight_.fireballHitBox;
  ZoderivOpponent& o = enemy();
  // While the Hostia clip is hidden this block and the reset below both run each frame, so the
  // spot follows the hero until the move shows and then stays put.
  if (box.y == kReset) {
    box.y = kArmed;
    claw.y = 80;
    claw.x = static_cast<float>(hero().x - 80 * o.scaleX);
    claw.scaleX = o.scaleX;
    claw.setAlpha(1);
    box.x = static_cast<float>(hero().x - 10 * o.scaleX);
  }
  auto* hostia = o.characterArt(A::Hostia);
  if (hostia && hostia->visible) {
    int f = hostia->currentFrame();
    claw.setCurrentFrame(f);
    // On frames 4 and 9 the box keeps the y it has; on the others it goes back to armed, unless it
    // was parked.
    if (box.y != kParked && f != 4 && f != 9) box.y = kArmed;
  } else {
    box.y = kReset;
    claw.setAlpha(0);
  }
}

// The opponent's pain cry, one of three, while he stands.
void InGame::enemyPainScream() {
  std::string id = fight_.enemyName;
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char ch) { return std::tolower(ch); });
  if (s_.assets.sound(id + "hit1Sound") && !fight_.enemyKO) s_.audio.playEnemySound(id + "hit");
}

}  // namespace brodek
