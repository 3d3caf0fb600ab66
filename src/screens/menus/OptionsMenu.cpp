/*
 * Builds four buttons inside a scroller, then puts a credits page in their place in that same
 * scroller when the credits button is released. Touches drive the rest: isPressed first decides
 * whether the finger is dragging, then changes the shared config and the labels at once, while
 * leaving through the back button is what stores the config. The frame step only darkens the
 * backdrop, and stays idle until openCredits gives it a first trace of alpha. createMenuArt must
 * come before the touch handling and the credits, which use the objects it makes.
 */
#include "screens/menus/OptionsMenu.hpp"

#include <cmath>
#include <string>

#include "core/ScreenChange.hpp"
#include "objects/widgets/MenuArt.hpp"

namespace brodek {

namespace {

struct CreditEntry {
  std::string_view es, en;  // the line as each language writes it
  std::string_view page;    // the address shown under it, short enough for its link area to cover it
};

// Who made what: the team, and the free tools and typefaces it made the game with. No one else is named.
constexpr CreditEntry kDesign{"EQUIPO BRODEK VANTOR ZODERIV CON CAIRO", "THE BRODEK VANTOR ZODERIV TEAM WITH CAIRO",
                              "cairographics.org"};
constexpr CreditEntry kMusic{"EQUIPO BRODEK VANTOR ZODERIV CON FLUIDSYNTH",
                             "THE BRODEK VANTOR ZODERIV TEAM WITH FLUIDSYNTH", "fluidsynth.org"};
constexpr CreditEntry kScript{"EQUIPO BRODEK VANTOR ZODERIV,<br>ROTULADO CON PRESS START 2P",
                              "THE BRODEK VANTOR ZODERIV TEAM,<br>LETTERED IN PRESS START 2P", "fonts.google.com"};
// Every voice is synthesised and then shaped: the two tools and their pages.
constexpr CreditEntry kVoices[2] = {{"eSpeak NG", "eSpeak NG", "github.com/espeak-ng/espeak-ng"},
                                    {"SoX", "SoX", "sox.sourceforge.net"}};
// Plain lines without a page or a second language, so they bypass entry() and read the same in
// Spanish and English.
constexpr std::string_view kThanks[4] = {"SDL, FreeType, stb_image, libvorbis", "cairo, librsvg, nlohmann/json",
                                         "abcMIDI, FluidR3 GM, vorbis-tools", "Archivo Black, Liberation Sans"};

// The result is markup, so the field that shows it needs setMarkup(true).
std::string entry(std::string_view name, std::string_view page) {
  return std::string(name) + "<br><font color='#eac006' size='6'>" + std::string(page) + "</font>";
}

}  // namespace

void OptionsMenu::createMenuArt() {
  Textos& t = s_.textos();
  // Added before the scroller so that it lies behind the buttons and the credits, and untouchable
  // because it spans the whole view.
  darkLayer = &add<engine::Quad>(384, 224, 0x111111);
  darkLayer->setAlpha(0);
  darkLayer->touchable = false;
  scroller = addChild(std::make_shared<Scroller>(380, 300));
  scroller->x = 15;
  // The three arrays run in parallel: position i ties a member to its label and name, and sets its
  // row, at y 26, 71, 116 and 161.
  Boton** buttons[4] = {&musicButton, &soundButton, &langButton, &creditsButton};
  const std::string labels[4] = {t.MUSICA, t.EFECTOS, t.IDIOMA, t.CREDITOS};
  const char* names[4] = {"musicButton", "soundButton", "langButton", "creditsButton"};
  for (int i = 0; i < 4; ++i) {
    *buttons[i] = scroller->addChild(std::make_shared<Boton>(s_, "L", labels[i], "toggler"));
    (*buttons[i])->setName(names[i]);
    (*buttons[i])->setPosition(42, 26 + 45 * static_cast<float>(i));
  }
  musicButton->toggle(s_.config.music);
  soundButton->toggle(s_.config.sound);
  // Any value other than LangEN counts as Spanish, here as in openCredits and isPressed.
  langButton->textoToggle->setText(s_.config.language == "LangEN" ? "ENG" : "ESP");
  backButton = &addBackButton();
}

// Leaves the ENG or ESP mark alone, since isPressed has already set it by the time it calls this.
void OptionsMenu::relabel() {
  Textos& t = s_.textos();
  langButton->textoBoton->setText(t.IDIOMA);
  musicButton->textoBoton->setText(t.MUSICA);
  creditsButton->textoBoton->setText(t.CREDITOS);
  soundButton->textoBoton->setText(t.EFECTOS);
  musicButton->toggle(s_.config.music);
  soundButton->toggle(s_.config.sound);
}

// Each call adds a new set of texts and moves the scroller down another 300, as nothing here
// removes an earlier set.
void OptionsMenu::openCredits() {
  Textos& t = s_.textos();
  const bool es = s_.config.language != "LangEN";
  const auto heading = menu::bitmapFormat(0xFFFF88);
  auto small = heading;
  small.font = "smallfont";
  auto names = menu::pressStart(7, 0xFFFFFF, engine::HAlign::Center, engine::VAlign::Top);
  names.leading = 2;  // the small address under a name stays clear of it
  const std::string headings[5] = {t.CREDITO_DISENO_PROGRAMACION, t.CREDITO_MUSICAS_ORIGINALES, t.CREDITO_IDEA_GUION,
                                   t.CREDITO_VOCES, t.CREDITO_AGRADECIMIENTOS};
  // The thanks follow the voices at the gap that the first names keep from the next heading, however many voices
  // there are; the closing paragraph keeps its distance from the thanks.
  float headingY[5] = {30, 86, 142, 198, 0};
  const CreditEntry* linked[3] = {&kDesign, &kMusic, &kScript};
  engine::TextField* namesOf[5] = {};
  for (int i = 0; i < 5; ++i) {
    if (i == 4) {
      // Measurable only now that the first and the voices' fields hold their text. If the first
      // names end at 74, the gap is 86 - 74 = 12, and voices ending at 260 put this heading at
      // 272.
      const float gap = headingY[1] - (namesOf[0]->y + namesOf[0]->textBounds().bottom());
      headingY[4] = std::round(namesOf[3]->y + namesOf[3]->textBounds().bottom() + gap);
    }
    // A long heading wraps upward, so the names below keep their place.
    auto wrapped = small;
    wrapped.vAlign = engine::VAlign::Bottom;
    // For the first heading the box runs from 22 to 48, just above its names at 50.
    menu::addText(*scroller, s_, 340, 26, headings[i], wrapped, 5, headingY[i] - 8);
    std::string html;
    if (i < 3) {
      const CreditEntry& e = *linked[i];
      html = entry(es ? e.es : e.en, e.page);
    } else if (i == 3) {
      // The break goes in front of each entry but the first, which leaves a blank line between two
      // voices and none at the top.
      for (const CreditEntry& e : kVoices) html += (html.empty() ? "" : "<br><br>") + entry(es ? e.es : e.en, e.page);
    } else {
      for (auto v : kThanks) html += std::string(v) + "<br>";
    }
    auto& field = menu::addText(*scroller, s_, 340, i == 3 ? 90 : 60, html, names, 5, headingY[i] + 20);
    field.setMarkup(true);
    namesOf[i] = &field;
    if (i < 3) {
      auto& area = menu::addHitArea(*scroller, 105, headingY[i] + 20, 120, 30);
      area.setName("link" + std::to_string(i));
      linkAreas[static_cast<std::size_t>(i)] = &area;
    }
  }
  auto closing = menu::pressStart(6.5f, 0xFFEEDD, engine::HAlign::Center, engine::VAlign::Top);
  closing.leading = 1.5f;  // the pixel face has no air of its own between lines
  menu::addText(*scroller, s_, 340, 150, t.CREDITO_TEXTO_ADICIONAL, closing, 5, headingY[4] + 100).setMarkup(true);
  for (Boton* b : {musicButton, soundButton, langButton, creditsButton}) b->visible = false;
  // Starts the fade: onFrame ignores an alpha of 0.01 or less.
  darkLayer->setAlpha(0.05f);
  scroller->y += 300;
}

void OptionsMenu::onFrame() {
  // Adds 0.05 a frame and stops once the alpha reaches 0.9, so the backdrop never turns fully
  // opaque.
  if (darkLayer && darkLayer->alpha() > 0.01f && darkLayer->alpha() < 0.9f) {
    darkLayer->setAlpha(darkLayer->alpha() + 0.05f);
  }
}

void OptionsMenu::isPressed(engine::Event& event) {
  using engine::TouchPhase;
  GameConfig& c = s_.config;
  if (const engine::Touch* t = event.touch(*this)) {
    if (t->phase == TouchPhase::Began) {
      iniY = t->global.y;
      scrolleando = false;
    } else if (t->phase == TouchPhase::Moved && std::abs(t->global.y - iniY) > 30) {
      // A press at 100 that moves to 130 is still a tap; at 131 it becomes a drag, and stays one
      // until the next press, so its release triggers no button or link.
      scrolleando = true;
    }
  }
  if (scrolleando) return;
  if (touchOn(event, backButton, TouchPhase::Began)) {
    c.store();
    requestScreenChange(*this, ScreenTarget::Menu);
    return;
  }
  for (Boton* b : {musicButton, soundButton, langButton, creditsButton}) {
    if (touchOn(event, b, TouchPhase::Began)) b->activar();
  }
  if (touchOn(event, musicButton, TouchPhase::Ended)) {
    if (c.music) {
      // The flag is still true here and is already true again before the volume is restored, so
      // both volume calls run with music on in the config.
      s_.audio.setMusicVolumeTo(0);
      c.music = false;
    } else {
      c.music = true;
      s_.audio.setMusicVolumeTo(SoundPlayer::musicVolume);
    }
    musicButton->toggle(c.music);
  }
  if (touchOn(event, soundButton, TouchPhase::Ended)) {
    c.sound = !c.sound;
    soundButton->toggle(c.sound);
  }
  if (touchOn(event, langButton, TouchPhase::Ended)) {
    c.language = c.language == "LangEN" ? "LangES" : "LangEN";
    langButton->textoToggle->setText(c.language == "LangEN" ? "ENG" : "ESP");
    // Comes before relabel, which fetches the texts again.
    c.setLanguage();
    relabel();
  }
  if (touchOn(event, creditsButton, TouchPhase::Ended)) {
    openCredits();
    // Without this return the same release would go on to be tested against the link areas just
    // created.
    return;
  }
  for (std::size_t i = 0; i < linkAreas.size(); ++i) {
    if (touchOn(event, linkAreas[i], TouchPhase::Ended)) s_.framework.platform().openUrl(links[i]);
  }
}

}  // namespace brodek
