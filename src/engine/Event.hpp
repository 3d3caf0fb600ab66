#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.hpp"

namespace engine {

class DisplayObject;

namespace events {
inline constexpr std::string_view EnterFrame = "enterFrame";              // each step, parents before children
inline constexpr std::string_view Added = "added";                        // to a parent
inline constexpr std::string_view AddedToStage = "addedToStage";          // the object joined the stage's tree
inline constexpr std::string_view RemovedFromStage = "removedFromStage";  // it left it
inline constexpr std::string_view Touch = "touch";                        // bubbles from the touched object
inline constexpr std::string_view KeyDown = "keyDown";                    // sent to the stage
inline constexpr std::string_view TouchUpdate = "touchUpdate";            // to the stage, after a step's touches
inline constexpr std::string_view KeyUp = "keyUp";
inline constexpr std::string_view Complete = "complete";
}  // namespace events

// Cancelled: the touch was cut off without a lift (the game went to the background). Nothing acts on it as on a
// lift; whatever holds something for that finger lets go of it.
enum class TouchPhase { Began, Moved, Stationary, Ended, Hover, Cancelled };

struct Touch {
  int id = 0;  // the finger; the mouse is finger 0
  TouchPhase phase = TouchPhase::Hover;
  Point global;                     // stage units
  Point previous;                   // where the touch was at its last update
  DisplayObject* target = nullptr;  // where the touch began (for Hover: what lies under it)
  // Where the touch is in the space of obj.
  Point location(const DisplayObject& obj) const;
};

struct Event {
  std::string type;
  bool bubbles = false;
  std::any data;
  DisplayObject* target = nullptr;         // the object that dispatched it
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs now

  double passedTime = 0;       // enterFrame: seconds of this step
  int keyCode = 0;             // keyDown, keyUp
  std::vector<Touch> touches;  // touch: the touches of this update that concern the target

  void stopPropagation() { stopped_ = true; }
  bool stopped() const { return stopped_; }

  // The first touch of this event (in the given phase, if any) whose target is obj or lies inside it.
  const Touch* touch(const DisplayObject& obj) const;
  const Touch* touch(const DisplayObject& obj, TouchPhase phase) const;

  // Typed access to data; nullptr when it holds another type.
  template <class T>
  const T* dataAs() const {
    return std::any_cast<T>(&data);
  }

 private:
  bool stopped_ = false;
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

// Listeners of one object. A listener may carry an owner: it is dropped once the owner is gone, so a child that
// listens to the stage needs no clean-up of its own. Adding or removing listeners during a dispatch is safe;
// a listener removed during a dispatch is not called afterwards.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  ListenerId addEventListener(std::string_view type, Listener listener, std::weak_ptr<const void> owner = {});
  void removeEventListener(ListenerId id);
  // Removes every listener of that type, or every listener at all when type is empty.
  void removeEventListeners(std::string_view type = {});
  bool hasEventListener(std::string_view type) const;

  // Runs this object's own listeners of event.type, in the order they were added.
  void invokeListeners(Event& event);

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    std::shared_ptr<Listener> fn;  // shared so that a running listener survives its own removal
    std::weak_ptr<const void> owner;
    bool hasOwner;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
