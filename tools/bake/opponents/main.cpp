// bake-opponents ROOT [ATLAS...]: bakes the opponents' atlases of the checkout at ROOT.
#include "Opponents.hpp"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: bake-opponents ROOT [ATLAS...]\n";
    return 2;
  }
  try {
    bake::opponents::bakeOpponents(argv[1], std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "bake-opponents: " << e.what() << '\n';
    return 1;
  }
}
