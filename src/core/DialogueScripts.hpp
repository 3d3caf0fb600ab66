#pragma once

#include "engine/AssetSource.hpp"
#include "texts/LangTable.hpp"

namespace brodek {

// Reads every stage's talks from the packaged scripts (texts/es/dialogues/STAGEKEY.json and the same under en/)
// into both language tables. A script that is missing or unreadable leaves its record with the shown names alone
// and is reported on stderr; returns how many scripts were read.
int loadDialogueScripts(TextTables& tables, const engine::AssetSource& assets);

}  // namespace brodek
