/*
 * Keeps one ordered list of entries, each an object or a delayed call, and moves them on in the
 * order they were added. Callbacks may change that list while it is being walked, so a removal
 * during an advance only marks the entry dead, and the outermost advance erases it at the end.
 */
#include "engine/Clock.hpp"

#include <algorithm>

namespace engine {

namespace {
// expired() is true both for a pointer that never had an owner and for one that lost it. Comparing
// ownership tells them apart, so an ownerless call is not taken for dead.
bool hasOwner(const std::weak_ptr<const void>& w) {
  std::weak_ptr<const void> none;
  return w.owner_before(none) || none.owner_before(w);
}
}  // namespace

bool Clock::alive(const Entry& e) const { return !e.dead && (!e.hasLife || !e.life.expired()); }

void Clock::add(Animatable& object) {
  if (contains(object)) return;
  Entry e;
  e.object = &object;
  e.life = object.animatableLife();
  e.hasLife = hasOwner(e.life);
  entries_.push_back(std::move(e));
}

void Clock::remove(const Animatable& object) {
  Animatable* left = nullptr;
  for (auto& e : entries_) {
    if (e.object == &object && !e.dead) e.dead = true, left = e.object;
  }
  if (!advancing_) compact();
  if (left) left->leftClock();
}

bool Clock::contains(const Animatable& object) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.object == &object && alive(e); });
}

CallId Clock::delayCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> owner, int repeat) {
  Entry e;
  e.id = nextCall_++;
  e.call = std::make_shared<std::function<void()>>(std::move(fn));
  e.delay = seconds;
  e.repeat = repeat;
  e.hasLife = hasOwner(owner);
  e.life = std::move(owner);
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void Clock::cancel(CallId id) {
  for (auto& e : entries_) {
    if (e.call && e.id == id) e.dead = true;
  }
  if (!advancing_) compact();
}

bool Clock::contains(CallId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.call && e.id == id && alive(e); });
}

void Clock::purge() {
  std::vector<Animatable*> left;
  for (auto& e : entries_) {
    if (e.object && alive(e)) left.push_back(e.object);
    e.dead = true;
  }
  // Each advance under way compares this count and ends its loop. The objects are told last, so
  // whatever leftClock adds stays on the clock.
  ++purges_;
  if (!advancing_) compact();
  for (auto* o : left) o->leftClock();
}

std::size_t Clock::size() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) { return alive(e); }));
}

void Clock::compact() {
  std::erase_if(entries_, [&](auto& e) { return !alive(e); });
}

void Clock::advanceTime(double seconds) {
  ++advancing_;
  std::uint64_t purgesBefore = purges_;
  // Only what was on the clock when the advance began moves now. Entries are found by index each time, since the
  // vector may grow (and move) under a callback.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && purges_ == purgesBefore; ++i) {
    if (!alive(entries_[i])) continue;
    if (entries_[i].object) {
      std::shared_ptr<const void> keep = entries_[i].life.lock();  // the object lives through its own advance
      entries_[i].object->advanceTime(seconds);
      continue;
    }
    Entry& e = entries_[i];
    e.elapsed += seconds;
    // A tolerance of a microsecond keeps whole-step delays from slipping a step through rounding.
    if (e.elapsed + 1e-6 < e.delay) continue;
    // The remainder counts towards the next run: with a delay of 0.04 s and steps of 1/60 s, the
    // third step reaches 0.05 and leaves 0.01. One advance runs a call at most once, however long
    // it is.
    e.elapsed -= e.delay;
    bool last = e.repeat == 1;
    if (e.repeat > 1) --e.repeat;
    if (last) e.dead = true;
    // The call may add entries and so move the vector, leaving e dangling. This copy keeps the
    // function alive, and e is not read after the call.
    auto call = e.call;
    std::shared_ptr<const void> keep = e.life.lock();
    if (e.hasLife && !keep) continue;
    (*call)();
  }
  --advancing_;
  if (!advancing_) compact();
}

}  // namespace engine
