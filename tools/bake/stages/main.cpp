// bake-stages ROOT [PICTURE...]: bakes the stage pictures of the checkout at ROOT.
#include "Stages.hpp"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bake-stages ROOT [PICTURE...]\n";
    return 2;
  }
  try {
    const std::vector<std::string> only(argv + 2, argv + argc);
    bake::stages::bakeBackdrops(argv[1], only);
    if (only.empty()) bake::stages::drawStageSheet(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "bake-stages: " << e.what() << '\n';
    return 1;
  }
}
