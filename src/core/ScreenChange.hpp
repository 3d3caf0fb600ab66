#pragma once

#include <string_view>

#include "core/StageRules.hpp"
#include "engine/DisplayObject.hpp"

namespace brodek {

// The bubbling request of a screen that wants to leave; the root alone handles it.
inline constexpr std::string_view SCREEN_CHANGE = "SCREEN_CHANGE";

struct ScreenChangeData {
  ScreenTarget target;
};

// Sent on the sender itself, from whatever depth it lies at.
inline void requestScreenChange(engine::DisplayObject& sender, ScreenTarget target) {
  sender.dispatchEventWith(SCREEN_CHANGE, true, ScreenChangeData{target});
}

}  // namespace brodek
