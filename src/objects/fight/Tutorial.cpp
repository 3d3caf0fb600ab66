#include "objects/fight/Tutorial.hpp"

namespace brodek {

namespace {
using engine::HAlign;
using engine::TextFormat;
using engine::VAlign;
}  // namespace

Tutorial::Tutorial(Services& services) : s_(services) {
  setName("tutorial");
  touchable = false;
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

engine::Clip* Tutorial::hint(std::string_view prefix, double fps, float px, float py) {
  auto& clip = add<engine::Clip>(s_.assets.getAtlas().textures(prefix), fps);
  clip.setPosition(px, py);
  clip.touchable = false;
  clip.pause();  // a hint shows the frame it is set to
  return &clip;
}

void Tutorial::build() {
  if (hintMove) return;
  const Textos& tx = s_.textos();
  hintMove = hint("tuto_movimiento", 1, 0, 0);
  hintPunch = hint("tuto_punetazo", 1, 3, 0);
  hintKick = hint("tuto_patada", 1, 3, 0);
  hintSuper = hint("tuto_super", 5, 0, 0);
  hintSuper->visible = false;
  hintTransform = hint("tuto_transform", 5, 0, 2);
  hintTransform->visible = false;

  TextFormat look{.font = "smallfont", .size = TextFormat::nativeSize, .color = 0xFFFF88};
  auto caption = [&](const std::string& text, float px, float py) {
    auto& field = add<engine::TextField>(s_.assets.fonts(), 300, 20, text, look);
    field.setPosition(px, py);
    field.touchable = false;
    return &field;
  };
  caption1 = caption(tx.MOVIMIENTO, -102, 208);
  caption2 = caption(tx.PATADA, 135, 208);
  caption3 = caption(tx.PUNETAZO, 195, 208);
  placeBasicCaptions();
  TextFormat small{.font = "fontPressStart",
                   .size = 5,
                   .color = 0xFFEEDD,
                   .hAlign = HAlign::Left,
                   .vAlign = VAlign::Top,
                   .leading = 2};
  explanation = &add<engine::TextField>(s_.assets.fonts(), 300, 100, tx.TRANSFORMATE_AL_TENER_SUPER, small);
  explanation->setPosition(50, 30);
  explanation->touchable = false;
  explanation->visible = false;
}

void Tutorial::place(engine::TextField* caption, const std::string& text, float centreX, float width, float py) {
  TextFormat f = caption->format();
  f.size = TextFormat::nativeSize;
  caption->setFormat(f);
  caption->setBoxSize(4 * width, 20);  // wide enough to measure the text on one line
  caption->setText(text);
  const float natural = caption->textBounds().width;
  if (natural > width) {
    const engine::BitmapFont* font = s_.assets.fonts().bitmapFont(f.font);
    f.size = (font ? static_cast<float>(font->size()) : 8.0f) * width / natural;
    caption->setFormat(f);
  }
  caption->setBoxSize(width, 20);
  caption->setPosition(centreX - width / 2, py);
  caption->visible = true;
}

void Tutorial::placeBasicCaptions() {
  // The labels' bar: the joystick's at the left edge, the kick and punch buttons' side by side at the right.
  const Textos& tx = s_.textos();
  place(caption1, tx.MOVIMIENTO, 50, 92, 208);
  place(caption2, tx.PATADA, 283, 56, 208);
  place(caption3, tx.PUNETAZO, 348, 66, 208);
}

void Tutorial::setTutorial(const std::string& tipo) {
  build();
  const Textos& tx = s_.textos();
  state = tipo;
  explanation->visible = false;
  auto only = [this](engine::Clip* shown) {
    for (engine::Clip* h : {hintMove, hintPunch, hintKick, hintSuper, hintTransform}) h->visible = false;
    if (shown) shown->visible = true;
  };
  auto align = [](engine::TextField* field, HAlign h) {
    TextFormat f = field->format();
    f.hAlign = h;
    field->setFormat(f);
  };
  if (tipo == "basic") {
    only(nullptr);
    hintMove->visible = hintPunch->visible = hintKick->visible = true;
    hintTransform->setCurrentFrame(1);
    align(caption3, HAlign::Center);
    placeBasicCaptions();
  } else if (tipo == "super") {
    only(hintSuper);
    hintTransform->setCurrentFrame(1);
    // Inside the two banners of the hint, clear of their ends; the upper one keeps right of the combo counter, the
    // lower one ends before the hand and ring that point at the punch button.
    place(caption1, tx.HAS_CONSEGUIDO_SUPER, 268, 214, 34);
    place(caption2, tx.MANTEN_PUÑETAZO, 219, 222, 208);
    place(caption3, "", 345, 300, 208);
  } else if (tipo == "transform1") {
    // As with the super hint, the banner's caption ends before the hand and ring, here over the kick button.
    only(hintTransform);
    hintTransform->setCurrentFrame(0);
    place(caption1, "", 48, 300, 211);
    place(caption2, tx.MANTEN_PATADA, 155, 212, 208);
    align(caption3, HAlign::Left);
    place(caption3, tx.SUPERTRANSFORMACION_APRENDIDA, 200, 300, 12);
    explanation->visible = true;
  } else if (tipo == "transform2") {
    only(hintTransform);
    hintTransform->setCurrentFrame(1);
    place(caption1, "", 48, 300, 208);
    caption1->visible = false;
    place(caption2, tx.MANTEN_PATADA, 155, 212, 208);
    place(caption3, "", 345, 300, 208);
  }
}

}  // namespace brodek
