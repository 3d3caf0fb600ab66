/*
 * Plays the game from text commands: each line is split into words, the first picks the action,
 * and the answer is a JSON object, with an "error" entry when the command is refused. Game time
 * moves only through step, which wait and tap call; presses, moves, releases and keys are handed
 * over at once but do not advance the game themselves. After each step the mixer, if there is one,
 * is asked for that step's sound, which also goes to the WAV file while a recording is open.
 * Positions are given in stage units and turned into window pixels before they reach the
 * application.
 */
#include "Driver.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/Container.hpp"
#include "engine/Stage.hpp"
#include "engine/TextField.hpp"

namespace drive {

namespace {

std::string error(std::string_view what) { return nlohmann::json{{"error", what}}.dump(); }

// Splits on white space with no quoting, so a file name containing a space counts as two words and
// fails the argument check.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number: "12a" parses up to the "a" and is refused. It may still have
// written 12 to out by then, so out counts only when the result is true.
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

// Goes depth first, a parent before its children, and skips hidden branches. When fn returns false
// only that object's children are left out; its siblings are still visited.
void visit(engine::DisplayObject& obj, const std::function<bool(engine::DisplayObject&)>& fn) {
  if (!obj.visible || !fn(obj)) return;
  if (auto* c = dynamic_cast<engine::Container*>(&obj)) {
    for (auto& child : c->children()) visit(*child, fn);
  }
}

// A canonical 44-byte header of 16-bit stereo PCM; the sizes are filled in when the file is closed.
void writeWavHeader(std::ostream& out, std::uint32_t dataBytes) {
  // Writes the low byte first whatever the machine's own order, as WAV requires.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  constexpr std::uint16_t channels = 2, bits = 16;
  out.write("RIFF", 4);
  // The size excludes the first 8 bytes of the file, so it is the remaining 36 of the 44-byte
  // header plus the data.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(channels);
  u32(engine::Sound::rate);
  u32(engine::Sound::rate * channels * bits / 8);
  u16(channels * bits / 8);
  u16(bits);
  out.write("data", 4);
  u32(dataBytes);
}

}  // namespace

Driver::Driver(engine::Application& app, Shooter shooter, engine::Mixer* mixer)
    : app_(app), shooter_(std::move(shooter)), mixer_(mixer) {}

Driver::~Driver() {
  // Without this the header of a recording still open would keep its zero sizes.
  if (recording_) stopRecording();
}

void Driver::step(int n) {
  for (int i = 0; i < n; ++i) {
    // Asked before each step, since a step may itself stop the application; the rest of the count
    // is then dropped and frame_ keeps to the steps really made.
    if (!app_.running()) return;  // a suspended game does not move
    app_.step();
    ++frame_;
    listen();
  }
}

void Driver::listen() {
  if (!mixer_) return;
  // Two samples, left and right, for each sound frame. Mixing happens even when nothing is
  // recorded, so the sound keeps pace with the game and a later recording starts at the right
  // moment.
  heard_.resize(framesPerStep * 2);
  mixer_->mix(heard_.data(), framesPerStep);
  if (!recording_) return;
  Recording& r = *recording_;
  for (std::int16_t s : heard_) {
    // Widened to int first because the magnitude of -32768 does not fit in 16 bits.
    int level = std::abs(static_cast<int>(s));
    r.peak = std::max(r.peak, level);
    if (level >= 32767) ++r.atFullScale;
    r.file.put(static_cast<char>(s & 0xFF));
    r.file.put(static_cast<char>((s >> 8) & 0xFF));
  }
  r.samples += heard_.size();
  ++r.steps;
}

std::string Driver::startRecording(const std::string& path) {
  if (!mixer_) return error("no mixer to record from");
  if (recording_) return error("already recording to " + recording_->path);
  auto r = std::make_unique<Recording>();
  r->path = path;
  r->file.open(path, std::ios::binary | std::ios::trunc);
  if (!r->file) return error("cannot write " + path);
  // Holds the place of the header with zero sizes; stopRecording writes the real ones over it.
  writeWavHeader(r->file, 0);
  recording_ = std::move(r);
  return "{}";
}

std::string Driver::stopRecording() {
  if (!recording_) return error("not recording");
  // Taken out of the member first, so a new recording can start even if finishing this one fails.
  std::unique_ptr<Recording> r = std::move(recording_);
  r->file.seekp(0);
  writeWavHeader(r->file, static_cast<std::uint32_t>(r->samples * 2));
  r->file.close();
  // A stream's failure sticks, so this one check also catches a write that failed during an
  // earlier step.
  if (!r->file) return error("cannot write " + r->path);
  return nlohmann::json{{"steps", r->steps},
                        {"seconds", static_cast<double>(r->samples / 2) / engine::Sound::rate},
                        {"peak", r->peak / 32767.0},
                        {"atFullScale", r->atFullScale}}
      .dump();
}

// Scales by the viewport and adds its offset: on a stage 400 wide shown 800 pixels wide from pixel
// 100, x 200 becomes 100 + 200 * 800 / 400 = 500.
engine::Point Driver::toPixels(float x, float y) {
  engine::Rect vp = app_.viewport();
  engine::Stage& s = app_.stage();
  return {vp.x + x * vp.width / s.stageWidth(), vp.y + y * vp.height / s.stageHeight()};
}

engine::DisplayObject* Driver::find(std::string_view name) {
  engine::DisplayObject* found = nullptr;
  visit(app_.stage(), [&](engine::DisplayObject& o) {
    if (!found && o.name() == name && shown(o)) found = &o;
    // Returning false after a match stops the walk from going deeper, and the test on found keeps
    // a later object of the same name from replacing the first.
    return !found;
  });
  return found;
}

std::string Driver::tapAt(float x, float y) {
  app_.touch(0, engine::TouchPhase::Began, toPixels(x, y));
  // The step between touch and release lets the game run once with the finger down; a tap
  // therefore takes two steps.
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
    // The last position is kept because release names only the finger, and its touch ends where
    // the finger was last put.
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
    // A repeated request is refused, so the application gets activate and deactivate strictly in
    // turn.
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
    // An empty string means the picture was taken; otherwise it is the reason it was not.
    std::string why = shooter_(w[1]);
    return why.empty() ? "{}" : error(why);
  }
  if (cmd == "record") {
    if (!args(1)) return error("usage: record FILE.wav");
    return startRecording(w[1]);
  }
  if (cmd == "stoprecord") {
    if (!args(0)) return error("usage: stoprecord");
    return stopRecording();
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
