#include "Stages.hpp"

#include "Scenery.hpp"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace bake::stages {

// Pairs that the game cross-fades (the rift's pulse, the mastery ladder, the hell's breath) share one layout and
// differ only in their palette, so that a fade reads as light changing rather than two pictures smearing.
const std::vector<Backdrop>& backdrops() {
  static const std::vector<Backdrop> table = {
      {"StageTarvil", "tarvil", drawTarvil},          {"StageKranzer", "kranzer", drawKranzer},
      {"StageNefira", "nefira", drawNefira},          {"StageOrvano", "orvano", drawOrvano},
      {"StageDanKorvel", "danKorvel", drawDanKorvel}, {"StageBr0dek", "br0dek", drawBr0dek},
      {"StageKedorb0", "kedorb0", drawKedorb},        {"StageKedorb1", "kedorb1", drawKedorb},
      {"StageTraining", "training", drawTraining},    {"StageDesafio", "desafio", drawMastery},
      {"StageDesafioB", "desafioB", drawMastery},     {"StageDesafioC", "desafioC", drawMastery},
      {"StageInfernoA", "infernoA", drawInferno},     {"StageInfernoB", "infernoB", drawInferno},
  };
  return table;
}

int bakeBackdrops(const std::filesystem::path& root, const std::vector<std::string>& only) {
  const auto& table = backdrops();
  for (const auto& name : only)
    if (std::none_of(table.begin(), table.end(), [&](const Backdrop& b) { return b.name == name; }))
      throw std::runtime_error("no stage picture called " + name);
  std::filesystem::create_directories(root / "assets/pictures");
  int written = 0;
  for (const auto& b : table) {
    if (!only.empty() && std::find(only.begin(), only.end(), b.name) == only.end()) continue;
    const auto palette = Palette::load(root / "art/stages" / (b.palette + ".json"));
    Canvas canvas(pictureWidth, pictureHeight, -pictureLeft, -pictureTop);
    Dice dice(7);  // one seed for all: paired pictures must scatter their details identically
    b.draw(canvas, palette, dice);
    canvas.finish(96);
    canvas.writePng(root / "assets/pictures" / (b.name + ".png"));
    std::cout << "stage picture " << b.name << '\n';
    ++written;
  }
  return written;
}

}  // namespace bake::stages
