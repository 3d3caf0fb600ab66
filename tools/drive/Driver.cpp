#include "Driver.hpp"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/Container.hpp"
#include "engine/Stage.hpp"
#include "engine/TextField.hpp"

namespace drive {

namespace {

std::string error(std::string_view what) { return nlohmann::json{{"error", what}}.dump(); }

std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

template <class T>
bool number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool shown(const engine::DisplayObject& obj) {
  for (const engine::DisplayObject* o = &obj; o; o = o->parent()) {
    if (!o->visible) return false;
  }
  return obj.stage() != nullptr;
}

void visit(engine::DisplayObject& obj, const std::function<bool(engine::DisplayObject&)>& fn) {
  if (!obj.visible || !fn(obj)) return;
  if (auto* c = dynamic_cast<engine::Container*>(&obj)) {
    for (auto& child : c->children()) visit(*child, fn);
  }
}

}  // namespace

Driver::Driver(engine::Application& app, Shooter shooter) : app_(app), shooter_(std::move(shooter)) {}

void Driver::step(int n) {
  for (int i = 0; i < n; ++i) {
    if (!app_.running()) return;  // a suspended game does not move
    app_.step();
    ++frame_;
  }
}

engine::Point Driver::toPixels(float x, float y) {
  engine::Rect vp = app_.viewport();
  engine::Stage& s = app_.stage();
  return {vp.x + x * vp.width / s.stageWidth(), vp.y + y * vp.height / s.stageHeight()};
}

engine::DisplayObject* Driver::find(std::string_view name) {
  engine::DisplayObject* found = nullptr;
  visit(app_.stage(), [&](engine::DisplayObject& o) {
    if (!found && o.name() == name && shown(o)) found = &o;
    return !found;
  });
  return found;
}

std::string Driver::tapAt(float x, float y) {
  app_.touch(0, engine::TouchPhase::Began, toPixels(x, y));
  step();
  app_.touch(0, engine::TouchPhase::Ended, toPixels(x, y));
  step();
  return "{}";
}

std::string Driver::run(std::string_view line) {
  auto w = words(line);
  if (w.empty()) return error("empty command");
  const std::string& cmd = w[0];
  auto args = [&](std::size_t n) { return w.size() == n + 1; };
  float x = 0, y = 0;
  int n = 0;

  if (cmd == "wait") {
    if (!args(1) || !number(w[1], n) || n < 0) return error("usage: wait STEPS");
    step(n);
    return "{}";
  }
  if (cmd == "tap") {
    if (args(2) && number(w[1], x) && number(w[2], y)) return tapAt(x, y);
    if (!args(1)) return error("usage: tap X Y | tap NAME");
    engine::DisplayObject* obj = find(w[1]);
    if (!obj) return error("no visible object named " + w[1]);
    engine::Point c = obj->bounds(nullptr).center();
    return tapAt(c.x, c.y);
  }
  if (cmd == "press" || cmd == "move") {
    if (!args(3) || !number(w[1], n) || !number(w[2], x) || !number(w[3], y)) {
      return error("usage: " + cmd + " FINGER X Y");
    }
    if (cmd == "move" && !fingers_.count(n)) return error("finger " + w[1] + " is not pressed");
    fingers_[n] = {x, y};
    app_.touch(n, cmd == "press" ? engine::TouchPhase::Began : engine::TouchPhase::Moved, toPixels(x, y));
    return "{}";
  }
  if (cmd == "release") {
    if (!args(1) || !number(w[1], n)) return error("usage: release FINGER");
    auto it = fingers_.find(n);
    if (it == fingers_.end()) return error("finger " + w[1] + " is not pressed");
    app_.touch(n, engine::TouchPhase::Ended, toPixels(it->second.x, it->second.y));
    fingers_.erase(it);
    return "{}";
  }
  if (cmd == "keydown" || cmd == "keyup") {
    if (!args(1) || !number(w[1], n) || n <= 0) return error("usage: " + cmd + " CODE");
    if (cmd == "keydown") {
      app_.keyDown(n);
    } else {
      app_.keyUp(n);
    }
    return "{}";
  }
  if (cmd == "deactivate" || cmd == "activate") {
    if (!args(0)) return error("usage: " + cmd);
    bool activate = cmd == "activate";
    if (activate == active_) return error(activate ? "already active" : "already deactivated");
    active_ = activate;
    if (activate) {
      app_.activate();
    } else {
      app_.deactivate();
    }
    return "{}";
  }
  if (cmd == "shot") {
    if (!args(1)) return error("usage: shot FILE.png");
    if (!shooter_) return error("no renderer to take a picture with");
    std::string why = shooter_(w[1]);
    return why.empty() ? "{}" : error(why);
  }
  if (cmd == "state") {
    if (!args(0)) return error("usage: state");
    nlohmann::json state;
    state["frame"] = frame_;
    nlohmann::json texts = nlohmann::json::array();
    visit(app_.stage(), [&](engine::DisplayObject& o) {
      if (auto* t = dynamic_cast<engine::TextField*>(&o); t && !t->text().empty()) texts.push_back(t->text());
      return true;
    });
    state["texts"] = texts;
    app_.describe(state);
    return state.dump();
  }
  return error("unknown command " + cmd);
}

}  // namespace drive
