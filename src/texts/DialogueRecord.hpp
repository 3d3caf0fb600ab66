#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brodek {

enum class DialogueScene { Intro, Win, Lose };

std::string_view sceneName(DialogueScene scene);

// A stage's talks: the opponent's shown names and the lines of every set, keyed
// "frase" + scene + set + "_" + position. Odd positions are the hero's, even ones the opponent's.
struct DialogueRecord {
  std::string nombre, nombreHUD, nombreCens, nombreHUDCens;
  int numIntros = 1, numWins = 1, numLoses = 1;
  std::unordered_map<std::string, std::string> lines;

  static std::string lineKey(DialogueScene scene, std::string_view set, int position);
  const std::string* line(DialogueScene scene, std::string_view set, int position) const;
  bool hasSet(DialogueScene scene, std::string_view set) const;  // its position 1 exists, even empty
  int count(DialogueScene scene) const;
};

// The set a talk plays: the worn costume's own when the record has one, else a generic number
// drawn from `random` in [0, 1).
std::string chooseDialogueSet(const DialogueRecord& record, DialogueScene scene, std::string_view skinId,
                              double random);

// Steps through one set as taps arrive. An empty line is a silent turn; two in a row, or an empty
// line with nothing after it, end the talk; a tap at position 12 or beyond always ends it.
class DialogueWalk {
 public:
  static constexpr int kLastPosition = 12;

  DialogueWalk(const DialogueRecord& record, DialogueScene scene, std::string set);

  int position() const { return position_; }
  bool ended() const { return ended_; }
  bool heroSpeaks() const { return position_ % 2 == 1; }
  const std::string& text() const;  // the line at the current position ("" once ended)
  void tap();

 private:
  bool emptyAt(int position) const;

  const DialogueRecord& record_;
  DialogueScene scene_;
  std::string set_;
  int position_ = 1;
  bool ended_ = false;
};

// Reads a stage's script: {"nombre": .., "nombreHUD": .., "nombreCens": .., "nombreHUDCens": ..,
// "Intro" | "Win" | "Lose": {set name: [line at position 1, line at position 2, ...]}}.
// Names absent from the text keep the record's; the generic counts are the numbered sets of each scene.
// Returns an error message when the text is not such a script, leaving the record untouched.
std::optional<std::string> loadDialogueScript(DialogueRecord& record, std::string_view json);

}  // namespace brodek
