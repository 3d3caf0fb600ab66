#pragma once

// The trophy mail: the tall letter of the contest's committee, with its head and one entry per stage. It crawls up
// to the entry of the stage just won, where the signature is stamped, then fades to black and asks for what comes
// next. After the story's intro it only runs to the end of the head and shows no signature.

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"
#include "engine/Image.hpp"

namespace brodek {

class ZevorarMail : public engine::Container {
 public:
  explicit ZevorarMail(Services& services);

  // The letter's picture for a language: the Spanish one comes in a censored cut.
  static std::string_view pictureName(std::string_view language, std::string_view platform, bool censored);
  // Where the entry for a target lies on the letter (0 the head's end, 1 to 5 the stages' entries).
  static double entryPosition(int target);

  int objetivoNum = 0;   // stage number + 1 when the mail was made
  double objetivoY = 0;  // the entry's position on the letter
  double velocidadMail = 1;
  engine::Image* mail = nullptr;
  engine::Clip* firma = nullptr;
  engine::Quad* blackground = nullptr;

  // One frame of the scroll, the fade and the way on.
  void step();

 private:
  void build();

  Services& s_;
};

}  // namespace brodek
