#include "engine/Event.hpp"

#include <algorithm>

#include "engine/Container.hpp"

namespace engine {

Point Touch::location(const DisplayObject& obj) const { return obj.globalToLocal(global); }

const Touch* Event::touch(const DisplayObject& obj) const {
  for (auto& t : touches) {
    if (t.target && (t.target == &obj ||
                     (dynamic_cast<const Container*>(&obj) && static_cast<const Container&>(obj).contains(t.target)))) {
      return &t;
    }
  }
  return nullptr;
}

const Touch* Event::touch(const DisplayObject& obj, TouchPhase phase) const {
  for (auto& t : touches) {
    if (t.phase != phase || !t.target) continue;
    if (t.target == &obj) return &t;
    if (auto* c = dynamic_cast<const Container*>(&obj); c && c->contains(t.target)) return &t;
  }
  return nullptr;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener,
                                             std::weak_ptr<const void> owner) {
  auto e = std::make_shared<Entry>();
  e->id = nextId_++;
  e->type = std::string(type);
  e->fn = std::make_shared<Listener>(std::move(listener));
  // A weak pointer that never pointed anywhere has no owner; one that did and expired has lost it.
  e->hasOwner = owner.owner_before(std::weak_ptr<const void>{}) || std::weak_ptr<const void>{}.owner_before(owner);
  e->owner = std::move(owner);
  // Listeners whose owners are gone are otherwise dropped only when an event of their type comes, and on a phone
  // no key event ever reaches the stage: every fight's key listeners would stay, each pinning its dead owner's
  // memory. (A dispatch in progress holds its own copies, so dropping them here is safe.)
  std::erase_if(entries_, [](auto& entry) { return entry->hasOwner && entry->owner.expired(); });
  entries_.push_back(std::move(e));
  return entries_.back()->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e->id == id; });
  if (it == entries_.end()) return;
  (*it)->removed = true;
  entries_.erase(it);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  std::erase_if(entries_, [&](auto& e) {
    bool match = type.empty() || e->type == type;
    if (match) e->removed = true;
    return match;
  });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](auto& e) { return e->type == type && (!e->hasOwner || !e->owner.expired()); });
}

void EventDispatcher::invokeListeners(Event& event) {
  std::vector<std::shared_ptr<Entry>> snapshot;
  for (auto& e : entries_) {
    if (e->type == event.type) snapshot.push_back(e);
  }
  std::erase_if(entries_, [](auto& e) { return e->hasOwner && e->owner.expired(); });
  for (auto& e : snapshot) {
    if (e->removed) continue;
    if (e->hasOwner) {
      auto keep = e->owner.lock();  // the owner stays alive while its listener runs
      if (!keep) continue;
      auto fn = e->fn;
      (*fn)(event);
    } else {
      auto fn = e->fn;
      (*fn)(event);
    }
  }
}

}  // namespace engine
