#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Container.hpp"

namespace engine {

// The root of the display tree: a fixed logical size, the per-frame broadcast, touch routing and key events.
class Stage final : public Container {
 public:
  Stage(float width, float height);
  ~Stage() override;

  float stageWidth() const { return width_; }
  float stageHeight() const { return height_; }

  // Sends enterFrame to every object of the tree that listens, parents before children. Objects removed during
  // the broadcast get nothing more.
  void broadcastEnterFrame(double passedTime);

  // A touch update in stage units. A touch belongs to the object on which it began until it ends; the event
  // bubbles up from that object. Hover goes to what lies under the pointer.
  void touch(int finger, TouchPhase phase, Point where);
  // Cancels every touch in progress where it was: its target gets Cancelled, never Ended.
  void cancelTouches();
  int activeTouches() const { return static_cast<int>(touches_.size()); }

  // Key events, dispatched to the stage itself (listen on the stage).
  void keyDown(int code);
  void keyUp(int code);

  // Keeps an object that left the tree alive until releaseRemoved; the container calls it.
  void keepUntilStepEnd(DisplayObjectPtr obj);
  // Frees what was removed during the step. Called once at the end of each step.
  void releaseRemoved();

  Rect localBounds() const override { return {0, 0, width_, height_}; }
  // The stage itself takes touches that hit nothing else.
  DisplayObject* hitTest(Point p) override;

 private:
  struct Active {
    std::weak_ptr<DisplayObject> target;
    Point where;
  };
  void dispatchTouch(const Touch& changed, DisplayObject* target);

  float width_;
  float height_;
  std::map<int, Active> touches_;
  std::vector<DisplayObjectPtr> removed_;
};

}  // namespace engine
