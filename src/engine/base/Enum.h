// Enumerations that know the names of their values, for templates, tables and saves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` at namespace scope. Explicit values must be decimal literals.
//   NAMED_ENUM(GameMode, Level = 0, Dungeons = 1);
#define NAMED_ENUM(Name, ...)                                                                \
  enum class Name { __VA_ARGS__ };                                                           \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

// The names and values of one enumeration, in the order declared.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
};

// A value with no name gives its number in decimal.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace engine
