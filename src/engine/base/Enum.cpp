/*
 * Builds the table of names and values from an enumeration's source text and searches it in
 * declared order, so the first of two names with one value wins. Entries are views into that text,
 * which must outlive the table.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string_view item : Split(declaration, ',')) {
    const std::vector<std::string_view> sides = Split(item, '=');
    // Numbering continues from an explicit value: "A, B = 5, C" gives 0, 5 and 6.
    if (sides.size() > 1) next = ParseNumber<int>(Trim(sides[1])).value();
    if (!Trim(sides[0]).empty()) entries_.push_back({Trim(sides[0]), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Entry& entry : entries_) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
