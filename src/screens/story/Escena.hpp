#pragma once

// A temporary stand-in for the story scenes, until they are built: the narration pages, one per tap, and then the
// way on.

#include <string>
#include <vector>

#include "core/Services.hpp"
#include "engine/Container.hpp"
#include "engine/TextField.hpp"

namespace brodek {

enum class SceneKind { Intro, Win, Lose };

class Escena : public engine::Container {
 public:
  Escena(Services& services, SceneKind kind);

  SceneKind kind() const { return kind_; }

 private:
  void build();
  void nextPage();
  std::vector<std::string> pages() const;

  Services& s_;
  SceneKind kind_;
  engine::TextField* narration_ = nullptr;
  std::size_t page_ = 0;
};

}  // namespace brodek
