#pragma once

// The mastery mode's setup: three slot cards, the round record, the money and the transcendence level, and the start
// of an endless run. Its board sells the thirty masteries level by level in a honeycomb, equips one into the slot
// being edited (never two similar ones) and, once all are bought, lets the player transcend.

#include <array>
#include <map>
#include <string>

#include "engine/Clip.hpp"
#include "objects/widgets/BlackPopUp.hpp"
#include "objects/widgets/Boton.hpp"
#include "objects/widgets/HudMoney.hpp"
#include "screens/menus/SubScreen.hpp"

namespace brodek {

// A mastery slot card: locked (-1), empty (0) or a mastery id.
class Maestria : public engine::Container {
 public:
  Maestria(Services& services, int idNum);
  int id;
  engine::DisplayObject* maestriaCelda = nullptr;
  engine::DisplayObject* maestriaReborde = nullptr;
  engine::DisplayObject* brilloMaestria = nullptr;
  engine::TextField* textoMaestria = nullptr;
  engine::TextField* textoNivel = nullptr;
  engine::TextField* exclamacion = nullptr;

  void changeMaestriaId(int newId);
  static constexpr float width = 150;
  static constexpr float height = 48;

 private:
  void createMaestriaArt();
  Services& s_;
  bool built_ = false;
};

std::string pasarATresCifras(int n);

class MaestriaMenu : public SubScreen {
 public:
  using SubScreen::SubScreen;

  int maestriaSeleccionada = 1;
  int currentSlotMaestria = 0;
  int ultimoNivelDesbloqueado = 100;
  bool visibilizarBotones = true;
  std::map<std::string, engine::DisplayObject*> hexagonosArray;
  engine::Quad* power = nullptr;

  std::array<Maestria*, 3> slots{};
  Maestria* maestriaInfo = nullptr;
  Boton* startButton = nullptr;
  engine::DisplayObject* backButton = nullptr;
  engine::DisplayObject* transcendenceHud = nullptr;
  engine::TextField* textoTranscendence1 = nullptr;
  engine::TextField* textoTranscendence2 = nullptr;
  engine::TextField* textoRecord = nullptr;
  HudMoney* hudMoney = nullptr;

  BlackPopUp* popUpSelectMaestria = nullptr;
  Scroller* scroll = nullptr;
  Boton* botonComprar = nullptr;
  Boton* botonEquipar = nullptr;
  engine::TextField* descripcionMaestria = nullptr;
  engine::TextField* maestriaSimilarText = nullptr;
  std::array<engine::TextField*, 6> textoMaestrias{};
  engine::DisplayObject* transcenderArt = nullptr;
  BlackPopUp* popUpTranscendence = nullptr;
  Boton* botonTranscender = nullptr;

  void showTranscendence();
  void crearPopUpMaestrias(float popX, float popY);
  void createHexagon(int idMaestria);
  void ponerFiltro(int idAPoner);
  void ponerTodosLosFiltros();
  bool isMaestriaAvailable(int idAComprobar) const;  // true: blocked for the edited slot
  void seleccionarMaestria();
  float getCentroGlobalXDeHexagono(int id) const;
  float getCentroGlobalYDeHexagono(int id) const;
  void crearPopUpTranscender(float popX, float popY);

  bool bought(int id) const;
  void comprarMaestria();
  void equipar(const engine::Touch& touch);
  void transcender();
  bool boardOpen() const { return popUpSelectMaestria && popUpSelectMaestria->parent() && popUpSelectMaestria->activo; }
  bool confirmationOpen() const {
    return popUpTranscendence && popUpTranscendence->parent() && popUpTranscendence->activo;
  }

  static engine::Point hexagonPlace(int id, int nivel);

 protected:
  void createMenuArt() override;
  void isPressed(engine::Event& event) override;
  void onFrame() override;

 private:
  const MasteryRow& row(int id) const;
  // The frames leave by themselves; holding them keeps the pointers above safe to ask.
  std::shared_ptr<BlackPopUp> boardHold_, confirmHold_;
  Maestria* replaceSlot(int slot, int id);
};

}  // namespace brodek
