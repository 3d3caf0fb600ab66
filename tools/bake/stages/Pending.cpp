/*
 * Gives three stages empty drawing functions that leave canvas and dice untouched.
 */
#include "Scenery.hpp"
#include "Stages.hpp"
namespace bake::stages {
void drawTraining(Canvas&, const Palette&, Dice&) {}
void drawMastery(Canvas&, const Palette&, Dice&) {}
void drawInferno(Canvas&, const Palette&, Dice&) {}
}  // namespace bake::stages
