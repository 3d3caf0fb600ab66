#include "Scenery.hpp"
#include "Stages.hpp"
namespace bake::stages {
void drawDanKorvel(Canvas&, const Palette&, Dice&) {}
void drawBr0dek(Canvas&, const Palette&, Dice&) {}
void drawKedorb(Canvas&, const Palette&, Dice&) {}
void drawTraining(Canvas&, const Palette&, Dice&) {}
void drawMastery(Canvas&, const Palette&, Dice&) {}
void drawInferno(Canvas&, const Palette&, Dice&) {}
}  // namespace bake::stages
