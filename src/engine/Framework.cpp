#include "engine/Framework.hpp"

#include "engine/Painter.hpp"

namespace engine {

Framework::Framework(Platform& platform, float stageWidth, float stageHeight)
    : platform_(platform), stage_(std::make_shared<Stage>(stageWidth, stageHeight)), dice_(platform.seed()) {
  viewport_ = {0, 0, stageWidth, stageHeight};
}

Framework::~Framework() {
  clock_.purge();
  stage_->removeChildren();
  stage_->releaseRemoved();
}

void Framework::setRoot(DisplayObjectPtr root) {
  if (root_) stage_->removeChild(root_);
  root_ = root.get();
  if (root) stage_->addChildAt(std::move(root), 0);
}

Point Framework::toStage(Point px) const {
  if (viewport_.width <= 0 || viewport_.height <= 0) return px;
  return {(px.x - viewport_.x) * stage_->stageWidth() / viewport_.width,
          (px.y - viewport_.y) * stage_->stageHeight() / viewport_.height};
}

void Framework::stop() {
  // Whatever is held when the game stops is let go now, so that nothing stays pressed across a suspension.
  releaseAll();
  started_ = false;
}

void Framework::touch(int finger, TouchPhase phase, Point pixels) {
  if (!started_) return;
  pending_.push_back({Input::Kind::Touch, finger, phase, toStage(pixels)});
}

void Framework::keyDown(int code) {
  if (!started_) return;
  pending_.push_back({Input::Kind::KeyDown, code, TouchPhase::Hover, {}});
}

void Framework::keyUp(int code) {
  if (!started_) return;
  pending_.push_back({Input::Kind::KeyUp, code, TouchPhase::Hover, {}});
}

void Framework::releaseAll() {
  pending_.clear();
  auto keys = keysDown_;
  for (int code : keys) {
    keysDown_.erase(code);
    stage_->keyUp(code);
  }
  stage_->cancelTouches();
  stage_->releaseRemoved();
}

void Framework::deliver(const Input& in) {
  switch (in.kind) {
    case Input::Kind::Touch:
      stage_->touch(in.code, in.phase, in.where);
      break;
    case Input::Kind::KeyDown:
      keysDown_.insert(in.code);
      stage_->keyDown(in.code);
      break;
    case Input::Kind::KeyUp:
      if (keysDown_.erase(in.code)) stage_->keyUp(in.code);
      break;
  }
}

void Framework::step() {
  if (!started_) return;
  clock_.tick();
  // Deliver what arrived since the last step; a release that follows its own press in this batch waits a step,
  // so that the press is seen by at least one frame.
  std::deque<Input> later;
  std::set<int> pressedKeys, pressedFingers;
  bool touched = false;
  while (!pending_.empty()) {
    Input in = pending_.front();
    pending_.pop_front();
    const bool lifts = in.phase == TouchPhase::Ended || in.phase == TouchPhase::Cancelled;
    bool isRelease = (in.kind == Input::Kind::KeyUp && pressedKeys.count(in.code)) ||
                     (in.kind == Input::Kind::Touch && lifts && pressedFingers.count(in.code));
    bool blocked = false;
    for (auto& l : later)
      blocked |= l.code == in.code && (l.kind == Input::Kind::Touch) == (in.kind == Input::Kind::Touch);
    if (isRelease || blocked) {
      later.push_back(in);
      continue;
    }
    if (in.kind == Input::Kind::KeyDown) pressedKeys.insert(in.code);
    if (in.kind == Input::Kind::Touch && in.phase == TouchPhase::Began) pressedFingers.insert(in.code);
    touched |= in.kind == Input::Kind::Touch;
    deliver(in);
  }
  pending_ = std::move(later);
  // The touches of one step are one update: whoever must weigh them together does so now, before the frame.
  if (touched) stage_->dispatchEventWith(events::TouchUpdate);
  stage_->broadcastEnterFrame(Clock::stepSeconds);
  clock_.advanceTime(Clock::stepSeconds);
  stage_->releaseRemoved();
}

void Framework::render(Painter& painter) {
  RenderState s{painter, stage_->transformationMatrix(), stage_->alpha(), BlendMode::Normal};
  stage_->render(s);
}

}  // namespace engine
