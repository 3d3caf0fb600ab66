#include "texts/Records.hpp"

#include <algorithm>
#include <stdexcept>

namespace brodek {

const std::string* IntroRecord::costumeLine(std::string_view skinId) const {
  auto index = skinIndex(skinId);
  if (!index || costumeLines[static_cast<std::size_t>(*index)].empty()) return nullptr;
  return &costumeLines[static_cast<std::size_t>(*index)];
}

const UnlockableRow* UnlockablesTable::find(std::string_view key) const {
  auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Entry& e) { return e.first == key; });
  return found == rows_.end() ? nullptr : &found->second;
}

const UnlockableRow& UnlockablesTable::at(std::string_view key) const {
  if (const UnlockableRow* row = find(key)) return *row;
  throw std::out_of_range("no unlockable named " + std::string(key));
}

}  // namespace brodek
