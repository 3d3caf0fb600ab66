// bake-stages ROOT [PICTURE...]: bakes the stage pictures of the checkout at ROOT.
#include "Stages.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bake-stages ROOT [PICTURE...]\n";
    return 2;
  }
  try {
    bake::stages::bakeBackdrops(argv[1], {argv + 2, argv + argc});
  } catch (const std::exception& e) {
    std::cerr << "bake-stages: " << e.what() << '\n';
    return 1;
  }
}
