/*
 * Runs the one projectile of a fight, chosen by the opponent's id in build, which has to run
 * before step has anything to do. step watches the clip's visible flag: a hidden clip clears
 * launched_, a visible one is launched once and then handed to its kind's manage method on every
 * unpaused frame. The gas is the exception, driven by actions on its own frames. The clip and the
 * fight's box are moved separately, and the y of the box is compared exactly with kParked, kArmed
 * and kReset, so those states must be set from the constants.
 */
#include "objects/characters/OpponentProjectile.hpp"

#include <cctype>
#include <cmath>
#include <string>

#include "core/Services.hpp"
#include "objects/fight/FightState.hpp"

namespace brodek {

using A = ZoderivAnimation;

namespace {

// Pads with empty pictures up to the given count, so frame numbers used later exist even if the
// atlas has fewer. The gas needs its 14, for example, because actions are set on frames up to 13
// before the two added ones.
std::vector<const engine::Texture*> picturesOf(const engine::TextureAtlas& atlas, std::string_view prefix,
                                               std::size_t least) {
  auto pictures = atlas.textures(prefix);
  while (pictures.size() < least) pictures.push_back(nullptr);
  return pictures;
}

}  // namespace

OpponentProjectile::OpponentProjectile(Services& services, FightState& fight) : s_(services), fight_(fight) {}

// Needs the fight's box to exist. build returns before making a clip when there is none, and step
// does nothing without a clip.
engine::Quad& OpponentProjectile::box() { return *fight_.fireballHitBox; }

// Measures frame 0 whatever frame is showing, so offsets do not jump as the pictures change. The
// result is 0 without a clip or a picture, and the clip's scale is not counted.
double OpponentProjectile::clipWidth() const {
  const engine::Texture* t = clip_ && clip_->numFrames() ? clip_->frameTexture(0) : nullptr;
  return t ? t->width() : 0;
}
double OpponentProjectile::clipHeight() const {
  const engine::Texture* t = clip_ && clip_->numFrames() ? clip_->frameTexture(0) : nullptr;
  return t ? t->height() : 0;
}

void OpponentProjectile::sizeBox(double w, double h) {
  // The box is 100 by 100 with its bottom centre on its origin; scaling gives its size.
  box().scaleX = static_cast<float>(w / 100);
  box().scaleY = static_cast<float>(h / 100);
}

// The fight's pointers are cleared first, so a stage without a projectile does not keep those of
// an earlier one. fireballOneHit starts true here and only the gas turns it off.
void OpponentProjectile::build(engine::Container& arena, Opponent& opponent) {
  opponent_ = &opponent;
  arena_ = &arena;
  fight_.fireballMC = nullptr;
  fight_.crowdBot = fight_.crowdTop = nullptr;
  fight_.fireballOneHit = true;
  const std::string& id = opponent.id();
  kind_ = id == "Orvano"    ? Kind::Dove
          : id == "Kranzer" ? Kind::Gas
          : id == "Nefira"  ? Kind::Items
          : id == "Kedorb"  ? Kind::Claw
                            : Kind::None;
  if (!fight_.fireballHitBox) return;
  box().y = kParked;
  if (kind_ == Kind::None) return;
  const engine::TextureAtlas& atlas = s_.assets.getAtlasByName("getAtlas" + id);
  switch (kind_) {
    case Kind::Dove:
      clip_ = std::make_shared<engine::Clip>(picturesOf(atlas, "orvano-paloma", 1), 20);
      clip_->y = kParked;
      sizeBox(5, 5);
      box().x = static_cast<float>(clip_->x + 2.5);
      break;
    case Kind::Gas: {
      clip_ = std::make_shared<engine::Clip>(picturesOf(atlas, "kranzer-gasball", 14), 20);
      // The 14 pictures are frames 0 to 13; repeating the first two makes frames 14 and 15, and
      // the clean-up below sits on 15.
      clip_->addFrame(clip_->frameTexture(0));
      clip_->addFrame(clip_->frameTexture(1));
      // The cloud grows, hangs and thins out; its box follows it (always 120 high).
      const std::pair<int, std::pair<double, double>> shape[] = {{0, {10, 30}},   {1, {30, 50}},  {3, {40, 80}},
                                                                 {5, {50, 130}},  {7, {50, 130}}, {9, {40, 130}},
                                                                 {11, {30, 130}}, {13, {0, 10}}};
      // Each entry is a frame, then the box's width and y. At frame 5 the box is 50 wide with its
      // bottom at 130, so being 120 high it reaches up to 10. Frame 13 brings the width to 0,
      // which ends the harm before the clip is gone.
      for (auto [frame, size] : shape) {
        auto [w, y] = size;
        clip_->setFrameAction(frame, [this, w, y] {
          box().scaleX = static_cast<float>(w / 100);
          box().y = static_cast<float>(y);
        });
      }
      // Hiding the clip is what lets the next step clear launched_, so the cloud can be launched
      // again.
      clip_->setFrameAction(15, [this] {
        clip_->y = 300;
        clip_->visible = false;
        s_.clock().remove(*clip_);
      });
      clip_->x = 200;
      clip_->y = -10;
      sizeBox(0, 120);
      box().x = static_cast<float>(clip_->x - 5);
      fight_.fireballOneHit = false;
      break;
    }
    case Kind::Items: {
      auto bot = std::make_shared<engine::Clip>(picturesOf(atlas, "followers_bot", 1), 20);
      auto top = std::make_shared<engine::Clip>(picturesOf(atlas, "followers_top", 1), 20);
      for (auto& strip : {bot, top}) {
        strip->x = -108;
        strip->y = 100;
        strip->touchable = false;
      }
      crowdBot_ = bot, crowdTop_ = top;
      fight_.crowdBot = arena.addChild(bot);
      fight_.crowdTop = arena.addChild(top);
      // At this rate a frame lasts 10000 seconds, so in effect the clip never advances by itself
      // and the picture set by manageItems stays. The 12 pictures are three items of four pictures
      // each.
      clip_ = std::make_shared<engine::Clip>(picturesOf(atlas, "basura_", 12), 0.0001);
      clip_->y = kParked;
      sizeBox(8, 2);
      box().x = static_cast<float>(clip_->x + 4);
      velocidadFireBall = velocidadInicialFireBall;
      fireBallCurrentAnim = 2;
      break;
    }
    case Kind::Claw:
      clip_ = std::make_shared<engine::Clip>(picturesOf(atlas, "brodek_fireball_", 16), 0.001);
      clip_->x = 2500;
      clip_->y = 5000;
      sizeBox(30, 20);
      box().x = static_cast<float>(clip_->x + 15);
      box().y = kReset;
      break;
    case Kind::None:
      break;
  }
  clip_->setName("fireballMC");
  clip_->visible = false;
  clip_->touchable = false;
  fight_.fireballMC = arena.addChild(clip_);
}

// Hidden is checked before pause, so launched_ is cleared even if the clip goes away while the
// fight is paused.
void OpponentProjectile::step(const Zoderiv& hero, double viewX) {
  if (!clip_) return;
  if (!clip_->visible) {
    launched_ = false;
    return;
  }
  if (fight_.pause) return;
  if (!launched_) {
    launched_ = true;
    clip_->setCurrentFrame(0);
    clip_->play();
    if (!s_.clock().contains(*clip_)) s_.clock().add(*clip_);
    launchFireball(hero, viewX);
  }
  manageFireball(hero, viewX);
}

void OpponentProjectile::launchFireball(const Zoderiv& hero, double viewX) {
  const Opponent& o = *opponent_;
  double w = clipWidth(), h = clipHeight();
  switch (kind_) {
    case Kind::Gas:
      clip_->setAlpha(1);
      clip_->y = -10;
      box().y = 0;
      // Centres the cloud 80 ahead of him. With o.x 200, scaleX -1 and a width of 100, the clip
      // goes to 200 - 50 - 80 = 70 and the box to 70 + 50 = 120.
      clip_->x = static_cast<float>(o.x - w / 2 + 80 * o.scaleX);
      box().x = static_cast<float>(clip_->x + w / 2);
      break;
    case Kind::Dove:
      clip_->setAlpha(1);
      clip_->y = 30;
      s_.audio.playEffect("palomaSound");
      // It comes in at the edge of the view behind him.
      clip_->x = static_cast<float>(384 * (1 - o.scaleX) / 2 - viewX / 2);
      clip_->scaleX = -o.scaleX;
      box().x = static_cast<float>(clip_->x + w / 2);
      box().y = static_cast<float>(clip_->y + h / 1.5);
      break;
    case Kind::Items:
      s_.audio.playAirSound();
      clip_->setAlpha(1);
      clip_->y = 150;
      clip_->x = hero.x;
      box().x = static_cast<float>(clip_->x + w / 2);
      box().y = static_cast<float>(clip_->y + h / 1.5);
      break;
    case Kind::Claw:
    case Kind::None:
      break;
  }
}

void OpponentProjectile::manageFireball(const Zoderiv& hero, double viewX) {
  switch (kind_) {
    case Kind::Dove:
      return manageDove(hero, viewX);
    case Kind::Items:
      return manageItems(hero);
    case Kind::Claw:
      return manageClaw(hero);
    case Kind::Gas:  // its own frames do the work
    case Kind::None:
      return;
  }
}

void OpponentProjectile::manageDove(const Zoderiv& hero, double viewX) {
  const Opponent& o = *opponent_;
  double w = clipWidth(), h = clipHeight();
  // Only a clip that is visible and parked at once gets here, because the exit below hides the
  // dove as it parks it. Within 70 of the opponent the dove is put 70 in front of him instead of
  // on the hero.
  if (clip_->y == kParked) {
    // It caught the hero and rides with him while he is pecked.
    clip_->x = std::abs(o.x - hero.x) < 70 ? static_cast<float>(o.x + 70 * o.scaleX) : hero.x;
    box().x = clip_->x;
    return;
  }
  double x = clip_->x;
  // The view is 384 wide, so the dove flies on for 90 past its left edge and 66 past its right
  // before it is retired.
  if (x > -90 - viewX / 2 && x < 450 - viewX / 2) {
    clip_->x -= 8 * clip_->scaleX;
    if (clip_->alpha() == 1) {  // a live dove; one shown again after the pecking carries no box
      box().x = static_cast<float>(clip_->x + w / 2 * clip_->scaleX);
      box().y = static_cast<float>(clip_->y + h / 1.5);
    }
    // Closes a twentieth of the remaining height each step: from 30 it goes to 35, then 39.75,
    // levelling out towards 130.
    clip_->y += (130 - clip_->y) / 20;
    return;
  }
  clip_->visible = false;
  clip_->y = kParked;
  box().y = kParked;
  s_.clock().remove(*clip_);
}

void OpponentProjectile::placeJustBelow(engine::DisplayObject& strip) {
  if (!arena_) return;
  int item = arena_->childIndex(clip_.get());
  int at = arena_->childIndex(&strip);
  if (item < 0 || at < 0) return;
  // Taking the item out shifts everything above it down by one. With the strip at 5, an item at 2
  // must go to 4 and an item at 7 to 5; either way the strip ends up directly above it.
  arena_->setChildIndex(clip_.get(), item < at ? at - 1 : at);
}

// The speed v tells the phase: above -12 an item is in flight, at -12 or below the next one is
// thrown while S lasts, and with none left the last item falls on until -24. S then becomes -1,
// which sends the crowd down. S is the opponent's own counter, so changes here are seen there.
void OpponentProjectile::manageItems(const Zoderiv& hero) {
  Opponent& o = *opponent_;
  double& S = o.superThrowCount;
  double& v = velocidadFireBall;
  int& a = fireBallCurrentAnim;
  engine::Clip& top = *crowdTop_;
  engine::Clip& bot = *crowdBot_;
  double w = clipWidth(), h = clipHeight();
  // The crowd rises while it has items to throw and sinks once they are thrown or the round is over.
  if (top.y >= 0 && S > 0) {
    top.y = top.y / 3;
    bot.y = top.y;
  }
  bool knockOut = fight_.textKO && fight_.textKO->visible;
  // A knockout also drops the throws still owed, so no new item starts; the one in the air
  // finishes its fall.
  if (S < 0 || knockOut) {
    top.y += 10;
    bot.y += 14;
    if (S > 0) S = 0;
  }
  if (v > -12) {
    // An item in flight: harmless while it rises, live once it falls fast enough.
    v -= 0.8;
    top.y -= static_cast<float>(v / 10);
    bot.y += static_cast<float>(v / 20);
    clip_->y -= static_cast<float>(v);
    if (v > 0) {
      // Picks the item's own four pictures by speed: v = 11.2 gives 4a, 7.2 gives 4a + 1 and 3.2
      // gives 4a + 2, leaving 4a + 3 for the fall. A starting speed above 12.8 would reach back
      // into the pictures of the item before.
      clip_->setCurrentFrame(4 * a + 3 - static_cast<int>(std::ceil(v / 4)));
      box().y = kReset;
    } else if (v < -3) {
      box().x = static_cast<float>(clip_->x + w / 2);
      clip_->setCurrentFrame(4 * a + 3);
      // A box parked during the fall stays parked, so that item does no more harm. The next rise
      // sets kReset, which makes the following item able to hurt again.
      if (box().y != kParked) {
        box().y = static_cast<float>(clip_->y + h / 1.5);
        placeJustBelow(bot);
      }
    }
  } else if (S > 0) {
    // The next throw, from a random point of the first two thirds of the gap between the fighters.
    if (static_cast<int>(S) % 2 == 0) s_.audio.playEffect("coroSound");
    S -= 1;
    s_.audio.playAirSound();
    top.y = 0;
    bot.y = 0;
    placeJustBelow(top);
    engine::Dice& dice = s_.dice();
    // With next() between 0 and 1, rounding its double gives 0 and 2 a quarter of the time each
    // and 1 half of the time.
    a = static_cast<int>(Opponent::roundHalf(dice.next() * 2));
    if (a == 1) s_.audio.playEffect("oroSound");
    v = velocidadInicialFireBall;
    clip_->y = 145;
    double d = o.x - hero.x;
    // The range starts at whichever fighter stands further left. With the two at 100 and 220 it
    // runs from 100 to 180, whichever of them is the hero; half the item's width is then taken off
    // to centre it.
    clip_->x = static_cast<float>(hero.x + d / 2 + dice.next() * std::abs(d) / 1.5 - std::abs(d) / 2 - w / 2);
  } else if (v > -24) {
    v -= 0.8;
    clip_->y -= static_cast<float>(v);
  } else {
    S = -1;
    box().y = kParked;
  }
}

// Until his Hostia clip shows, each step arms the claw at the hero's place and resets it again
// below, so the aim follows the hero. Once the clip is visible the reset stops and the claw stays
// where it was last aimed.
void OpponentProjectile::manageClaw(const Zoderiv& hero) {
  const Opponent& k = *opponent_;
  if (box().y == kReset) {
    // Armed over the hero where he stands now.
    box().y = kArmed;
    clip_->y = 80;
    clip_->x = static_cast<float>(hero.x - 80 * k.scaleX);
    clip_->scaleX = k.scaleX;
    clip_->setAlpha(1);
    box().x = static_cast<float>(hero.x - 10 * k.scaleX);
  }
  engine::Clip* hostia = k.characterArt(A::Hostia);
  if (hostia && hostia->visible) {
    int frame = hostia->currentFrame();
    clip_->setCurrentFrame(frame);
    // Frames 4 and 9 keep whatever height the box has been given, and a parked box stays parked
    // until the move is over and resets it.
    if (box().y != kParked && frame != 4 && frame != 9) box().y = kArmed;
  } else {
    box().y = kReset;
    clip_->setAlpha(0);
  }
}

// Stays silent for a knocked-out opponent and for one whose first hit sound is not loaded.
void enemyPainScream(Services& services, const FightState& fight) {
  std::string id = fight.enemyName;
  // tolower is undefined for negative values, hence the cast to unsigned char first.
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (fight.enemyKO || !services.assets.sound(id + "hit1Sound")) return;
  services.audio.playEnemySound(id + "hit");
}

}  // namespace brodek
