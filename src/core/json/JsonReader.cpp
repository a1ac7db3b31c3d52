#include "core/json/JsonReader.h"

#include <algorithm>
#include <array>

#include "core/json/Json.h"
#include "engine/text/Format.h"

namespace barricade {
namespace {

using Symbols = std::vector<ParserToken>;

// In the place of `symbol`, the grammar expects `expansion` if the next token is among `lookaheads`.
struct Production {
  ParserToken symbol;
  Symbols lookaheads;
  Symbols expansion;
};

const std::vector<Production>& Grammar() {
  using enum ParserToken;
  constexpr ParserToken Quote = Mark('"');
  static const std::vector<Production> grammar{
      {Value, {Quote}, {String}},
      {Value, {Number}, {Number}},
      {Value, {True}, {True}},
      {Value, {False}, {False}},
      {Value, {Null}, {Null}},
      {Value, {Mark('[')}, {Array}},
      {Value, {Mark('{')}, {Object}},
      {String, {Quote}, {Quote, CharSeq, Quote}},
      {Pair, {Quote}, {String, Mark(':'), Value}},
      {PairRest, {Mark(',')}, {Mark(','), Pair, PairRest}},
      {PairRest, {Mark('}')}, {}},
      {ValueRest, {Mark(',')}, {Mark(','), Value, ValueRest}},
      {ValueRest, {Mark(']')}, {}},
      {Object, {Mark('{')}, {Mark('{'), ObjectPrime}},
      {ObjectPrime, {Quote}, {Pair, PairRest, Mark('}')}},
      {ObjectPrime, {Mark('}')}, {Mark('}')}},
      {Array, {Mark('[')}, {Mark('['), ArrayPrime}},
      {ArrayPrime, {Quote, Mark('['), Mark('{'), Number, True, False, Null}, {Value, ValueRest, Mark(']')}},
      {ArrayPrime, {Mark(']')}, {Mark(']')}},
      {Text, {Mark('[')}, {Array}},
      {Text, {Mark('{')}, {Object}},
  };
  return grammar;
}

// The productions of each symbol that the grammar expands, by its place after None; a reader expands one for nearly
// every token, so it looks up only those of the symbol.
const std::vector<const Production*>& ProductionsOf(ParserToken symbol) {
  constexpr auto First = static_cast<int>(ParserToken::None);
  constexpr auto Count = static_cast<int>(ParserToken::Epsilon) - First + 1;
  static const auto bySymbol = [] {
    std::array<std::vector<const Production*>, Count> table;
    for (const Production& production : Grammar())
      table.at(static_cast<int>(production.symbol) - First).push_back(&production);
    return table;
  }();
  static const std::vector<const Production*> none;
  const int place = static_cast<int>(symbol) - First;
  return place >= 0 && place < Count ? bySymbol[place] : none;
}

// The value that starts at the reader's current token.
JToken ParseToken(JsonReader& reader) {
  if (reader.Token() == JsonToken::ArrayStart) {
    const JArray array;
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) array.Add(ParseToken(reader));
    return array;
  }
  if (reader.Token() == JsonToken::ObjectStart) {
    const JObject object;
    while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
      const std::string name = std::get<std::string>(reader.Value());
      reader.Read();
      object.Add(name, ParseToken(reader));
    }
    return object;
  }
  return reader.Token() == JsonToken::Null ? JToken(nullptr) : JToken::FromValue(reader.Value());
}

}  // namespace

bool JsonReader::Read() {
  if (endOfInput_) return false;
  token_ = JsonToken::None;
  if (!std::exchange(started_, true) && !lexer_.NextToken()) {
    endOfInput_ = true;
    return false;
  }
  if (expected_.empty()) expected_.push_back(ParserToken::Text);
  for (bool complete = false; !complete;) {
    const ParserToken symbol = expected_.back();
    expected_.pop_back();
    if (symbol != lexer_.Token()) {
      Expand(symbol);
      continue;
    }
    complete = Consume(symbol);
    endOfInput_ = !lexer_.NextToken();
    if (endOfInput_ && !expected_.empty()) throw JsonException("Input doesn't evaluate to proper JSON text");
  }
  endOfJson_ = expected_.empty();
  return true;
}

void JsonReader::Close() {
  endOfInput_ = endOfJson_ = true;
  lexer_ = Lexer({});
}

void JsonReader::Expand(ParserToken symbol) {
  const ParserToken next = lexer_.Token();
  if (symbol == ParserToken::Pair) token_ = JsonToken::PropertyName;
  for (const Production* production : ProductionsOf(symbol)) {
    if (std::ranges::count(production->lookaheads, next) == 0) continue;
    expected_.insert(expected_.end(), production->expansion.rbegin(), production->expansion.rend());
    return;
  }
  throw JsonException("Invalid token '" + EnumName(next) + "' in input string");
}

// Takes the lexer's token, and answers whether that completes one of the reader's own.
bool JsonReader::Consume(ParserToken symbol) {
  if (symbol == Mark('"')) {
    if (token_ == JsonToken::None) token_ = JsonToken::String;
    inString_ = !inString_;
    return !inString_;
  }
  if (symbol == Mark('{')) return Report(JsonToken::ObjectStart);
  if (symbol == Mark('}')) return Report(JsonToken::ObjectEnd);
  if (symbol == Mark('[')) return Report(JsonToken::ArrayStart);
  if (symbol == Mark(']')) return Report(JsonToken::ArrayEnd);
  if (symbol == ParserToken::Null) return Report(JsonToken::Null);
  if (symbol == ParserToken::True || symbol == ParserToken::False) {
    value_ = symbol == ParserToken::True;
    return Report(JsonToken::Boolean);
  }
  if (symbol == ParserToken::CharSeq) value_ = lexer_.StringValue();
  if (symbol == ParserToken::Number) ReadNumber(lexer_.StringValue());
  return symbol == ParserToken::Number;
}

bool JsonReader::Report(JsonToken token) {
  token_ = token;
  if (token == JsonToken::ObjectEnd || token == JsonToken::ArrayEnd) --depth_;
  if ((token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) && ++depth_ > MaxDepth) {
    throw JsonException("Input is nested deeper than " + std::to_string(MaxDepth) + " levels");
  }
  return true;
}

// A number gets the narrowest type that holds it; a fraction is a float unless it is too large for one.
void JsonReader::ReadNumber(const std::string& text) {
  const auto take = [this](const auto& number, JsonToken token) {
    if (number) value_ = *number;
    return number && Report(token);
  };
  const bool isFraction = text.find_first_of(".eE") != std::string::npos;
  if (isFraction && take(ParseFloat(text, Culture::Invariant()), JsonToken::Float)) return;
  if (take(ParseInt(text), JsonToken::Int) || take(ParseLong(text), JsonToken::Long)) return;
  if (take(ParseDouble(text, Culture::Invariant()), JsonToken::Double)) return;
  throw JsonException("Invalid number '" + text + "' in input string");
}

std::optional<JToken> JToken::Parse(std::string_view text) {
  JsonReader reader(text);
  return reader.Read() ? std::optional(ParseToken(reader)) : std::nullopt;
}

std::optional<JToken> JToken::OptParse(std::string_view text, std::optional<JToken> def) {
  try {
    return Parse(text);
  } catch (const JsonException&) {
    return def;
  }
}

}  // namespace barricade
