#pragma once

#include <memory>
#include <vector>

#include "engine/DisplayObject.hpp"

namespace engine {

// A display object with children, drawn in order (the last on top).
class Container : public DisplayObject {
 public:
  Container() = default;
  ~Container() override;

  // Adds (or moves) child to the top. A child that has another parent leaves it first.
  template <class T>
  T* addChild(std::shared_ptr<T> child) {
    addChildAt(child, static_cast<int>(children_.size()));
    return child.get();
  }
  template <class T>
  T* addChildAt(std::shared_ptr<T> child, int index) {
    insert(std::static_pointer_cast<DisplayObject>(child), index);
    return child.get();
  }
  // Makes a T and adds it on top.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    addChild(child);
    return *child;
  }

  // Takes child out. It gets no events from now on; it is released once nothing holds it any more, and not before
  // the current step ends if it was on the stage.
  void removeChild(DisplayObject* child);
  void removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int index) const;
  // -1 when child is not a child of this container.
  int childIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  bool contains(const DisplayObject* obj) const;  // obj is this or lies inside it
  // The first child with that name (not searching deeper), or nullptr.
  DisplayObject* childByName(std::string_view name) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  Rect localBounds() const override;
  DisplayObject* hitTest(Point p) override;
  void render(RenderState& state) override;

  // Draws one child with the state of this container; used by render and by anything that draws a subtree.
  static void renderChild(DisplayObject& child, const RenderState& parentState);

 protected:
  void setStage(Stage* stage) override;

 private:
  void insert(DisplayObjectPtr child, int index);
  std::vector<DisplayObjectPtr> children_;
};

}  // namespace engine
