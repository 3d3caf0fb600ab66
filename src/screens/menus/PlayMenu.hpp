#pragma once

// Where the hero's costume and the game mode are chosen: twenty costume cells with a live preview, costumes bought
// with money, how a locked costume or mode is opened, and the start towards the chosen mode's setup.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clip.hpp"
#include "objects/widgets/BlackPopUp.hpp"
#include "objects/widgets/Boton.hpp"
#include "objects/widgets/HudMoney.hpp"
#include "screens/menus/SubScreen.hpp"

namespace brodek {

class PlayMenu : public SubScreen {
 public:
  using SubScreen::SubScreen;

  struct Cell {
    engine::Image* frame = nullptr;
    engine::Image* highlight = nullptr;
    engine::Image* portrait = nullptr;
    engine::DisplayObject* area = nullptr;  // what takes the cell's touches
    engine::Clip* stand = nullptr;
    engine::Clip* jump = nullptr;
  };

  int selectedSkin = 0;
  std::array<Cell, 20> cells{};
  engine::DisplayObject* lightningImg = nullptr;
  engine::DisplayObject* vantorIcon = nullptr;
  engine::DisplayObject* skinBlockedOff = nullptr;
  engine::DisplayObject* skinBlockedOn = nullptr;
  engine::DisplayObject* empezarOff = nullptr;
  engine::DisplayObject* empezarOn = nullptr;
  engine::DisplayObject* blackground = nullptr;
  engine::DisplayObject* modeBlockedOff = nullptr;
  engine::DisplayObject* modeBlockedOn = nullptr;
  engine::DisplayObject* backButton = nullptr;
  engine::TextField* skinName = nullptr;
  engine::TextField* skinDescription = nullptr;
  Boton* botonCompra = nullptr;
  Boton* botonLogro = nullptr;
  Boton* modeButton = nullptr;
  HudMoney* hudMoney = nullptr;
  BlackPopUp* popUpInfo = nullptr;

  bool owned(int skin) const;
  bool modeLocked() const;
  bool startWorks() const;
  void setMode();
  void touchCell(int index);
  void comprarSkin();
  void mostrarPopUpInfo(engine::Point where, const std::string& key);

 protected:
  void createMenuArt() override;
  void isPressed(engine::Event& event) override;
  void onFrame() override;

 private:
  void createHeader();
  void createSkinButton(int index);
  void showPreview(engine::Clip* clip);
  void changeAnimToStand();
  void showRecord(int index);
  std::shared_ptr<BlackPopUp> popUpHold_;
  std::unique_ptr<engine::Texture> header_;
};

}  // namespace brodek
