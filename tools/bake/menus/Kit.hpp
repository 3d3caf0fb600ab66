// What every menu painter shares: the materials, the hero's parts and the two typefaces, and the small emblems that
// recur from screen to screen (the coin, the padlock, the tick).
#pragma once

#include "Ink.hpp"
#include "rig/Fighter.hpp"
#include "rig/Library.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bake::menus {

struct Kit {
  rig::Materials mats;
  std::unique_ptr<rig::Library> lib;
  std::unique_ptr<rig::Fighter> fighter;
  cairo_font_face_t* heavy = nullptr;  // banner face
  cairo_font_face_t* pixel = nullptr;  // the 8-texel face
  ink::Pal gold, royal, violet, ember, red, teal, cream, steel, lime, dark, flame, silver;
  ink::Pal mat(const std::string& n) const { return ink::pal(mats, n); }
};

Kit kit(const std::filesystem::path& root);

// The Zovozevado coin, a padlock `s` times its 12 by 17 size at (x, y), a tick 17 by 15 times `s`.
void coin(const Kit& k, cairo_t* cr, double cx, double cy, double r);
void padlock(const Kit& k, cairo_t* cr, double x, double y, double s, const ink::Pal& metal);
void check(const Kit& k, cairo_t* cr, double x, double y, double s);

// The menu screens' frames (play menu, training, difficulty, money, achievements) and the mastery board's.
std::vector<Frame> screens(const Kit& k);
std::vector<Frame> mastery(const Kit& k);

}  // namespace bake::menus
