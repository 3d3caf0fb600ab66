// The fourteen stage pictures: each a draw function over its palette file art/stages/<palette>.json.
#pragma once

#include "Paint.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace bake::stages {

using Draw = void (*)(Canvas&, const Palette&, Dice&);

struct Backdrop {
  std::string name;     // picture constant, also the file name under assets/pictures
  std::string palette;  // art/stages/<palette>.json
  Draw draw;
};

const std::vector<Backdrop>& backdrops();

// Bakes the named pictures (every one when `only` is empty) from root/art/stages into root/assets/pictures.
// Returns the number of pictures written; throws on an unknown name or a broken palette.
int bakeBackdrops(const std::filesystem::path& root, const std::vector<std::string>& only);

// docs/sheets/stages-camera.png: every stage picture with the camera's extreme views outlined.
void drawStageSheet(const std::filesystem::path& root);

void drawTarvil(Canvas&, const Palette&, Dice&);
void drawKranzer(Canvas&, const Palette&, Dice&);
void drawNefira(Canvas&, const Palette&, Dice&);
void drawOrvano(Canvas&, const Palette&, Dice&);
void drawDanKorvel(Canvas&, const Palette&, Dice&);
void drawBr0dek(Canvas&, const Palette&, Dice&);
void drawKedorb(Canvas&, const Palette&, Dice&);
void drawTraining(Canvas&, const Palette&, Dice&);
void drawMastery(Canvas&, const Palette&, Dice&);
void drawInferno(Canvas&, const Palette&, Dice&);

}  // namespace bake::stages
