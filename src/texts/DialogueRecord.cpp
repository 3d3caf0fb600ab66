/*
 * Stores a character's dialogue lines in one flat map and plays them back. loadDialogueScript
 * fills the record from JSON, chooseDialogueSet picks a set for a scene, and DialogueWalk steps
 * through that set tap by tap. All of them meet in lineKey, which builds the map key from scene,
 * set and position, with positions counted from 1.
 */
#include "texts/DialogueRecord.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brodek {

std::string_view sceneName(DialogueScene scene) {
  switch (scene) {
    case DialogueScene::Intro:
      return "Intro";
    case DialogueScene::Win:
      return "Win";
    case DialogueScene::Lose:
      return "Lose";
  }
  return "Intro";
}

// Scene Intro, set "3", position 1 gives "fraseIntro3_1". The underscore keeps set "1", position
// 12 apart from set "11", position 2.
std::string DialogueRecord::lineKey(DialogueScene scene, std::string_view set, int position) {
  std::string key = "frase";
  key += sceneName(scene);
  key += set;
  key += '_';
  key += std::to_string(position);
  return key;
}

const std::string* DialogueRecord::line(DialogueScene scene, std::string_view set, int position) const {
  auto found = lines.find(lineKey(scene, set, position));
  return found == lines.end() ? nullptr : &found->second;
}

bool DialogueRecord::hasSet(DialogueScene scene, std::string_view set) const { return line(scene, set, 1) != nullptr; }

int DialogueRecord::count(DialogueScene scene) const {
  switch (scene) {
    case DialogueScene::Intro:
      return numIntros;
    case DialogueScene::Win:
      return numWins;
    case DialogueScene::Lose:
      return numLoses;
  }
  return 1;
}

std::string chooseDialogueSet(const DialogueRecord& record, DialogueScene scene, std::string_view skinId,
                              double random) {
  // A set named after the skin wins over the numbered ones.
  if (record.hasSet(scene, skinId)) return std::string(skinId);
  // Rounds to the nearest number, so the first and last sets come up half as often as those
  // between. With three sets, random below 0.25 gives 1, below 0.75 gives 2, and the rest gives 3.
  auto number = static_cast<int>(std::floor(random * (record.count(scene) - 1) + 1 + 0.5));
  return std::to_string(std::max(number, 1));
}

DialogueWalk::DialogueWalk(const DialogueRecord& record, DialogueScene scene, std::string set)
    : record_(record), scene_(scene), set_(std::move(set)) {
  // An empty first line means the talk opens with the second.
  if (emptyAt(1)) position_ = 2;
  // A set with nothing to say (never one of the game's) ends before it shows an empty bubble.
  if (emptyAt(position_)) ended_ = true;
}

bool DialogueWalk::emptyAt(int position) const {
  const std::string* text = record_.line(scene_, set_, position);
  return text == nullptr || text->empty();
}

const std::string& DialogueWalk::text() const {
  // Gives the returned reference something lasting to point at when there is no line.
  static const std::string none;
  const std::string* text = ended_ ? nullptr : record_.line(scene_, set_, position_);
  return text ? *text : none;
}

void DialogueWalk::tap() {
  if (ended_) return;
  if (position_ >= kLastPosition) {
    ended_ = true;
    return;
  }
  ++position_;
  if (!emptyAt(position_)) return;
  ++position_;
  if (emptyAt(position_)) ended_ = true;
}

std::optional<std::string> loadDialogueScript(DialogueRecord& record, std::string_view json) {
  // With exceptions turned off, bad JSON comes back as a discarded value.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return "not a JSON object";

  // All changes go into a copy, so an error return halfway leaves the caller's record as it was.
  // Names and lines the script doesn't mention keep their old values.
  DialogueRecord loaded = record;
  for (auto [field, name] :
       {std::pair{&loaded.nombre, "nombre"}, std::pair{&loaded.nombreHUD, "nombreHUD"},
        std::pair{&loaded.nombreCens, "nombreCens"}, std::pair{&loaded.nombreHUDCens, "nombreHUDCens"}}) {
    if (!doc.contains(name)) continue;
    if (!doc[name].is_string()) return std::string(name) + " is not a text";
    *field = doc[name].get<std::string>();
  }

  for (DialogueScene scene : {DialogueScene::Intro, DialogueScene::Win, DialogueScene::Lose}) {
    std::string name(sceneName(scene));
    int numbered = 0;
    if (doc.contains(name)) {
      const auto& sets = doc[name];
      if (!sets.is_object()) return name + " is not an object of sets";
      for (const auto& [set, setLines] : sets.items()) {
        if (!setLines.is_array()) return name + " " + set + " is not a list of lines";
        int position = 1;
        for (const auto& text : setLines) {
          if (!text.is_string()) return name + " " + set + " holds a line that is not a text";
          // Empty texts are stored too and use up a position, which is how a script marks a
          // skipped turn.
          loaded.lines[DialogueRecord::lineKey(scene, set, position++)] = text.get<std::string>();
        }
        // all_of is true for an empty name, hence the separate test.
        bool isNumber =
            !set.empty() && std::all_of(set.begin(), set.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (isNumber) ++numbered;
      }
    }
    // chooseDialogueSet draws from 1 up to this count, so numbered sets must run from 1 without
    // gaps. Sets "1", "2" and one named after a skin give 2; a scene absent from the script goes
    // back to 1.
    int count = std::max(numbered, 1);
    if (scene == DialogueScene::Intro) loaded.numIntros = count;
    if (scene == DialogueScene::Win) loaded.numWins = count;
    if (scene == DialogueScene::Lose) loaded.numLoses = count;
  }
  record = std::move(loaded);
  return std::nullopt;
}

}  // namespace brodek
