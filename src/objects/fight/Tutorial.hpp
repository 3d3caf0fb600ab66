#pragma once

// The overlay of hint pictures and captions over the touch controls: the basic controls in the first fight, the
// first super meter, and the transformation in the scripted fight where the hero first transforms. It only shows
// and arranges; others decide when it shows and which arrangement (`state`) it takes. Its coordinates are half
// stage pixels: the touch layer draws it at scale 2.

#include <string>

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/TextField.hpp"

namespace brodek {

class Tutorial : public engine::Container {
 public:
  explicit Tutorial(Services& services);

  // "basic", "super", "transform1" or "transform2"; any other value only records itself.
  void setTutorial(const std::string& tipo);

  engine::Clip* hintMove = nullptr;
  engine::Clip* hintPunch = nullptr;
  engine::Clip* hintKick = nullptr;
  engine::Clip* hintSuper = nullptr;
  engine::Clip* hintTransform = nullptr;
  engine::TextField* caption1 = nullptr;
  engine::TextField* caption2 = nullptr;
  engine::TextField* caption3 = nullptr;
  engine::TextField* explanation = nullptr;
  std::string state;  // empty until the first setTutorial

 private:
  void build();
  engine::Clip* hint(std::string_view prefix, double fps, float px, float py);
  // Sets a caption centred on `centreX`, in a slot `width` units wide: at the font's own size where it fits,
  // otherwise shrunk to the slot's width, so that no caption runs off its banner or into its neighbour.
  void placeBasicCaptions();
  void place(engine::TextField* caption, const std::string& text, float centreX, float width, float py);

  Services& s_;
};

}  // namespace brodek
