/*
 * Expands the key list into a compile-time array of name and member pairs, handed out as a view.
 */
#include "texts/TextKeys.hpp"

#include <array>

namespace brodek {

std::span<const TextField> textFields() {
#define BRODEK_TEXT_ENTRY(key) TextField{#key, &TextStrings::key},
  static constexpr std::array fields{BRODEK_TEXT_KEYS(BRODEK_TEXT_ENTRY)};
#undef BRODEK_TEXT_ENTRY
  return fields;
}

}  // namespace brodek
