/*
 * Walks both languages and, within each, every entry of kStageList; the stage's index picks both
 * the file name and the dialogues slot, so the two must keep the same order. A failed script is
 * skipped without ending the loop.
 */
#include "core/DialogueScripts.hpp"

#include <iostream>

namespace brodek {

int loadDialogueScripts(TextTables& tables, const engine::AssetSource& assets) {
  int read = 0;
  for (auto [folder, language] : {std::pair{"es", &tables.LangES}, std::pair{"en", &tables.LangEN}}) {
    for (std::size_t stage = 0; stage < kStageList.size(); ++stage) {
      std::string path = std::string("texts/") + folder + "/dialogues/" + std::string(kStageList[stage]) + ".json";
      if (!assets.has(path)) {
        std::cerr << "brodek: no script " << path << '\n';
        continue;
      }
      if (auto error = loadDialogueScript(language->dialogues[stage], assets.text(path))) {
        std::cerr << "brodek: script " << path << " not read: " << *error << '\n';
        continue;
      }
      ++read;
    }
  }
  return read;
}

}  // namespace brodek
