#pragma once

#include <deque>
#include <memory>
#include <set>

#include "engine/Clock.hpp"
#include "engine/Geometry.hpp"
#include "engine/Platform.hpp"
#include "engine/Random.hpp"
#include "engine/Stage.hpp"

namespace engine {

class Painter;

// The display framework: a stage of fixed logical size mapped onto a viewport, the one clock, the dice, and the
// step that ties them together. A step is: queued input, the per-frame broadcast (parents first), then the clock
// (clips and delayed calls); objects removed during the step are released at its end.
class Framework {
 public:
  Framework(Platform& platform, float stageWidth, float stageHeight);
  ~Framework();

  Platform& platform() { return platform_; }
  Stage& stage() { return *stage_; }
  Clock& clock() { return clock_; }
  Dice& dice() { return dice_; }

  // The root object, the stage's first child.
  DisplayObject* root() const { return root_; }
  void setRoot(DisplayObjectPtr root);

  // The viewport in device pixels; the stage is stretched onto it, each axis on its own.
  void setViewport(Rect viewport) { viewport_ = viewport; }
  const Rect& viewport() const { return viewport_; }
  Point toStage(Point pixels) const;

  // Stopped: steps do nothing and input is dropped. Stopping first releases every held key and cancels every touch.
  void start() { started_ = true; }
  void stop();
  bool started() const { return started_; }

  // Input waits for the next step, so that a press and a release that fall into one step are both seen: a release
  // that follows its own press within one step is held back to the step after.
  void touch(int finger, TouchPhase phase, Point pixels);
  void keyDown(int code);
  void keyUp(int code);
  // Releases every held key and cancels every touch at once (losing focus): no touch ends as a lift.
  void releaseAll();

  void step();
  void render(Painter& painter);

 private:
  struct Input {
    enum class Kind { Touch, KeyDown, KeyUp } kind;
    int code = 0;  // finger or key
    TouchPhase phase = TouchPhase::Hover;
    Point where;
  };
  void deliver(const Input& in);

  Platform& platform_;
  std::shared_ptr<Stage> stage_;
  Clock clock_;
  Dice dice_;
  DisplayObject* root_ = nullptr;
  Rect viewport_;
  bool started_ = false;
  std::deque<Input> pending_;
  std::set<int> keysDown_;
};

}  // namespace engine
