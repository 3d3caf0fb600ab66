#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Code points of a UTF-8 string; a malformed byte reads as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t cp);

// Length in characters, not bytes.
std::size_t length(std::string_view text);
// Characters [start, start + count) of the text.
std::string substr(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);

// Upper and lower case for Latin-1, Latin Extended-A and Greek letters (ñ -> Ñ, í -> Í); others stay as they are.
char32_t toUpper(char32_t cp);
char32_t toLower(char32_t cp);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

}  // namespace engine::utf8
