/*
 * Gives each node of the display tree its transform, its bounds and its event dispatch. Bounds,
 * sizes and point conversions all rest on transformationMatrixTo, which multiplies the matrices
 * met on the way up the parents. Nothing is cached, so a changed position or scale counts from the
 * next call.
 */
#include "engine/DisplayObject.hpp"

#include <cmath>
#include <vector>

#include "engine/Container.hpp"
#include "engine/Stage.hpp"

namespace engine {

DisplayObject::~DisplayObject() = default;

// std::clamp would let NaN through, since every comparison with it is false.
void DisplayObject::setAlpha(float a) { alpha_ = std::isnan(a) ? 0 : std::clamp(a, 0.0f, 1.0f); }

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void DisplayObject::setStage(Stage* stage) {
  if (stage_ == stage) return;
  if (stage) {
    stage_ = stage;
    dispatchEventWith(events::AddedToStage);
  } else {
    // Still on the stage while its handlers run, so that they can reach it.
    dispatchEventWith(events::RemovedFromStage);
    stage_ = nullptr;
  }
}

Matrix DisplayObject::transformationMatrix() const {
  float c = std::cos(rotation), s = std::sin(rotation);
  Matrix m{c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
  if (pivotX != 0 || pivotY != 0) {
    // Shifts the object so that its pivot lands on (x, y): with x 100, pivotX 10, scaleX 2 and no
    // rotation, tx becomes 80, and local 10 maps back to 100.
    m.tx -= m.a * pivotX + m.c * pivotY;
    m.ty -= m.b * pivotX + m.d * pivotY;
  }
  return m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* target) const {
  // Up to the root from this object, and from the target; the target's inverse brings us into its space.
  Matrix up;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // Tested before multiplying, so an ancestor's own transform stays out of the result and an
    // object asked about itself gets the starting matrix.
    if (o == target) return up;
    up = o->transformationMatrix() * up;
  }
  if (!target) return up;
  Matrix targetUp;
  for (const DisplayObject* o = target; o; o = o->parent_) targetUp = o->transformationMatrix() * targetUp;
  // Reached when target is not an ancestor; the result is meaningful only if both objects share a
  // root.
  return targetUp.inverted() * up;
}

Point DisplayObject::localToGlobal(Point p) const { return transformationMatrixTo(nullptr).apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return transformationMatrixTo(nullptr).inverted().apply(p); }

Rect DisplayObject::bounds(const DisplayObject* target) const {
  return transformationMatrixTo(target).transform(localBounds());
}

Rect DisplayObject::bounds() const { return bounds(parent_); }

void DisplayObject::setWidth(float w) {
  float current = width();
  if (current != 0) {
    scaleX *= w / current;
  } else {
    // At zero width, as after scaleX was 0, there is no ratio to scale by, so the scale is set
    // from the unscaled width: 80 over a local 40 gives 2. If that is zero too, nothing changes.
    Rect local = localBounds();
    if (local.width != 0) scaleX = w / local.width;
  }
}

void DisplayObject::setHeight(float h) {
  float current = height();
  if (current != 0) {
    scaleY *= h / current;
  } else {
    Rect local = localBounds();
    if (local.height != 0) scaleY = h / local.height;
  }
}

DisplayObject* DisplayObject::hitTest(Point p) {
  if (!visible || !touchable) return nullptr;
  return localBounds().contains(p) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
  event.target = this;
  if (!event.bubbles) {
    auto keep = weak_from_this().lock();
    event.currentTarget = this;
    invokeListeners(event);
    return;
  }
  // The chain is fixed before anyone runs, and each member is kept alive for the whole dispatch.
  std::vector<std::shared_ptr<DisplayObject>> chain;
  // An object not held by a shared pointer locks to null in chain, so the walk uses these pointers
  // and chain only keeps objects alive.
  std::vector<DisplayObject*> raw;
  for (DisplayObject* o = this; o; o = o->parent_) {
    chain.push_back(o->weak_from_this().lock());
    raw.push_back(o);
  }
  for (auto* o : raw) {
    event.currentTarget = o;
    o->invokeListeners(event);
    // Tested between objects only: the remaining listeners of the object that stopped the event
    // still run.
    if (event.stopped()) break;
  }
}

void DisplayObject::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
  Event e;
  e.type = std::string(type);
  e.bubbles = bubbles;
  e.data = std::move(data);
  dispatchEvent(e);
}

}  // namespace engine
