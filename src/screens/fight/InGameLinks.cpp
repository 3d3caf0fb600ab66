/*
 * Passes the fight loop's requests on to the pieces on screen, and tests each piece's pointer
 * before using it, so that a fight without one of them still runs. The add calls build the pieces,
 * hand them to the screen as children and keep plain pointers, which are good only as long as the
 * screen holds the child. Pool pieces are reached by slot numbers that start at 1, so index 0 of
 * each array stays null. Beside the pieces a small record per slot remembers the last spark, and
 * the counter-slap reads that record rather than the picture.
 */
#include "screens/fight/InGameLinks.hpp"

#include <algorithm>
#include <cmath>

#include "objects/story/Dialogues.hpp"
#include "screens/fight/InGame.hpp"

namespace brodek {

// Null both when there are no controls and when they are of another kind, so callers test the
// result before use.
InGameInput* FightLinks::input() const { return dynamic_cast<InGameInput*>(fight_.controls); }

void FightLinks::addHud(InGame& screen, std::string_view enemyName) {
  auto hud = std::make_shared<Hud>(s_, fight_, std::string(enemyName), *this, fight_.controls);
  hud->setPosition(191, 13);
  hud_ = screen.addChild(hud);
  fight_.hud = hud_;
}

void FightLinks::addShadows(InGame& screen) {
  for (int i = 1; i <= 2; ++i) shadows_[static_cast<std::size_t>(i)] = screen.addChild(std::make_shared<Shadow>(s_));
}

void FightLinks::addPools(InGame& screen) {
  for (int i = 1; i <= 3; ++i) {
    auto kapow = std::make_shared<Kapow>(s_);
    // Pool pieces wait hidden; a hit shows one again instead of building a new one.
    kapow->visible = false;
    kapows_[static_cast<std::size_t>(i)] = screen.addChild(kapow);
  }
  for (int i = 1; i <= 3; ++i) {
    auto humo = std::make_shared<Humo>(s_);
    humo->visible = false;
    humos_[static_cast<std::size_t>(i)] = screen.addChild(humo);
  }
  for (int i = 1; i <= 2; ++i) {
    auto drift = std::make_shared<DriftSmoke>(s_);
    drift->visible = false;
    drifts_[static_cast<std::size_t>(i)] = screen.addChild(drift);
  }
  fight_.driftSmoke1 = drifts_[1];
  fight_.driftSmoke2 = drifts_[2];
  // The shadows start at the fighters' feet; from then on they follow only x, and stay on the ground.
  for (int i = 1; i <= 2; ++i) {
    Shadow* s = shadows_[static_cast<std::size_t>(i)];
    Zoderiv* f = i == 1 ? static_cast<Zoderiv*>(fight_.hero) : fight_.enemyChar;
    // Needs addShadows to have run and the fighters to exist. A missing one is skipped here, and
    // followShadows does not make up the height later.
    if (s && f) s->y = f->y;
  }
  followShadows();
}

void FightLinks::addMenu(InGame& screen) {
  auto menu = std::make_shared<GameMenu>(s_, fight_, fight_.controls);
  fight_.gameMenu = screen.addChild(menu);
}

void FightLinks::setHudValues(double heroLife, double heroTotal, double enemyLife, double enemyTotal, double enemySuper,
                              double heroSuper) {
  if (hud_) hud_->setHudValues(heroLife, heroTotal, enemyLife, enemyTotal, enemySuper, heroSuper);
}

void FightLinks::showCombo(double count) {
  if (hud_) hud_->comboHero(static_cast<int>(count));
}
void FightLinks::removeComboHero() {
  if (hud_) hud_->removeComboHero();
}

void FightLinks::setMaestriaText(int masteryId) {
  const MasteryTable* table = s_.config.maestriasList;
  // The id is used directly as the table index, so id 22 reads element 22; a negative id or one
  // past the end leaves the text as it was.
  if (!hud_ || !table || masteryId < 0 || masteryId >= static_cast<int>(table->size())) return;
  hud_->setMaestriaText((*table)[static_cast<std::size_t>(masteryId)].nombre);
}

void FightLinks::perfectHero(bool visible, float alpha) {
  if (!hud_ || !hud_->hudPerfectHero) return;
  hud_->hudPerfectHero->visible = visible;
  hud_->hudPerfectHero->setAlpha(alpha);
}
void FightLinks::perfectEnemy(bool visible, float alpha) {
  if (!hud_ || !hud_->hudPerfectEnemy) return;
  hud_->hudPerfectEnemy->visible = visible;
  hud_->hudPerfectEnemy->setAlpha(alpha);
}
// A missing mark reads as 0, the same as a fully transparent one.
float FightLinks::perfectHeroAlpha() const { return hud_ && hud_->hudPerfectHero ? hud_->hudPerfectHero->alpha() : 0; }
void FightLinks::heroFace(int frame) {
  if (!hud_ || !hud_->heroFace) return;
  hud_->heroFace->setCurrentFrame(frame);
  hud_->heroFace->visible = true;
}
void FightLinks::showHud(bool visible) {
  if (hud_) hud_->visible = visible;
}
bool FightLinks::hudVisible() const { return hud_ && hud_->visible; }
void FightLinks::placeHud(float x, float y) {
  if (hud_) hud_->setPosition(x, y);
}
void FightLinks::hideStageInfo() {
  if (hud_) hud_->textStageInfo.setVisible(false);
}
float FightLinks::koFlashAlpha() const { return hud_ && hud_->whiteground ? hud_->whiteground->alpha() : 0; }

void FightLinks::kapow(int slot, double x, double y, bool strong) {
  // A splash wipes the slot's spark record, so humoIsBlock answers false for this slot until humo
  // fills it again.
  sparks_[static_cast<std::size_t>(slot)] = {};
  if (auto* k = kapows_[static_cast<std::size_t>(slot)]) {
    k->visible = true;
    k->createKapowAt(x, y, strong);
  }
}
void FightLinks::showKapow(int slot) {
  if (auto* k = kapows_[static_cast<std::size_t>(slot)]) k->visible = true;
}

void FightLinks::humo(int slot, int childIndex, double x, double y, bool block, int direction, bool /*withSound*/) {
  // Recorded before the picture is looked up, so the block and its direction are known even if the
  // slot has no picture.
  sparks_[static_cast<std::size_t>(slot)] = {block, direction, s_.clock().now()};
  Humo* h = humos_[static_cast<std::size_t>(slot)];
  if (!h) return;
  // The wanted depth is capped at the last child: with 12 children, a request for 20 becomes 11.
  if (auto* parent = h->parent()) parent->setChildIndex(h, std::min(childIndex, parent->numChildren() - 1));
  h->visible = true;
  h->createHumoAt(x, y, block, direction);
}

// Clearing the record makes humoIsBlock false, so one block cannot feed two counter-slaps. The
// frame alone would not do it, since frame 4 still passes counterSlapReady's limit.
void FightLinks::useUpSpark(int slot) {
  sparks_[static_cast<std::size_t>(slot)] = {};
  Humo* h = humos_[static_cast<std::size_t>(slot)];
  if (!h) return;
  if (h->humoArt && h->humoArt->numFrames() > 4) h->humoArt->setCurrentFrame(4);
  h->visible = false;
}

// The counter-slap's clock is the dust under the spark: it reaches frame 4 after about 0.27 s and holds it 0.3 s.
int FightLinks::humoFrame(int slot) const {
  Humo* h = humos_[static_cast<std::size_t>(slot)];
  if (h && h->humoArt) return h->humoArt->currentFrame();
  // Far past the limit of 4 in counterSlapReady, so a slot without art counts as too late.
  return 99;
}

bool FightLinks::humoIsBlock(int slot, int direction) const {
  const Spark& spark = sparks_[static_cast<std::size_t>(slot)];
  // An emptied record has startedAt -1 and fails here. Direction is 2 for a hero facing right and
  // 1 for left, as counterSlapReady passes it.
  return spark.startedAt >= 0 && spark.block && spark.direction == direction;
}

void FightLinks::driftSmoke(int which, double x, double y, double facing) {
  if (auto* d = drifts_[static_cast<std::size_t>(which)]) d->createDriftSmokeAt(x, y, facing);
}

void FightLinks::moveDriftSmokes() {
  for (int i = 1; i <= 2; ++i) {
    DriftSmoke* d = drifts_[static_cast<std::size_t>(i)];
    Zoderiv* f = i == 1 ? static_cast<Zoderiv*>(fight_.hero) : fight_.enemyChar;
    // A puff slides 5 units per call the way its fighter faces, whatever the frame's length. Once
    // the fighter turns, the scales differ and the puff stays where it is.
    if (d && f && d->visible && d->scaleX == f->scaleX) d->x += 5 * f->scaleX;
  }
}

void FightLinks::followShadows() {
  for (int i = 1; i <= 2; ++i) {
    Shadow* s = shadows_[static_cast<std::size_t>(i)];
    Zoderiv* f = i == 1 ? static_cast<Zoderiv*>(fight_.hero) : fight_.enemyChar;
    if (!s || !f) continue;
    s->x = f->x;
    s->visible = f->visible;
  }
}

// A fighter at y 150 gets a shadow 60 wide. On the ground, at 210, the formula would give a width
// of 0, so that height is left out.
void FightLinks::sizeShadows() {
  for (int i = 1; i <= 2; ++i) {
    Shadow* s = shadows_[static_cast<std::size_t>(i)];
    Zoderiv* f = i == 1 ? static_cast<Zoderiv*>(fight_.hero) : fight_.enemyChar;
    // Sized from this frame's height, after the arcs; a landed fighter keeps the size of its last airborne frame.
    if (s && f && f->y != 210) s->setWidth(210 - f->y);
  }
}

// Without an achievement engine the unlock goes straight into the config, numbered in order of
// winning: the first gets 0 and the count becomes 1. The test before it keeps a repeated grant
// from taking a new number.
void FightLinks::achieveLogro(std::string_view logroId) {
  if (fight_.achievements) {
    fight_.achievements->achieveLogro(logroId);
    return;
  }
  GameConfig& c = s_.config;
  if (c.isUnlocked(logroId)) return;
  c.unlockedLogros[std::string(logroId)] = c.numUnlockedLogros++;
}

void FightLinks::showControls(bool visible) {
  if (visible) {
    if (fight_.controls) fight_.controls->showControls();
  } else if (auto* in = input()) {
    in->hideControls();
  }
}

bool FightLinks::menuVisible() const { return fight_.gameMenu && fight_.gameMenu->visible; }

// With no controls to ask, the request simply resumes the fight.
void FightLinks::toggleMenu() {
  if (fight_.controls) {
    fight_.controls->toggleMenu();
  } else if (fight_.screen) {
    fight_.screen->unPauseAll();
  }
}

void FightLinks::ringPulse() {
  if (auto* in = input()) in->updateRings(s_.clock().now());
}

void FightLinks::hideTutorialForDoubleO() {
  auto* in = input();
  if (!in) return;
  if (s_.config.showTutorial && in->punchTuto) in->punchTuto->visible = false;
  if (in->tutorial) in->tutorial->visible = false;
}

// Without the tutorial panel nothing changes, not even the button hints.
void FightLinks::showTransformHint(bool firstTime) {
  auto* in = input();
  if (!in || !in->tutorial) return;
  in->tutorial->visible = true;
  in->tutorial->setTutorial(firstTime ? "transform1" : "transform2");
  if (in->kickTuto) in->kickTuto->visible = true;
  if (in->punchTuto) in->punchTuto->visible = false;
  if (in->joystickTuto) in->joystickTuto->visible = false;
}

void FightLinks::hideTransformHint() {
  auto* in = input();
  if (!in) return;
  // The casts give the list one element type, since the four pointers have different ones.
  for (engine::DisplayObject* o :
       {static_cast<engine::DisplayObject*>(in->tutorial), static_cast<engine::DisplayObject*>(in->punchTuto),
        static_cast<engine::DisplayObject*>(in->kickTuto), static_cast<engine::DisplayObject*>(in->joystickTuto)}) {
    if (o) o->visible = false;
  }
}

// Only builds the overlay and adds it to the screen. The other dialogue calls read
// fight_.dialogues, which is not set here, so the caller has to store the result.
std::shared_ptr<Dialogues> FightLinks::makeDialogues(InGame& screen) {
  auto talk = std::make_shared<Dialogues>(s_, fight_);
  screen.addChild(talk);
  return talk;
}

bool FightLinks::dialoguesVisible() const { return fight_.dialogues && fight_.dialogues->visible; }

void FightLinks::forceDialogueStart() {
  if (fight_.dialogues) fight_.dialogues->prepareForcedStart();
}

void FightLinks::placeDialogues() {
  // Adding 0.5 before the floor rounds to a whole position: a display at 191 puts the overlay at
  // -1.
  if (fight_.dialogues && hud_) fight_.dialogues->x = std::floor(hud_->x - 192 + 0.5f);
}

}  // namespace brodek
