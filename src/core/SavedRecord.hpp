#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brodek {

struct GameConfig;

// The saved record: {"BrodekObj": {the 21 saved fields by name}}.
inline constexpr std::string_view kRecordKey = "BrodekObj";
inline constexpr std::string_view kRecordStore = "BRODEK_VANTOR_ZODERIV_V1";

nlohmann::ordered_json recordToJson(const GameConfig& config);

// Parses a stored record; nullopt when the text cannot be read as one at all (cut short, not JSON, nested
// deeper than any record is, or without the record's key).
std::optional<nlohmann::json> parseRecord(std::string_view text);

// Takes every field of the record that holds a value of the right type within its limits; every other field
// keeps what it holds. Keys that name no saved field are ignored. The unlock numbers are made to fit together
// (the next one above every one held, within what a game reaches), which is told on stderr.
void applyRecord(const nlohmann::json& record, GameConfig& config);

}  // namespace brodek
