#include "core/json/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/text/Encoding.h"
#include "engine/text/Format.h"

namespace barricade {
namespace {

// Printable ASCII but for the quote and the backslash, as most names and texts are, stands as it is.
bool StandsAsItIs(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

std::string Quoted(std::string_view text) {
  if (StandsAsItIs(text)) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    return quoted.append(1, '"').append(text).append(1, '"');
  }
  constexpr std::u16string_view Special = u"\"\\\b\t\n\f\r";
  constexpr std::string_view Letters = "\"\\btnfr";
  std::string quoted = "\"";
  for (const char16_t unit : ToUtf16(text)) {
    if (const size_t special = Special.find(unit); special != std::u16string_view::npos) {
      quoted += {'\\', Letters[special]};
    } else if (unit < ' ' || unit > '~') {
      quoted += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
    } else {
      quoted += static_cast<char>(unit);
    }
  }
  return quoted + '"';
}

// The fewest digits that read back as this very number, in the writer's exponent form.
std::string ShortestExponent(double value) {
  std::array<char, 32> text{};
  char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific).ptr;
  std::string shortest(text.data(), end);
  std::ranges::replace(shortest, 'e', 'E');
  return shortest;
}

template <class T>
std::string Literal(const T& value) {
  if constexpr (std::same_as<T, std::string>) {
    return Quoted(value);
  } else if constexpr (std::floating_point<T>) {
    if (!std::isfinite(value)) return "null";
    // A small whole number, as most are, in the form that the culture's writing would give it.
    constexpr T SmallWhole = 1e6;
    if (std::trunc(value) == value && std::abs(value) < SmallWhole && !std::signbit(value)) {
      return fmt::format("{}.0", static_cast<int64_t>(value));
    }
    const std::string text = ToText(value, {}, Culture::Invariant());
    // Rounded to 15 digits, the largest doubles pass the largest there is, and no reader would take them back.
    if (!ParseDouble(text, Culture::Invariant())) return ShortestExponent(value);
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
  } else {
    return fmt::to_string(value);
  }
}

}  // namespace

void JsonWriter::Write(const JValue& value) {
  PutItem(Condition::Value, std::visit([](const auto& scalar) { return Literal(scalar); }, value));
}

void JsonWriter::WriteNull() { PutItem(Condition::Value, "null"); }

void JsonWriter::WriteJson(std::string_view json) { PutItem(Condition::Value, json); }

void JsonWriter::WritePropertyName(std::string_view name) {
  PutItem(Condition::Property, Quoted(name) + (PrettyPrint ? ": " : ":"));
  contexts_.back().ExpectingValue = true;
}

void JsonWriter::Reset() {
  hasReachedEnd_ = false;
  contexts_.assign(1, WriterContext());
  ownBuffer_.clear();
}

void JsonWriter::DoValidation(Condition condition) const {
  if (!Validate) return;
  const auto require = [](bool holds, const char* message) {
    if (!holds) throw JsonException(message);
  };
  const WriterContext& context = contexts_.back();
  const bool inArray = context.scope == Scope::Array;
  const bool wantsName = context.scope == Scope::Object && !context.ExpectingValue;
  require(!hasReachedEnd_, "A complete JSON symbol has already been written");
  switch (condition) {
    case Condition::InArray:
      return require(inArray, "Can't close an array here");
    case Condition::InObject:
      return require(wantsName, "Can't close an object here");
    case Condition::NotAProperty:
      return require(!wantsName, "Expected a property");
    case Condition::Property:
      return require(wantsName, "Can't add a property here");
    case Condition::Value:
      return require(inArray || context.ExpectingValue, "Can't add a value here");
  }
}

void JsonWriter::PutItem(Condition condition, std::string_view text) {
  DoValidation(condition);
  WriterContext& context = contexts_.back();
  if (!std::exchange(context.ExpectingValue, false)) {
    if (context.Count++ > 0) Output() += ',';
    if (context.scope != Scope::Root || context.Count > 1) PutNewline();
  }
  Output() += text;
}

void JsonWriter::PutNewline() {
  if (!PrettyPrint) return;
  Output() += '\n';
  Output().append((contexts_.size() - 1) * IndentValue, '\t');
}

void JsonWriter::Open(Scope scope, std::string_view bracket) {
  PutItem(Condition::NotAProperty, bracket);
  contexts_.push_back({scope});
}

void JsonWriter::Close(Condition condition, std::string_view bracket) {
  DoValidation(condition);
  if (contexts_.size() > 1) contexts_.pop_back();
  hasReachedEnd_ = contexts_.size() == 1;
  PutNewline();
  Output() += bracket;
}

}  // namespace barricade
