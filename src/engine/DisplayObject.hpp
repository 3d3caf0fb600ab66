#pragma once

#include <memory>
#include <string>

#include "engine/Event.hpp"
#include "engine/Filter.hpp"
#include "engine/Geometry.hpp"

namespace engine {

class Container;
class Stage;
class Painter;

// What a display object draws with: the transform to stage units, the inherited alpha and blend mode.
struct RenderState {
  Painter& painter;
  Matrix matrix;
  float alpha = 1;
  BlendMode blend = BlendMode::Normal;
};

// A node of the display tree. Objects are held by shared pointers: the parent owns its children, and whoever
// dispatches to an object keeps it alive until the call returns, so an object may remove itself (or its parent)
// from inside its own handler. Objects removed from the stage stay alive until the step ends.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  ~DisplayObject() override;

  // Name, so that tools can find an object; game code names objects after the fields that hold them.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;  // radians, clockwise on screen
  float pivotX = 0;    // the point of the object's own space that sits at (x, y)
  float pivotY = 0;
  bool visible = true;
  // Whether the object (and its children) can take touches. An invisible object never does; alpha 0 still does.
  bool touchable = true;
  BlendMode blendMode = BlendMode::Auto;
  std::shared_ptr<Filter> filter;

  float alpha() const { return alpha_; }
  void setAlpha(float a);  // held to 0..1
  void setScale(float s) { scaleX = scaleY = s; }
  void setPosition(float px, float py) { x = px, y = py; }

  Container* parent() const { return parent_; }
  // The stage while the object is part of its tree, else nullptr.
  Stage* stage() const { return stage_; }
  // Takes the object out of its parent; see Container::removeChild.
  void removeFromParent();

  // The transform from this object's space into its parent's.
  Matrix transformationMatrix() const;
  // The transform from this object's space into target's (the stage's when target is null).
  Matrix transformationMatrixTo(const DisplayObject* target) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  // The bounds in the object's own space.
  virtual Rect localBounds() const = 0;
  // The bounds in target's space (the parent's by default).
  Rect bounds(const DisplayObject* target) const;
  Rect bounds() const;
  // Width and height in the parent's space; setting one scales the object to match.
  float width() const { return bounds().width; }
  float height() const { return bounds().height; }
  void setWidth(float w);
  void setHeight(float h);

  // The topmost touchable object at p (in this object's space), or nullptr.
  virtual DisplayObject* hitTest(Point p);

  // Dispatches to this object; a bubbling event then goes up the parents until one stops it.
  void dispatchEvent(Event& event);
  void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

  // Draws the object with the given state, which already includes this object's own transform, alpha and blend.
  virtual void render(RenderState& state) = 0;

  std::weak_ptr<const void> life() const { return weak_from_this(); }

 protected:
  // Called by the container when the object joins or leaves the stage's tree.
  virtual void setStage(Stage* stage);

 private:
  friend class Container;
  friend class Stage;
  std::string name_;
  float alpha_ = 1;
  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
