#pragma once

// The full-screen story scenes: the intro that opens a run (the narrator, the hero's opening words, the committee's
// letter), the ending after the final boss (the newspaper, the narrator, the congratulations) and the defeat (the
// narrator, the offer of the run's one retry, the game over). Every page turns with a tap anywhere.

#include <string>

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"

namespace brodek {

enum class SceneKind { Intro, Win, Lose };

// The score as the scenes print it: "SCORE: 1.234.000", with the new-record line when the run set or tied it.
std::string scoreLine(const GameConfig& config);

class Escena : public engine::Container {
 public:
  Escena(Services& services, SceneKind kind);

  SceneKind kind() const { return kind_; }

  // A tap on the curtain: the next page.
  void turnPage();
  // The retry offer's two answers.
  void retry();
  void cancelRetry();

  int sceneProgress = 0;
  int cutreTimer = 0;
  int numDialogo = 1;
  std::size_t numLetra = 0;
  std::string txt;

  // The parts; null until the scene joins the stage (and for parts another kind has not).
  engine::Quad* background = nullptr;
  engine::TextField* menuText1 = nullptr;
  // A dark plate under the defeat's and the ending's narration and the score printed under it, fitted to all their
  // lines every frame, so that the text reads over the figures of the pictures behind it.
  engine::Quad* narrationPlate = nullptr;
  engine::TextField* textoBoton = nullptr;
  engine::TextField* textoDialogo = nullptr;
  engine::Quad* cuadradacoNegro = nullptr;
  engine::Image* sceneImg0 = nullptr;
  engine::Image* sceneImg1 = nullptr;
  engine::Clip* bocadillo = nullptr;
  engine::Clip* confetti1 = nullptr;
  engine::Clip* confetti2 = nullptr;
  engine::Clip* jeto = nullptr;
  engine::Image* newspaper = nullptr;
  engine::TextField* shareText = nullptr;
  engine::Container* retryOffer = nullptr;
  engine::DisplayObject* retryButton = nullptr;
  engine::DisplayObject* cancelButton = nullptr;

 private:
  void build();
  void fitNarrationPlate();
  void buildIntro();
  void buildLose();
  void buildWin();
  void step();
  void introStep();
  void loseStep();
  void winStep();
  void introTap();
  void loseTap();
  void winTap();
  void typeIntroLine();
  void openRetryOffer();
  void gameOver();
  void queueEarnings();
  void showScore(float px, float py);
  engine::TextField& addText(float w, float h, float px, float py, std::string text, engine::TextFormat format);

  Services& s_;
  SceneKind kind_;
  bool built_ = false;
};

}  // namespace brodek
