// What the baker makes and where it goes. A module contributes frames to one named atlas; an atlas is written from
// all of its modules at once, so several modules (the hero's costumes, his faces, the menus' art) share the main
// atlas. Pictures and fonts are baked on their own.
#pragma once

#include "core/Atlas.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Module {
  std::string name;   // for messages
  std::string atlas;  // Game, SheetAtlas1 ... SheetAtlas7
  std::function<std::vector<Frame>()> frames;
};

// Every module of the baker, given the checkout's root.
std::vector<Module> modules(const std::filesystem::path& root);

// Bakes the named atlases, pictures, "fonts" and "sheets", or everything when `names` is empty.
void run(const std::filesystem::path& root, const std::vector<std::string>& names);

}  // namespace bake
