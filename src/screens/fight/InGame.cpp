/*
 * Builds one round of a fight when its screen reaches the stage, opens that round, and clears up
 * once the screen is removed. Arrival on the stage leads to drawGame, which creates the arena,
 * both fighters, the HUD and the count-in in a fixed order and ends in startInGame. That chooses
 * between a talk, the count-in and a scripted scene; a talk hands over to startFight later. The
 * count-in's frame actions free the fighters, so until then the hero is stunned and the AI is off.
 * Most objects are shared through the FightState, which keeps plain pointers to them and must be
 * cleared when its screen goes.
 */
#include "screens/fight/InGame.hpp"

#include <cmath>

#include "core/ScreenChange.hpp"
#include "engine/Stage.hpp"

namespace brodek {

// Matching is exact, and a key without a line of its own, "br0dek_intro" among them, gets the last
// track. The names can't be derived from the keys: "orvano" plays "Orvanael".
std::string_view stageTrack(std::string_view stageKey) {
  if (stageKey == "tarvil") return "Tarvil";
  if (stageKey == "kranzer") return "Kranzer";
  if (stageKey == "nefira") return "Nefira";
  if (stageKey == "orvano") return "Orvanael";
  if (stageKey == "danKorvel") return "DanKorvel";
  if (stageKey == "kedorb") return "Kedorb";
  return "Br0d3k";
}

namespace {

// A key that stageIndex doesn't know falls back to index 0, so the first opponent of the list
// stands in for it.
std::string_view enemyIdOf(std::string_view stageKey) {
  auto index = stageIndex(stageKey).value_or(0);
  return GameConfig::enemyIdList[static_cast<std::size_t>(index)];
}

}  // namespace

// The parameter is moved into stageKey_, so the body must read the member: "tarvil" gives the
// enemy key "tarvilChar". Nothing is built here, because the listeners and the layers wait for the
// screen to be on a stage.
InGame::InGame(Services& services, FightState& fight, std::string stageKey)
    : pause(fight.pause), s_(services), fight_(fight), stageKey_(std::move(stageKey)), links_(services, fight) {
  setName("InGameScreen");
  fight_.enemy = stageKey_ + "Char";
  addEventListener(
      engine::events::AddedToStage,
      [this](engine::Event&) {
        // Being added a second time must not build a second arena or register the listeners twice.
        if (built_) return;
        built_ = true;
        addEventListener(
            engine::events::EnterFrame,
            [this](engine::Event& e) {
              if (!removed_) onEnterFrame(e.passedTime);
            },
            life());
        if (auto* st = stage()) {
          st->addEventListener(
              engine::events::KeyDown,
              [this](engine::Event& e) {
                if (!removed_) handleInputStart(e.keyCode);
              },
              life());
          st->addEventListener(
              engine::events::KeyUp,
              [this](engine::Event& e) {
                if (!removed_) handleInputStop(e.keyCode);
              },
              life());
        }
        drawGame();
      },
      life());
  addEventListener(
      engine::events::RemovedFromStage, [this](engine::Event&) { onRemoved(); }, life());
}

// Another screen may have claimed the fight state in its own drawGame by now; clearing without
// this test would wipe the pointers to that screen's objects.
InGame::~InGame() {
  if (fight_.screen == this) fight_.clearObjects();
}

// The flag goes up first, so the frame and key handlers do nothing from here on, even if one is
// still called.
void InGame::onRemoved() {
  removed_ = true;
  // Every clip and delayed call of the fight ends with it, the pending freeze end and screen change included.
  s_.clock().purge();
  if (fight_.screen == this) fight_.clearObjects();
}

FightStatus InGame::status() const {
  FightStatus f;
  // The clone's arrival shows and hides the HUD and the controls itself, across the rebuild that its talk causes and
  // through the fade at its end, with no talk of the screen's own for most of it.
  f.scripted = stageIs("br0dek_intro");
  // A talk counts as opened as soon as its object exists, even while it is hidden; the next field
  // asks only whether it shows.
  f.dialogueOpened = fight_.dialogues != nullptr || links_.dialoguesVisible();
  f.dialogueVisible = links_.dialoguesVisible();
  f.enemyKO = fight_.enemyKO;
  f.countInVisible = countInVisible();
  f.countInFrame = countInFrame();
  f.koBannerVisible = fight_.textKO && fight_.textKO->visible;
  return f;
}

void InGame::describe(nlohmann::json& out) const {
  auto fighter = [](const Zoderiv* f) {
    // A fighter that isn't built, or was cleared already, is written as a JSON null, so this can
    // be called at any point of the screen's life.
    if (!f) return nlohmann::json();
    return nlohmann::json{{"x", f->x},           {"y", f->y},
                          {"scaleX", f->scaleX}, {"currentAnimation", std::string(animationName(f->currentAnimation))},
                          {"vida", f->vida},     {"superPoints", f->superPoints},
                          {"stun", f->stun},     {"stateJumping", static_cast<int>(f->stateJumping)}};
  };
  out = {{"stage", stageKey_},
         {"pause", fight_.pause},
         {"AI", fight_.AI},
         {"heroKO", fight_.heroKO},
         {"enemyKO", fight_.enemyKO},
         {"comboHero", fight_.comboHero},
         {"goScene", fight_.goScene ? nlohmann::json(std::string(sceneName(*fight_.goScene))) : nlohmann::json()},
         {"hero", fighter(fight_.hero)},
         {"enemy", fighter(fight_.enemyChar)}};
}

// The order matters throughout: buildStage sets the enemy name and creates the opponent that later
// steps read, and the layers are sorted only once they all exist.
void InGame::drawGame() {
  GameConfig& c = s_.config;
  fight_.screen = this;
  fight_.resetForBuild();
  if (!stageIs("br0dek_intro")) {
    // Leaving the clone's arrival early must not carry its scene into another stage's fight.
    fight_.goScene.reset();
    fight_.hudYExtra = 0;
    fight_.bordesPantalla = true;
  }
  // With this mastery the hero drifts through the air at 175 * 1.4 = 245 units a second instead of
  // 175.
  if (mastery(28)) fight_.speedMovX = xSpeed * 1.4;
  setScale(2);

  auto box = std::make_shared<engine::Quad>(100, 100, 0xFF0000);
  box->setName("fireballHitBox");
  // The pivot is the middle of the bottom edge, so the box is placed by its foot. It waits at y =
  // 1000, far below the fighters' floor at 210, and is drawn only when viewRects is on.
  box->pivotX = 50;
  box->pivotY = 100;
  box->scaleY = 1.2f;
  box->setAlpha(c.viewRects ? 0.7f : 0.f);
  box->touchable = false;
  box->setPosition(0, 1000);
  fight_.fireballHitBox = addChild(box);
  links_.addShadows(*this);
  s_.audio.setMusicVolumeTo(SoundPlayer::musicVolume);

  buildStage();

  c.enemyName = fight_.enemyName;
  s_.audio.setMusicVolumeTo(SoundPlayer::musicVolume);
  if (inMode(GameMode::Training)) {
    auto picture = std::make_shared<engine::Image>(&s_.assets.getTexture("StageTraining"));
    picture->setPosition(-108, -18);
    lvlstageTraining = addChildAt(picture, 0);
  }
  std::shared_ptr<engine::Image> lower;
  if (inMode(GameMode::Mastery)) {
    int n = c.stageMaestriaNum;
    std::string_view upperName = n <= 7 ? "StageDesafio" : n <= 14 ? "StageDesafioB" : "StageInfernoA";
    std::string_view lowerName = n <= 7 ? "StageDesafioB" : n <= 14 ? "StageDesafioC" : "StageInfernoB";
    // The upper picture fades out over the lower one as the stages advance: stage 1 gives 1, stage
    // 4 about 0.43 and stage 7 gives 0, which leaves StageDesafioB alone. Stage 8 goes on with
    // that same picture as the upper one at about 0.86, so the change of pair doesn't jump.
    double alpha = n <= 7 ? (n == 1 ? 1 : 1 - n / 7.0) : n <= 14 ? 1 - (n - 7) / 7.0 : 1;
    auto upper = std::make_shared<engine::Image>(&s_.assets.getTexture(upperName));
    upper->setPosition(-108, -18);
    upper->setAlpha(static_cast<float>(alpha));
    lvlstageTraining = addChildAt(upper, 0);
    lower = std::make_shared<engine::Image>(&s_.assets.getTexture(lowerName));
  }

  links_.addHud(*this, fight_.enemyName);
  auto hero = std::make_shared<Character>(s_, fight_);
  hero->setPosition(100, 210);
  hero->visible = false;
  fight_.hero = addChild(hero);
  // In this mode the hero starts with the health kept in the config, not with a full bar.
  if (inMode(GameMode::Mastery)) fight_.hero->vida = c.vidaRestante;

  ZoderivOpponent& o = enemy();
  o.scaleX = -1;
  o.setPosition(284, 210);
  o.visible = false;

  // The stage's layers go to the bottom: the stage picture, its second layer, the training or mastery backdrop.
  if (lower) {
    // Each layer put at index 0 slides under those placed before it, so this one ends beneath the
    // upper mastery picture and the stage picture, moved last, beneath them all.
    lower->setPosition(-108, -18);
    lvlstageExtra = addChildAt(lower, 0);
  }
  if (lvlstage) {
    lvlstage->setPosition(-108, -18);
    if (lvlstageExtra && !lower) {
      lvlstageExtra->setPosition(-108, -18);
      setChildIndex(lvlstageExtra, 0);
    }
    setChildIndex(lvlstage, 0);
  }
  fight_.pantallaX = x;
  fight_.pantallaY = y - alturaFase;
  links_.addPools(*this);

  // Both fighters are held here and let go by the action on frame 3 of the count-in.
  fight_.AI = false;
  fight_.hero->stun = true;
  buildCountIn();

  auto black = std::make_shared<engine::Quad>(1000, 1000, 0x000000);
  black->setName("blackScreen");
  black->setPosition(-200, -200);
  black->touchable = false;
  blackScreen = addChild(black);
  links_.addMenu(*this);

  setChildIndex(&o, childIndex(fight_.hero));
  // This needs the fighters, the HUD and the count-in to exist. It also has to follow the setting
  // of pantallaY, which startDialogue replaces with -20.
  startInGame();
  if (stageIs("nefira")) {
    // The index counts the children below the crowd, so adding or removing a layer earlier in the
    // build changes what the crowd is drawn in front of.
    if (fight_.crowdBot) setChildIndex(fight_.crowdBot, 12);
    if (fight_.crowdTop) setChildIndex(fight_.crowdTop, 12);
  }
}

void InGame::buildStage() {
  std::string_view id = enemyIdOf(stageKey_);
  fight_.enemyName = std::string(id);
  // The scripted arrival uses the same opponent as the regular stage, so its key from the
  // constructor is brought back to the regular one.
  if (fight_.enemy == "br0dek_introChar") fight_.enemy = "br0dekChar";
  s_.audio.setMusic(stageTrack(stageKey_));
  enemyHolder_ = makeOpponent(id, s_, fight_);
  fight_.enemyChar = addChild(enemyHolder_);
  std::string picture = "Stage" + std::string(id);
  if (stageIs("kedorb")) picture = "StageKedorb0";
  auto stagePicture = std::make_shared<engine::Image>(&s_.assets.getTexture(picture));
  lvlstage = addChild(stagePicture);
  // Mastery leaves the second layer out, since drawGame uses lvlstageExtra for the lower mastery
  // backdrop.
  if (stageIs("kedorb") && !inMode(GameMode::Mastery)) {
    auto second = std::make_shared<engine::Image>(&s_.assets.getTexture("StageKedorb1"));
    lvlstageExtra = addChild(second);
  }
  projectile_ = std::make_unique<OpponentProjectile>(s_, fight_);
  // Only an Opponent can have a projectile built for it. For any other kind the pointers are set
  // to null, which the crowd tests at the end of drawGame rely on.
  if (auto* opponent = dynamic_cast<Opponent*>(enemyHolder_.get())) {
    projectile_->build(*this, *opponent);
  } else {
    fight_.fireballMC = nullptr;
    fight_.crowdBot = fight_.crowdTop = nullptr;
    fight_.fireballOneHit = true;
  }
}

// The clip has ten frames: four from the atlas and six repeats of the last. The list is first
// padded or cut to exactly four, so that frames[3] and the frame numbers below hold even when
// pictures are absent.
void InGame::buildCountIn() {
  auto frames = s_.assets.getAtlas().textures("text-count");
  while (frames.size() < 4) frames.push_back(nullptr);
  frames.resize(4);
  auto clip = std::make_shared<engine::Clip>(frames, 20);
  // Three frames of 0.9 s make 2.7 s of counting before frame 3, where the fight begins.
  for (int f = 0; f < 3; ++f) clip->setFrameDuration(f, 0.9);
  clip->setFrameDuration(3, 0.3);
  for (int i = 0; i < 6; ++i) clip->addFrame(frames[3]);
  clip->setFrameAction(3, [this] {
    fight_.hero->stun = false;
    s_.audio.playEffect("fightSound");
    roundStarted_ = true;
    // Under a pause the resume frees the opponent.
    fight_.AI = !fight_.pause && !fight_.enemyKO && !fight_.heroKO;
    // startInGame gave this skin 10000 points for the time of the count-in; the round itself
    // starts at 100.
    if (s_.config.currentSkinId() == "SkinTransform") fight_.hero->superPoints = 100;
    fight_.tiempoInicioRound = now();
  });
  // The last word blinks: hidden on 4, shown on 5, hidden on 6, shown on 7, and gone on 8, where
  // the clip leaves the clock and so stops advancing.
  for (int f : {4, 6}) clip->setFrameAction(f, [this] { fight_.textNumberCount->visible = false; });
  for (int f : {5, 7}) clip->setFrameAction(f, [this] { fight_.textNumberCount->visible = true; });
  clip->setFrameAction(8, [this] {
    fight_.bordesPantalla = true;
    fight_.textNumberCount->visible = false;
    s_.clock().remove(*fight_.textNumberCount);
    links_.hideStageInfo();
  });
  clip->setName("textNumberCount");
  clip->x = 191 - clip->width() / 2;
  // The screen is drawn at scale 2, so subtracting half its own y cancels its offset: at y = -20
  // this gives 60 + 10 + 20 = 90, and -20 + 2 * 90 is 160 on the display, the same as for y = 0.
  clip->y = 60 - y / 2 + 20;
  clip->visible = false;
  clip->touchable = false;
  fight_.textNumberCount = addChild(clip);

  auto ko = s_.assets.getAtlas().textures("text-ko");
  // A clip is given at least one frame, if only an empty one, when the atlas lacks the banner.
  if (ko.empty()) ko.push_back(nullptr);
  auto banner = std::make_shared<engine::Clip>(ko, 20);
  banner->setName("textKO");
  banner->x = 191 - banner->width() / 2 - x / 2;
  banner->y = 65 - y / 2;
  banner->visible = false;
  banner->touchable = false;
  fight_.textKO = addChild(banner);
}

bool InGame::countInVisible() const { return fight_.textNumberCount && fight_.textNumberCount->visible; }
int InGame::countInFrame() const { return fight_.textNumberCount ? fight_.textNumberCount->currentFrame() : 0; }

void InGame::startInGame() {
  GameConfig& c = s_.config;
  if (c.currentSkinId() == "SkinTransform") fight_.hero->superPoints = 10000;
  const bool intro = stageIs("br0dek_intro");
  if (intro && !fight_.goScene) fight_.goScene = SceneKey::Br0dekIntro;
  if (inMode(GameMode::Mastery) && !fight_.goScene) fight_.goScene = SceneKey::Supervivencia;
  // A talk opens the first round, at 0-0, and a screen reached with more than one win or loss. At
  // 1-0, 0-1 or 1-1 the count-in starts directly.
  bool talk =
      !intro && !c.skipDialogue && ((c.roundWins == 0 && c.roundLoses == 0) || c.roundWins > 1 || c.roundLoses > 1);
  if (talk) {
    startDialogue();
    return;
  }
  // The request to skip serves for one opening only.
  c.skipDialogue = false;
  if (!intro) {
    // Adding the clip to the clock is what makes it run. For the scripted arrival it stays off the
    // clock, so its actions don't free the fighters.
    s_.clock().add(*fight_.textNumberCount);
    fight_.textNumberCount->visible = true;
    links_.showHud(true);
    links_.showControls(true);
    if (inMode(GameMode::Story)) {
      // The number is the rounds decided so far plus one: one win and no loss play "round2Sound".
      s_.audio.playEffect("round" + std::to_string(c.roundLoses + c.roundWins + 1) + "Sound");
    }
  } else {
    fight_.textNumberCount->visible = false;
    links_.showHud(false);
    links_.showControls(false);
  }
  fight_.hero->visible = true;
  enemy().visible = true;
}

// Opens the round after a talk: it undoes what startDialogue hid and starts the count-in that
// startInGame left out.
void InGame::startFight() {
  fight_.hero->visible = true;
  enemy().visible = true;
  links_.showHud(true);
  // The clip may be running already, and adding it again is avoided.
  if (!s_.clock().contains(*fight_.textNumberCount)) s_.clock().add(*fight_.textNumberCount);
  fight_.textNumberCount->visible = true;
  links_.showControls(true);
  setChildIndex(&enemy(), childIndex(fight_.hero));
  setHeroAbove(false);
  setHeroAbove(true);
  if (inMode(GameMode::Story)) {
    GameConfig& c = s_.config;
    s_.audio.playEffect("round" + std::to_string(c.roundLoses + c.roundWins + 1) + "Sound");
  }
}

void InGame::startDialogue() {
  fight_.dialogues = links_.makeDialogues(*this);
  if (fight_.goScene) links_.forceDialogueStart();
  links_.placeDialogues();
  fight_.hero->visible = false;
  enemy().visible = false;
  links_.showControls(false);
  // Both are set because y is the position now, while pantallaY is the base from which tilt works
  // out the next ones.
  fight_.pantallaY = -20;
  y = -20;
}

// The qualifier is needed: inside the class the bare name finds this method, which hides the free
// function.
void InGame::requestScreenChange(ScreenTarget target) { brodek::requestScreenChange(*this, target); }

// Puts the fighters 42 units to either side of x = 192 and restores the HUD offset and arena
// bounds that a scene may have changed, so the next screen doesn't start from them.
void InGame::forceScreenChange() {
  fight_.hero->x = 150;
  enemy().x = 234;
  fight_.hudYExtra = 0;
  fight_.bordesPantalla = true;
  requestScreenChange(ScreenTarget::Next);
}

void InGame::setMaestriaText(int masteryId) { links_.setMaestriaText(masteryId); }
void InGame::flashPerfectEnemy() { links_.perfectEnemy(true, 0.9f); }
void InGame::startDriftSmoke(int which, double px, double py, double facing) {
  links_.driftSmoke(which, px, py, facing);
}

}  // namespace brodek
