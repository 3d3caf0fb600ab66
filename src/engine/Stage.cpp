#include "engine/Stage.hpp"

#include <vector>

namespace engine {

Stage::Stage(float width, float height) : width_(width), height_(height) { stage_ = this; }

Stage::~Stage() {
  // Let the tree go while this object is still whole.
  removed_.clear();
  removeChildren();
  removed_.clear();
}

DisplayObject* Stage::hitTest(Point p) {
  if (DisplayObject* hit = Container::hitTest(p)) return hit;
  return localBounds().contains(p) ? this : nullptr;
}

namespace {
// Each listener with a hold on it, so that a handler can free nothing that a later one is about to be called on.
// (Only a stage that is not itself held by a shared pointer goes without.)
using Held = std::pair<DisplayObject*, DisplayObjectPtr>;
void collect(DisplayObject& obj, std::vector<Held>& out) {
  if (obj.hasEventListener(events::EnterFrame)) out.emplace_back(&obj, obj.weak_from_this().lock());
  if (auto* c = dynamic_cast<Container*>(&obj)) {
    for (auto& child : c->children()) collect(*child, out);
  }
}
}  // namespace

void Stage::broadcastEnterFrame(double passedTime) {
  std::vector<Held> listeners;
  collect(*this, listeners);
  for (auto& [obj, hold] : listeners) {
    if (obj->stage() != this) continue;  // removed by an earlier handler of this broadcast
    Event e;
    e.type = std::string(events::EnterFrame);
    e.passedTime = passedTime;
    obj->dispatchEvent(e);
  }
}

void Stage::dispatchTouch(const Touch& changed, DisplayObject* target) {
  if (!target || target->stage() != this) return;
  auto keep = target->weak_from_this().lock();
  Event e;
  e.type = std::string(events::Touch);
  e.bubbles = true;
  e.touches.push_back(changed);
  target->dispatchEvent(e);
}

void Stage::touch(int finger, TouchPhase phase, Point where) {
  Touch t;
  t.id = finger;
  t.phase = phase;
  t.global = where;
  auto it = touches_.find(finger);
  t.previous = it != touches_.end() ? it->second.where : where;

  if (phase == TouchPhase::Hover) {
    if (it != touches_.end()) return;  // a held finger does not hover
    t.target = hitTest(where);
    dispatchTouch(t, t.target);
    return;
  }
  if (phase == TouchPhase::Began) {
    if (it != touches_.end()) touches_.erase(it);
    DisplayObject* target = hitTest(where);
    touches_[finger] = {target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{}, where};
    t.target = target;
    dispatchTouch(t, target);
    return;
  }
  if (it == touches_.end()) return;  // a move or release without a press
  auto target = it->second.target.lock();
  it->second.where = where;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(it);
  t.target = target.get();
  dispatchTouch(t, target.get());
}

void Stage::cancelTouches() {
  while (!touches_.empty()) {
    auto [finger, active] = *touches_.begin();
    touch(finger, TouchPhase::Cancelled, active.where);
  }
}

void Stage::keyDown(int code) {
  Event e;
  e.type = std::string(events::KeyDown);
  e.keyCode = code;
  dispatchEvent(e);
}

void Stage::keyUp(int code) {
  Event e;
  e.type = std::string(events::KeyUp);
  e.keyCode = code;
  dispatchEvent(e);
}

void Stage::keepUntilStepEnd(DisplayObjectPtr obj) { removed_.push_back(std::move(obj)); }

void Stage::releaseRemoved() {
  // Releasing may remove further objects (a destructor is not supposed to, but be safe): loop until quiet.
  while (!removed_.empty()) {
    auto batch = std::move(removed_);
    removed_.clear();
    batch.clear();
  }
}

}  // namespace engine
