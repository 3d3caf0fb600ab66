#pragma once

// The talk of a story fight: the VS panel with both portraits and names, and a speech bubble in which the lines of
// the stage's script are typed one letter a frame. A tap anywhere turns the line. The talk to run is read from the
// round counters every frame: none decided yet is the opening talk, two won the win talk, two lost the lose talk.

#include <memory>
#include <optional>
#include <string>

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"
#include "engine/TextField.hpp"
#include "objects/fight/FightState.hpp"
#include "texts/DialogueRecord.hpp"

namespace brodek {

// What a typed line shows after `typed` characters: those characters, then one dot for each letter still to come
// of the word being typed. Counts characters, not bytes.
std::string typedLine(std::string_view line, std::size_t typed);

class Dialogues : public engine::Container {
 public:
  Dialogues(Services& services, FightState& fight);

  // The start of the clone's arrival talk: both portraits and the panel off screen, to slide in over the scene.
  void prepareForcedStart();
  // The slide-in of the panel and the portraits.
  void aparecer();
  // A touch on the panel.
  void tap();

  // The parts the fight prepares; null until the overlay joins the stage.
  engine::Quad* blackground = nullptr;
  engine::Clip* textoVS = nullptr;
  engine::Container* topBar = nullptr;
  engine::Container* bottomBar = nullptr;
  engine::Clip* imgBrodekOK = nullptr;
  engine::Clip* imgEnemyOK = nullptr;
  engine::Clip* imgBrodekKO = nullptr;
  engine::Clip* imgEnemyKO = nullptr;
  engine::Clip* bocadillo = nullptr;
  engine::Quad* botonaco = nullptr;
  engine::TextField* txtNombre1 = nullptr;
  engine::TextField* txtNombre2 = nullptr;
  engine::TextField* textoDialogo = nullptr;
  engine::TextField* textoBoton = nullptr;

  // The talk's state.
  std::string enemigoActual;
  std::string skinName;
  std::optional<DialogueScene> escena;
  std::string numAlteracion = "0";
  std::size_t numLetra = 0;
  std::string txt;
  int numLetraConSound = -2;
  bool empezar = false;
  bool forzarComienzo = false;
  double velocidadY = 0.5;
  bool ended = false;  // the talk has run its last line

  // The line the bubble is on (1 to 13), and whether the hero says it.
  int line() const { return walk_ ? walk_->position() : 1; }
  bool heroSpeaks() const { return line() % 2 == 1; }

 private:
  void build();
  void step();
  void introStep();
  void winStep();
  void loseStep();
  void begin(DialogueScene scene);
  void type();
  void placeSpeaker();
  void endTalk();
  void openMail();
  void hideHudAndBanner();
  DialogueRecord& record() const;
  float enemyPlace(const engine::DisplayObject& portrait) const { return 384 - portrait.width(); }

  Services& s_;
  FightState& fight_;
  std::optional<DialogueWalk> walk_;
  bool stopped_ = false;  // the mail has taken over
};

}  // namespace brodek
