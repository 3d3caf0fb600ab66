#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that moves with the clock.
class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void advanceTime(double seconds) = 0;
  // Ties the clock's entry to the object's life; an expired token drops the entry.
  virtual std::weak_ptr<const void> animatableLife() const = 0;
  // Told when the clock lets go of the object (removed or purged), also from inside its own advance.
  virtual void leftClock() {}
};

using CallId = std::uint64_t;

// The one clock of the game. It advances in fixed steps; the millisecond clock counts those steps, so time stands
// still while the game is suspended. Objects and delayed calls run in the order they were added. Anything may be
// added, removed or purged from inside an advance, a delayed call included: entries added during an advance start
// moving at the next one, entries removed are not run again.
class Clock {
 public:
  static constexpr int stepsPerSecond = 60;
  static constexpr double stepSeconds = 1.0 / stepsPerSecond;

  // Steps so far, and the same as milliseconds (one step is 1000/60 ms).
  std::int64_t steps() const { return steps_; }
  double now() const { return static_cast<double>(steps_) * 1000.0 / stepsPerSecond; }
  // Adds one step to the millisecond clock; the animations move with advanceTime.
  void tick() { ++steps_; }

  void add(Animatable& object);
  void remove(const Animatable& object);
  bool contains(const Animatable& object) const;

  // Calls fn once after the given seconds of clock time (repeat > 1: that many times, each after the delay;
  // repeat 0: until cancelled). With an owner, the call ends with the owner.
  CallId delayCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> owner = {}, int repeat = 1);
  void cancel(CallId id);
  bool contains(CallId id) const;

  // Takes every object and every delayed call off the clock.
  void purge();
  std::size_t size() const;  // entries still on the clock

  // Moves every object and delayed call on by the given time.
  void advanceTime(double seconds);

 private:
  struct Entry {
    Animatable* object = nullptr;  // or null for a delayed call
    std::weak_ptr<const void> life;
    bool hasLife = false;
    CallId id = 0;
    std::shared_ptr<std::function<void()>> call;
    double delay = 0;
    double elapsed = 0;
    int repeat = 1;
    bool dead = false;
  };
  bool alive(const Entry& e) const;
  void compact();

  std::vector<Entry> entries_;
  std::int64_t steps_ = 0;
  CallId nextCall_ = 1;
  std::uint64_t purges_ = 0;
  int advancing_ = 0;
};

}  // namespace engine
