/*
 * Exercises the tree of display objects under a Stage: transforms and bounds, child order, hit
 * tests, events, rendering and texture atlases. Containers own their children, so tests work with
 * the references that add() returns and let the stage keep the objects alive. Events are fired
 * through the stage or an object and leave their traces in local logs and counters, whose order is
 * then compared. Rendering goes to a FakePainter that records its calls, so no graphics device is
 * needed.
 */
#include <gtest/gtest.h>

#include "engine/Container.hpp"
#include "engine/FakePainter.hpp"
#include "engine/Image.hpp"
#include "engine/Stage.hpp"
#include "engine/TextureAtlas.hpp"

namespace engine {
namespace {

struct Tree : ::testing::Test {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(768, 448);
};

TEST_F(Tree, StageEventsReachTheWholeSubtreeAndBoundsFollowTransforms) {
  auto box = std::make_shared<Container>();
  std::vector<std::string> log;
  box->addEventListener(events::AddedToStage, [&](Event&) { log.push_back("box+"); });
  auto& quad = box->add<Quad>(10, 20);
  quad.addEventListener(events::AddedToStage, [&](Event&) { log.push_back("quad+"); });
  // Notes whether the object is still attached when it hears of its removal. The event has to come
  // first, so that a listener can still reach the stage.
  quad.addEventListener(events::RemovedFromStage, [&](Event& e) {
    log.push_back(e.currentTarget->stage() ? "quad- on stage" : "quad- off stage");
  });
  quad.x = 5;
  box->scaleX = 2;
  box->x = 100;
  stage->addChild(box);
  // The parent hears the event before its child, although both joined the stage in the same call.
  EXPECT_EQ(log, (std::vector<std::string>{"box+", "quad+"}));
  EXPECT_EQ(quad.stage(), stage.get());

  // With no target space given, the transforms up to the stage are applied: x is 100 + 2 * 5 and
  // the width 10 * 2.
  Rect b = quad.bounds(nullptr);
  EXPECT_FLOAT_EQ(b.x, 110);
  EXPECT_FLOAT_EQ(b.width, 20);
  EXPECT_FLOAT_EQ(box->width(), 20);
  // Setting a width changes the scale: the content is 10 wide unscaled, so 60 gives a scale of 6
  // whatever the scale was before.
  box->setWidth(60);
  EXPECT_FLOAT_EQ(box->scaleX, 6);

  box->removeFromParent();
  EXPECT_EQ(log.back(), "quad- on stage");
  EXPECT_EQ(quad.stage(), nullptr);
}

TEST_F(Tree, AlphaIsHeldBetweenZeroAndOne) {
  Quad q(1, 1);
  // One value below the range, one above it and one inside, which must pass unchanged.
  for (auto [in, out] : {std::pair{-0.3f, 0.0f}, {1.7f, 1.0f}, {0.4f, 0.4f}}) {
    q.setAlpha(in);
    EXPECT_FLOAT_EQ(q.alpha(), out);
  }
}

TEST_F(Tree, ChildOrderCanBeChanged) {
  auto& a = stage->add<Quad>(1, 1);
  auto& b = stage->add<Quad>(1, 1);
  auto& c = stage->add<Quad>(1, 1);
  // The others shift up to make room, giving c, a, b.
  stage->setChildIndex(&c, 0);
  EXPECT_EQ(stage->childIndex(&c), 0);
  EXPECT_EQ(stage->childIndex(&a), 1);
  stage->swapChildren(&a, &b);
  EXPECT_EQ(stage->childAt(1), &b);
  stage->addChild(a.shared_from_this());  // re-adding moves to the top
  EXPECT_EQ(stage->childAt(2), &a);
}

TEST_F(Tree, HitTestsSkipInvisibleButNotTransparentObjects) {
  auto& under = stage->add<Quad>(100, 100);
  auto& over = stage->add<Circle>(20.0f);
  over.x = over.y = 50;
  EXPECT_EQ(stage->hitTest({50, 50}), &over);
  // The circle's centre is its origin, so its box reaches from 30 to 70. The point lies 18 from
  // the centre on both axes, about 25.5 away, which is more than the radius of 20.
  EXPECT_EQ(stage->hitTest({32, 32}), &under);  // inside the circle's box, outside the disc
  over.setAlpha(0);
  EXPECT_EQ(stage->hitTest({50, 50}), &over);
  over.visible = false;
  EXPECT_EQ(stage->hitTest({50, 50}), &under);
  under.touchable = false;
  // When no child can be hit the stage itself is the answer, so touches on empty ground still have
  // a receiver.
  EXPECT_EQ(stage->hitTest({50, 50}), stage.get());
}

TEST_F(Tree, BubblingEventsCarryDataUpUntilStopped) {
  auto& outer = stage->add<Container>();
  auto& inner = outer.add<Container>();
  auto& leaf = inner.add<Quad>(1, 1);
  std::vector<std::string> seen;
  // Registered before the listener on `inner`, yet it runs after it: the order follows the way up
  // the tree.
  outer.addEventListener("screenChange", [&](Event& e) { seen.push_back("outer:" + *e.dataAs<std::string>()); });
  inner.addEventListener("screenChange", [&](Event& e) {
    seen.push_back("inner");
    if (*e.dataAs<std::string>() == "stop") e.stopPropagation();
  });
  // Wrapped in std::string because the listeners ask for exactly that type. A bare literal would
  // travel as a pointer to char.
  leaf.dispatchEventWith("screenChange", true, std::string("next"));
  leaf.dispatchEventWith("screenChange", true, std::string("stop"));
  // Without bubbling the event stays at the leaf, which has no listener, so "flat" leaves no
  // trace.
  leaf.dispatchEventWith("screenChange", false, std::string("flat"));
  EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer:next", "inner"}));
}

TEST_F(Tree, ListenersEndWithTheirOwner) {
  int calls = 0;
  {
    auto listener = std::make_shared<Quad>(1, 1);
    // The last argument ties the listener to the life of another object. The stage does not own
    // that object, which is destroyed at the end of the block.
    stage->addEventListener(
        events::KeyDown, [&](Event&) { ++calls; }, listener->life());
    stage->keyDown(37);
  }
  stage->keyDown(37);
  EXPECT_EQ(calls, 1);
  // The listener is dropped from the list and not merely skipped, so the stage no longer counts as
  // having one.
  EXPECT_FALSE(stage->hasEventListener(events::KeyDown));
}

// Screen after screen adds key listeners to the stage for its own life; where no key is ever pressed (a phone), the
// ones of the screens gone must still go, and what they hold with them.
TEST_F(Tree, ListenersOfOwnersGoneAreDroppedWithoutAnEventOfTheirType) {
  std::weak_ptr<int> held;
  {
    auto owner = std::make_shared<Quad>(1, 1);
    auto capture = std::make_shared<int>(0);
    // A weak pointer watches the captured value without holding it. After the block, the handler
    // stored in the stage is its last owner.
    held = capture;
    stage->addEventListener(
        events::KeyDown, [capture](Event&) { ++*capture; }, owner->life());
  }
  EXPECT_FALSE(held.expired()) << "nothing has looked at the listeners yet";
  auto next = std::make_shared<Quad>(1, 1);
  // Uses a different event type on purpose: adding a listener has to clear out lapsed ones of all
  // types, not just those of its own.
  stage->addEventListener(
      events::KeyUp, [](Event&) {}, next->life());
  EXPECT_TRUE(held.expired()) << "the next listener added drops the one whose owner is gone";
}

// The dispatcher keeps each object alive while its own handlers run; the sanitizer build proves it.
TEST_F(Tree, ObjectsMayRemoveThemselvesFromTheirOwnHandlers) {
  auto& parent = stage->add<Container>();
  auto& frameSelf = parent.add<Quad>(10, 10);
  auto& touchSelf = parent.add<Quad>(10, 10);
  touchSelf.x = 20;
  int frames = 0, later = 0;
  // The handler goes on using its object after removing it from the tree, so the object has to
  // outlive the removal at least until the handlers are done.
  frameSelf.addEventListener(events::EnterFrame, [&](Event& e) {
    ++frames;
    e.currentTarget->removeFromParent();
    e.currentTarget->setName("still here");
  });
  // A later sibling that its elder removes gets no more frames.
  auto& victim = parent.add<Quad>(1, 1);
  // Would count a frame if the broadcast still reached an object removed earlier in the same
  // round.
  victim.addEventListener(events::EnterFrame, [&](Event&) { ++later; });
  // A second listener on the object that has just removed itself. It must still run, or the victim
  // would get its frame and `later` would be 1.
  frameSelf.addEventListener(events::EnterFrame, [&](Event&) { parent.removeChild(&victim); });
  touchSelf.addEventListener(events::Touch, [&](Event& e) {
    if (e.touch(touchSelf, TouchPhase::Began)) stage->removeChild(&parent);  // takes itself with its parent
  });
  stage->broadcastEnterFrame(1.0 / 60);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(later, 0);
  // The point lies inside touchSelf, which covers 20 to 30 across.
  stage->touch(0, TouchPhase::Began, {25, 5});
  stage->touch(0, TouchPhase::Ended, {25, 5});  // the object is gone: nothing to receive it
  // Lets go of the removed objects. The references taken above may dangle from here on, so the
  // rest of the test uses the stage and the counters.
  stage->releaseRemoved();
  stage->broadcastEnterFrame(1.0 / 60);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(Tree, EachFingerStaysWithTheObjectWhereItBegan) {
  auto& left = stage->add<Quad>(100, 100);
  auto& right = stage->add<Quad>(100, 100);
  right.x = 200;
  std::vector<std::pair<int, TouchPhase>> leftLog, rightLog;
  // An event may carry several touches, so each is logged with its finger's number, which shows
  // whose touches arrive where.
  left.addEventListener(events::Touch, [&](Event& e) {
    for (auto& t : e.touches) leftLog.emplace_back(t.id, t.phase);
  });
  right.addEventListener(events::Touch, [&](Event& e) {
    for (auto& t : e.touches) rightLog.emplace_back(t.id, t.phase);
  });
  stage->touch(1, TouchPhase::Began, {10, 10});
  stage->touch(2, TouchPhase::Began, {210, 10});
  stage->touch(1, TouchPhase::Moved, {250, 50});  // over the other object, still the first's
  // The second finger ends while the first is still down, which must not end the first one's hold
  // on its object.
  stage->touch(2, TouchPhase::Ended, {210, 10});
  stage->touch(1, TouchPhase::Ended, {250, 50});
  stage->touch(1, TouchPhase::Moved, {10, 10});  // no longer pressed: ignored
  EXPECT_EQ(leftLog, (std::vector<std::pair<int, TouchPhase>>{
                         {1, TouchPhase::Began}, {1, TouchPhase::Moved}, {1, TouchPhase::Ended}}));
  EXPECT_EQ(rightLog, (std::vector<std::pair<int, TouchPhase>>{{2, TouchPhase::Began}, {2, TouchPhase::Ended}}));
}

TEST_F(Tree, RenderPassesTransformAlphaAndBlendDown) {
  testing::FakePainter painter;
  auto& box = stage->add<Container>();
  box.x = 10;
  box.setAlpha(0.5f);
  box.blendMode = BlendMode::Add;
  auto& quad = box.add<Quad>(4, 4, 0xFF0000);
  // Auto takes the mode of the parent, so this quad is expected to draw with the container's Add.
  quad.blendMode = BlendMode::Auto;
  auto& hidden = box.add<Quad>(4, 4);
  hidden.visible = false;
  auto& filtered = box.add<Quad>(2, 2);
  filtered.filter = std::make_shared<ColorMatrixFilter>();
  // Starts from an identity transform, full alpha and normal blending, so any difference in the
  // recorded calls comes from the tree.
  RenderState s{painter, {}, 1, BlendMode::Normal};
  stage->render(s);
  // Three quads were added, and the invisible one must not reach the painter.
  ASSERT_EQ(painter.calls.size(), 2u);
  EXPECT_FLOAT_EQ(painter.calls[0].vertices[0].x, 10);
  EXPECT_EQ(painter.calls[0].mode, BlendMode::Add);
  // Alpha 0.5 becomes 0x80 in the top byte. Red is multiplied by the same alpha, so 0xFF becomes
  // 0x80 too.
  EXPECT_EQ(painter.calls[0].vertices[0].color, 0x80800000u);  // half alpha, premultiplied red
  EXPECT_EQ(painter.calls[1].filterDepth, 1);
  // Every filter pushed during the render has been taken off again, or it would go on affecting
  // what is drawn next.
  EXPECT_EQ(painter.depth, 0);
}

TEST(Atlas, FramesAreFoundByPrefixInCaseBlindNameOrder) {
  auto src = std::make_shared<TextureSource>(64, 64);
  TextureAtlas atlas(src, R"({"frames": [
    {"name": "walk_b", "x": 0, "y": 0, "w": 4, "h": 4, "ox": 3, "oy": 5, "cw": 16, "ch": 20},
    {"name": "Walk_a", "x": 4, "y": 0, "w": 4, "h": 4},
    {"name": "walk_C", "x": 8, "y": 0, "w": 4, "h": 4},
    {"name": "stand", "x": 12, "y": 0, "w": 4, "h": 4}]})");
  auto names = atlas.names("walk_");
  // Walk_a is left out because of its capital letter, while sorting ignores case: plain byte order
  // would put walk_C before walk_b.
  EXPECT_EQ(names, (std::vector<std::string>{"walk_b", "walk_C"}));  // prefixes match case as written
  auto all = atlas.names("");
  EXPECT_EQ(all, (std::vector<std::string>{"stand", "Walk_a", "walk_b", "walk_C"}));
  const Texture* t = atlas.texture("walk_b");
  ASSERT_NE(t, nullptr);
  // The width is that of the canvas, cw = 16, and not of the trimmed picture, which is 4 wide.
  EXPECT_FLOAT_EQ(t->width(), 16);
  EXPECT_FLOAT_EQ(t->frame().x, 3);

  // The trimmed picture is drawn where it stands on its canvas.
  testing::FakePainter painter;
  Image img(t);
  RenderState s{painter, {}, 1, BlendMode::Normal};
  img.render(s);
  EXPECT_FLOAT_EQ(painter.calls[0].vertices[0].x, 3);
  // The lower edge is the offset plus the trimmed height, 5 + 4.
  EXPECT_FLOAT_EQ(painter.calls[0].vertices[3].y, 9);
  EXPECT_FLOAT_EQ(img.width(), 16);
  // A description without a list of frames is refused by an exception, so an atlas that exists has
  // been read.
  EXPECT_THROW(TextureAtlas(src, "{}"), std::runtime_error);
}

}  // namespace
}  // namespace engine
