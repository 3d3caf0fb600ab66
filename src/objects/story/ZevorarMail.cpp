/*
 * Drives the letter's crawl as a chain of height bands. build turns the configured stage number
 * into a target and places the letter for it; step then moves the letter once a frame, at the
 * speed of the band it is in, until the bands run out, the screen darkens and the next screen is
 * requested. The signature is placed from the letter's position each frame, so the two travel
 * together. velocidadMail scales the crawl but not the fade.
 */
#include "objects/story/ZevorarMail.hpp"

#include "core/ScreenChange.hpp"

namespace brodek {

namespace {
constexpr double kHead = 210;       // the letter's head, above the first entry
constexpr double kEntryStep = 157;  // from one stage's entry to the next
constexpr int kLastEntry = 5;       // the five historical stages have an entry; the rest never show the letter
}  // namespace

ZevorarMail::ZevorarMail(Services& services) : s_(services) {
  setName("zevorarMail");
  addEventListener(
      engine::events::AddedToStage, [this](engine::Event&) { build(); }, life());
}

std::string_view ZevorarMail::pictureName(std::string_view language, std::string_view platform, bool censored) {
  if (language != "LangES") return "ZevorarENG";
  return platform == "IOS" || censored ? "ZevorarMailCensored" : "ZevorarMail";
}

// Target 3, for example, lies at 210 + 157 * 3 = 681. A target outside 0 to 5 gives 0.
double ZevorarMail::entryPosition(int target) {
  if (target == 0) return kHead;
  if (target >= 1 && target <= kLastEntry) return kHead + kEntryStep * target;
  return 0;
}

void ZevorarMail::build() {
  GameConfig& c = s_.config;
  objetivoNum = c.stageNum + 1;
  objetivoY = entryPosition(objetivoNum);
  if (GameConfig::testeando) velocidadMail = 3;

  mail =
      &add<engine::Image>(&s_.assets.getTexture(pictureName(c.language, GameConfig::platform, GameConfig::censored)));
  mail->setPosition(0, 0);
  // Puts the entry at height 170 whatever the stage: target 1 starts at 170 - 367 = -197. That is
  // already the end of step's first band, which only the intro's letter, starting at 0, has to run
  // through.
  if (objetivoNum >= 1 && objetivoNum <= kLastEntry) mail->y = static_cast<float>(170 - objetivoY);
  // Far below the last band, so that step scrolls nothing and goes straight to the fade.
  if (objetivoNum > kLastEntry) mail->y = -20000;

  firma = &add<engine::Clip>(s_.assets.getAtlas().textures("firma"));
  firma->blendMode = engine::BlendMode::Multiply;
  firma->setAlpha(0);
  firma->touchable = false;
  firma->visible = objetivoNum >= 1 && objetivoNum <= kLastEntry;

  blackground = &add<engine::Quad>(700, 600, 0x050606);
  // The fade multiplies the alpha, which could not leave zero: from 0.01, at 1.09 a frame, it
  // needs about 54 frames.
  blackground->setAlpha(0.01f);

  addEventListener(
      engine::events::EnterFrame, [this](engine::Event&) { step(); }, life());
}

void ZevorarMail::step() {
  if (!mail) return;
  SoundPlayer& audio = s_.audio;
  if (audio.volumenActual - 0.002 >= 0) audio.setMusicVolumeTo(audio.volumenActual - 0.002);

  const double e = objetivoY;
  const double v = velocidadMail;
  mail->x = static_cast<float>(10 + mail->y / 10);

  if (objetivoNum == 6 || objetivoNum == 7) {
    // The clone's two stages: the letter is never seen.
    requestScreenChange(*this, ScreenTarget::Next);
    return;
  }

  double y = mail->y;
  // The bands are offsets from the entry, so each stage gets the same rhythm: slow over the entry,
  // quick once past it, nearly still just before the fade.
  if (y > 170 - e) {
    y -= 2 * v;
  } else if (y > 110 - e) {
    y -= 0.7 * v;
    if (y < 165 - e && firma->visible) firma->setAlpha(firma->alpha() + 0.3f);
  } else if (y > 105 - e) {
    y -= 0.3 * v;
  } else if (y > 2 - e) {
    y -= 3 * v;
  } else if (y > -e) {
    y -= 0.1 * v;
  } else if (blackground->alpha() < 1) {
    blackground->setAlpha(blackground->alpha() * 1.09f);
    x = static_cast<float>((x - 0.05) * 1.1);
  } else {
    if (objetivoNum == 0) s_.config.stageNum = 0;  // the story begins at its first stage
    mail->y = static_cast<float>(y);
    requestScreenChange(*this, ScreenTarget::Next);
    return;
  }
  mail->y = static_cast<float>(y);

  const bool lower = GameConfig::platform == "IOS" || s_.config.language != "LangES" || GameConfig::censored;
  // The letter leans by a tenth of its height; adding e / 10 cancels the difference between
  // entries, so the stamp first shows near x = 7 for every stage.
  firma->x = static_cast<float>(mail->x - 20 + e / 10);
  firma->y = static_cast<float>(mail->y + e - 160 + (lower ? 40 : 0));
}

}  // namespace brodek
