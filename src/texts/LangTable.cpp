/*
 * Switches the active texts to one language by copying its plain strings and pointing at its
 * larger records, then finds records by stage or costume key through those pointers.
 */
#include "texts/LangTable.hpp"

#include <stdexcept>

namespace brodek {

// The language table must outlive this one and stay in place, and the lookups need this call
// first, since the pointers start out null.
void Textos::fillFrom(LangTable& language) {
  for (const TextField& key : textFields()) this->*key.field = language.*key.field;
  textosIntro = &language.textosIntro;
  for (std::size_t i = 0; i < dialogues.size(); ++i) dialogues[i] = &language.dialogues[i];
  for (std::size_t i = 0; i < skins.size(); ++i) skins[i] = &language.skins[i];
  desbloqueablesList = &language.desbloqueablesList;
  maestriasList = &language.maestriasList;
  CONSEJOS = &language.CONSEJOS;
  gameModes = &language.gameModes;
}

DialogueRecord& Textos::textos(std::string_view stageKey) const {
  auto index = stageIndex(stageKey);
  if (!index) throw std::out_of_range("no stage named " + std::string(stageKey));
  return *dialogues[static_cast<std::size_t>(*index)];
}

const SkinRecord& Textos::skinNamed(std::string_view skinId) const {
  auto index = skinIndex(skinId);
  if (!index) throw std::out_of_range("no costume named " + std::string(skinId));
  return *skins[static_cast<std::size_t>(*index)];
}

// Reads the Spanish table directly, so fillFrom has no effect on the result.
const SkinRecord& Skins::skinNamed(std::string_view skinId) const {
  auto index = skinIndex(skinId);
  if (!index) throw std::out_of_range("no costume named " + std::string(skinId));
  return spanish_.skins[static_cast<std::size_t>(*index)];
}

}  // namespace brodek
