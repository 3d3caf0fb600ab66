/*
 * Keeps the ordered child list and the children's parent links in step, and passes stage changes,
 * hit tests and drawing down the tree. A child's parent link is updated before its events go out,
 * so handlers see the new place in the tree. Handlers may change the tree in turn, which is why
 * several methods hold extra shared pointers or walk snapshots.
 */
#include "engine/Container.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Painter.hpp"
#include "engine/Stage.hpp"

namespace engine {

// Children held elsewhere outlive the container, and their parent_ is a raw pointer that would
// dangle.
Container::~Container() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void Container::insert(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return;
  // A cycle would make every walk up the parents endless.
  if (auto* c = dynamic_cast<Container*>(child.get()); c && c->contains(this)) {
    throw std::invalid_argument("a container cannot hold its own ancestor");
  }
  if (child->parent_ == this) {
    // Moving within the same parent only reorders: no event is sent. The cap turns addChild's
    // index, the child count, into the last place.
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return;
  }
  if (child->parent_) {
    auto keep = child;
    Container* old = child->parent_;
    auto it = std::find(old->children_.begin(), old->children_.end(), child);
    old->children_.erase(it);
    child->parent_ = nullptr;
    // A move between two parents on the same stage skips this, so the child gets neither
    // RemovedFromStage nor AddedToStage, only Added.
    if (child->stage() && child->stage() != stage()) child->setStage(nullptr);
  }
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // Added goes out before the child joins the stage, so a child coming from off the stage still
  // has a null stage() in this handler.
  child->dispatchEventWith(events::Added);
  if (stage() && child->stage() != stage()) child->setStage(stage());
}

void Container::removeChild(DisplayObject* child) {
  int i = childIndex(child);
  if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return;
  DisplayObjectPtr child = children_[index];
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  // The child is already out of the list and has no parent here, but its RemovedFromStage handlers
  // can still reach the stage.
  if (Stage* s = child->stage()) {
    s->keepUntilStepEnd(child);
    child->setStage(nullptr);
  }
}

void Container::removeChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* Container::childAt(int index) const {
  return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == child) return i;
  }
  return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
  int from = childIndex(child);
  if (from < 0) return;
  auto keep = children_[from];
  children_.erase(children_.begin() + from);
  // The index counts places after the child was taken out: moving A to 1 in A, B, C gives B, A, C.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
  int i = childIndex(a), j = childIndex(b);
  if (i >= 0 && j >= 0) std::swap(children_[i], children_[j]);
}

bool Container::contains(const DisplayObject* obj) const {
  for (const DisplayObject* o = obj; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

DisplayObject* Container::childByName(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

Rect Container::localBounds() const {
  Rect r;
  // The first child's bounds replace the starting Rect instead of being joined with it. Children
  // spanning x 10 to 20 and 30 to 50 give x 10, width 40; invisible ones count too.
  bool any = false;
  for (auto& c : children_) {
    Rect b = c->bounds(this);
    if (!any) {
      r = b, any = true;
    } else {
      float l = std::min(r.x, b.x), t = std::min(r.y, b.y);
      float rr = std::max(r.right(), b.right()), bb = std::max(r.bottom(), b.bottom());
      r = {l, t, rr - l, bb - t};
    }
  }
  return r;
}

DisplayObject* Container::hitTest(Point p) {
  if (!visible || !touchable) return nullptr;
  // Runs from the last child, which is drawn on top, to the first. The container itself is never
  // the result, so a touch between its children falls through.
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* c = children_[i].get();
    if (!c->visible || !c->touchable) continue;
    Point local = c->transformationMatrix().inverted().apply(p);
    if (DisplayObject* hit = c->hitTest(local)) return hit;
  }
  return nullptr;
}

void Container::renderChild(DisplayObject& child, const RenderState& parent) {
  if (!child.visible || child.alpha() <= 0) return;
  RenderState s{parent.painter, parent.matrix * child.transformationMatrix(), parent.alpha * child.alpha(),
                child.blendMode == BlendMode::Auto ? parent.blend : child.blendMode};
  if (child.filter) {
    Rect area = s.matrix.transform(child.localBounds());
    // The blend mode goes to pushFilter and the contents draw with Normal, so it is not applied to
    // them as well. Alpha stays in the child's state.
    BlendMode outer = s.blend;
    s.blend = BlendMode::Normal;
    parent.painter.pushFilter(*child.filter, area, outer);
    child.render(s);
    parent.painter.popFilter();
  } else {
    child.render(s);
  }
}

void Container::render(RenderState& state) {
  // A copy, so that a child removed while drawing (it should not be) cannot pull the list away underneath.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    DisplayObjectPtr c = children_[i];
    renderChild(*c, state);
  }
}

void Container::setStage(Stage* stage) {
  if (this->stage() == stage) return;
  // Children follow; a handler may already have changed them, so walk a snapshot and skip those gone.
  if (stage) {
    DisplayObject::setStage(stage);
    auto snapshot = children_;
    for (auto& c : snapshot) {
      if (c->parent_ == this && this->stage() == stage) c->setStage(stage);
    }
  } else {
    // The base version is not used here because it would clear stage_ before the children leave.
    // The container is told first, and stage_ is cleared last, unless a handler has already
    // changed it.
    Stage* old = this->stage();
    dispatchEventWith(events::RemovedFromStage);
    auto snapshot = children_;
    for (auto& c : snapshot) {
      if (c->parent_ == this) c->setStage(nullptr);
    }
    if (this->stage() == old) stage_ = nullptr;
  }
}

}  // namespace engine
