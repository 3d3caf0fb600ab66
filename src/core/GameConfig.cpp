/*
 * Holds the settings logic that goes beyond plain field access: resetting a run, converting
 * points, counting achievements and switching language. After setLanguage the table pointers refer
 * into texts, so texts must outlive this object and the call must be repeated when language
 * changes.
 */
#include "core/GameConfig.hpp"

#include <algorithm>

namespace brodek {

GameConfig::GameConfig(TextTables& tables, RecordFile* saveFile) : texts(tables), saveFile_(saveFile) {
  desbloqueablesList = texts.textos.desbloqueablesList;
  maestriasList = texts.textos.maestriasList;
  gameModes = texts.textos.gameModes;
}

void GameConfig::restartGameParameters() {
  roundWins = roundLoses = totalPoints = lastStageScore = 0;
  stageNum = 0;
  stageMaestriaNum = 1;
  heroSuperPoints = enemySuperPoints = 0;
  // Widened to 64 bits so the product cannot overflow before the division. transcendence acts as a
  // percentage: 150 x 120 / 100 = 180.
  vidaRestante = static_cast<std::int32_t>(static_cast<std::int64_t>(heroVida) * transcendence / 100);
  reintentos = 1;
  zovozevadoRecibidos = false;
  runEarningsPaid = 0;
  retriedSincePayment = false;
  tarvilEncabronado = false;
}

bool GameConfig::isMaestriaSelected(int idMaestria) const {
  if (currentGameMode != GameMode::Mastery) return false;
  return std::find(maestriasSeleccionadas.begin(), maestriasSeleccionadas.end(), idMaestria) !=
         maestriasSeleccionadas.end();
}

std::int64_t GameConfig::getMoneyFromTotalPoints() const {
  // Ceiling division that also holds for negative scores.
  std::int64_t points = totalPoints;
  // 201 points give 2 + 1 = 3, so 30; -150 gives -1, because integer division already cuts toward
  // zero.
  std::int64_t hundreds = points / 100 + ((points % 100 > 0) ? 1 : 0);
  return hundreds * 10;
}

std::string GameConfig::getPuntuacionParseada(std::int64_t punt) {
  std::string text = std::to_string(punt);
  auto dotBefore = [&text](std::size_t lastDigits) {
    std::size_t cut = text.size() - lastDigits;
    text = text.substr(0, cut) + "." + text.substr(cut);
  };
  // The millions come first because cuts count from the end: 1234567 becomes 1.234567, then
  // 1.234.567.
  if (punt > 999999) dotBefore(6);
  if (punt > 999) dotBefore(3);
  return text;
}

int GameConfig::unlockedAchievements() const {
  int count = 0;
  for (const auto& [key, row] : *desbloqueablesList) count += row.logro && isUnlocked(key);
  return count;
}

int GameConfig::totalAchievements() const {
  int count = 0;
  for (const auto& [key, row] : *desbloqueablesList) count += row.logro;
  return count;
}

void GameConfig::setLanguage() {
  LangTable& source = language == "LangES" ? texts.LangES : texts.LangEN;
  texts.textos.fillFrom(source);
  desbloqueablesList = &source.desbloqueablesList;
  maestriasList = &source.maestriasList;
  gameModes = &source.gameModes;
}

}  // namespace brodek
