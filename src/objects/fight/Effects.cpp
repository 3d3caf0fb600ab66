/*
 * Runs a fight's short-lived effects and its shadows. Each object builds its clips once, when it
 * reaches the stage or on its first use, whichever comes first. A create call then places the
 * effect and restarts its clip on the shared clock, and actions on extra frames appended to the
 * art hide it and take it off that clock, ready for reuse. The shadow differs: its clip stays
 * paused and only its frame is chosen.
 */
#include "objects/fight/Effects.hpp"

#include <cmath>
#include <numbers>

namespace brodek {

namespace {

// A clip of the main atlas, centred on its container's origin by its first picture.
engine::Clip* centredClip(Services& s, engine::Container& owner, std::string_view prefix, double fps) {
  auto& clip = owner.add<engine::Clip>(s.assets.getAtlas().textures(prefix), fps);
  clip.touchable = false;
  if (clip.numFrames() > 0 && clip.frameTexture(0)) {
    // Rounding up keeps the offset whole: a picture 25 wide is placed at -12.
    clip.x = std::ceil(-clip.frameTexture(0)->width() / 2);
    clip.y = std::ceil(-clip.frameTexture(0)->height() / 2);
  }
  return &clip;
}

// Appends a copy of frame `index` (the last one when the art is short) and returns the new frame's index, or -1
// when the clip has no frames at all.
int appendCopy(engine::Clip& clip, int index) {
  if (clip.numFrames() == 0) return -1;
  // With three frames, index 3 is clamped to 2 and the copy becomes frame 3. Actions go on such
  // copies, so the real pictures keep their full time on screen.
  clip.addFrame(clip.frameTexture(std::min(index, clip.numFrames() - 1)));
  return clip.numFrames() - 1;
}

void restart(Services& s, engine::Clip& clip) {
  clip.visible = true;
  clip.setCurrentFrame(0);
  clip.play();
  // The clip may still be running from an earlier use, so it is added only when absent; after a
  // finished run it has been removed and must go back.
  if (!s.clock().contains(clip)) s.clock().add(clip);
}

// What is hidden may be the clip alone or its whole container; a caller that hides the container
// must show it again before the next use.
void hideAndStop(Services& s, engine::Clip& clip, engine::DisplayObject& shown) {
  shown.visible = false;
  s.clock().remove(clip);
}

}  // namespace

Humo::Humo(Services& services) : s_(services) {
  touchable = false;
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

void Humo::build() {
  if (humoArt) return;
  humoArt = centredClip(s_, *this, "humo", 15);
  // The dust ends in two steps: the first copy hides the clip and lasts 0.3 s, the second takes it
  // off the clock. Both indices are -1 when the art is empty, so testing one is enough.
  int hide = appendCopy(*humoArt, 3);
  int stop = appendCopy(*humoArt, 3);
  if (hide >= 0) {
    humoArt->setFrameDuration(hide, 0.3);
    humoArt->setFrameAction(hide, [this] { humoArt->visible = false; });
    humoArt->setFrameAction(stop, [this] { s_.clock().remove(*humoArt); });
  }
  blockArt = centredClip(s_, *this, "blockapow", 15);
  if (int last = appendCopy(*blockArt, 1); last >= 0)
    blockArt->setFrameAction(last, [this] { hideAndStop(s_, *blockArt, *blockArt); });
  // Plain dust may be the first use, so the spark starts hidden.
  blockArt->visible = false;
}

void Humo::createHumoAt(double px, double py, bool block, int invertido) {
  build();
  GameConfig& c = s_.config;
  engine::Dice& dice = s_.dice();
  if (block) {
    restart(s_, *blockArt);
    if (c.sound) s_.audio.playEffect("blockSound" + std::to_string(dice.below(2) + 1));
    // 270 degrees for 1, 90 for 2, held within -pi..pi.
    double degrees = std::fmod(90.0 + 180.0 * invertido, 360.0);
    // For 1, 270 becomes -90; for 2, fmod has already brought 450 down to 90.
    if (degrees > 180) degrees -= 360;
    // This turns the whole container, dust included, which is why plain dust sets the rotation
    // back to 0.
    rotation = static_cast<float>(degrees * std::numbers::pi / 180);
    const engine::Texture* first = blockArt->numFrames() > 0 ? blockArt->frameTexture(0) : nullptr;
    const float w = first ? first->width() : 0, h = first ? first->height() : 0;
    // The scatter is added to a freshly computed centre, not to the last position, so repeated
    // blocks don't drift away.
    blockArt->x = static_cast<float>(dice.next() * 40 - 20 + std::ceil(-w / 2));
    blockArt->y = static_cast<float>(dice.next() * 60 - 30 + std::ceil(-h / 2));
  } else {
    // A spark from a recent block may still be showing in this reused object.
    blockArt->visible = false;
    rotation = 0;
    if (invertido == 1 && c.sound) s_.audio.playEffect("floorSound");
  }
  restart(s_, *humoArt);
  setPosition(static_cast<float>(px), static_cast<float>(py));
}

Kapow::Kapow(Services& services) : s_(services) {
  touchable = false;
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

void Kapow::build() {
  if (kapowArt) return;
  kapowArt = centredClip(s_, *this, "kapow", 20);
  // The prefix also takes in the story's impact picture ("kapow02"), which sorts after the splash's own four.
  while (kapowArt->numFrames() > 4) kapowArt->removeFrameAt(kapowArt->numFrames() - 1);
  if (int last = appendCopy(*kapowArt, 3); last >= 0)
    kapowArt->setFrameAction(last, [this] { hideAndStop(s_, *kapowArt, *this); });
}

void Kapow::createKapowAt(double px, double py, bool strong) {
  build();
  engine::Dice& dice = s_.dice();
  if (s_.config.sound) {
    const int which = strong ? 4 : dice.below(4) + 1;
    s_.audio.playEffect("hitSound" + std::to_string(which), 50);
  }
  visible = true;
  setPosition(static_cast<float>(px), static_cast<float>(py));
  // Quarter turns 0..3 by round(random x 3); each mirroring with chance 1/2.
  const int quarters = static_cast<int>(std::floor(dice.next() * 3 + 0.5));
  // Rounding makes the end values half as likely as the middle ones: a draw of 0.1 gives 0, while
  // 0.2 to 0.4 give 1.
  rotation = static_cast<float>(quarters * std::numbers::pi / 2);
  if (rotation > std::numbers::pi) rotation -= static_cast<float>(2 * std::numbers::pi);
  // Maps a draw to -1 or 1: 0.3 gives -1, 0.7 gives 1.
  scaleX = static_cast<float>(std::floor(dice.next() + 0.5) * 2 - 1);
  scaleY = static_cast<float>(std::floor(dice.next() + 0.5) * 2 - 1);
  restart(s_, *kapowArt);
}

DriftSmoke::DriftSmoke(Services& services) : s_(services) {
  touchable = false;
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

void DriftSmoke::build() {
  if (driftSmokeArt) return;
  driftSmokeArt = centredClip(s_, *this, "driftSmoke", 15);
  if (int last = appendCopy(*driftSmokeArt, 3); last >= 0)
    driftSmokeArt->setFrameAction(last, [this] { hideAndStop(s_, *driftSmokeArt, *this); });
}

void DriftSmoke::createDriftSmokeAt(double px, double /*py*/, double xScale, bool /*showWhenMiddleAir*/) {
  build();
  visible = true;
  // The height is a literal, tied to the ground line of 210 in FightState; the two have to move
  // together.
  setPosition(static_cast<float>(px), 195);
  scaleX = static_cast<float>(xScale);
  restart(s_, *driftSmokeArt);
}

Shadow::Shadow(Services& services) : s_(services) {
  touchable = false;
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

void Shadow::build() {
  if (sombraArt) return;
  sombraArt = centredClip(s_, *this, "sombra", 20);
  // Never put on the clock here, so the frame changes only through setWidth.
  sombraArt->pause();
}

void Shadow::setWidth(double height) {
  build();
  const double n = std::floor(height / 18);
  // A height of 40 picks frame 2. Below 0, from 90 up, or past the end of shorter art, the last
  // frame stays.
  if (n >= 0 && n <= 4 && n < sombraArt->numFrames()) sombraArt->setCurrentFrame(static_cast<int>(n));
}

}  // namespace brodek
