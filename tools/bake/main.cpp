// bake ROOT [NAME...]: bakes the pictures of the checkout at ROOT into ROOT/assets, and the contact sheets into
// ROOT/docs/sheets. With no NAME, everything; otherwise only the named atlases (SheetAtlas3, Game, Kranzer ...),
// pictures (StageTarvil, PixelTrama ...), "fonts" or "sheets".
#include "Modules.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bake ROOT [NAME...]\n";
    return 2;
  }
  try {
    bake::run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "bake: " << e.what() << '\n';
    return 1;
  }
}
