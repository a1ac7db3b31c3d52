#include "core/json/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/json/Json.h"
#include "engine/text/Format.h"

namespace barricade {
// The grammar: a text is an object or an array; an object holds name-value pairs, names being strings, separated by
// commas; an array holds values so separated; a value is a string, a number, true, false, null, an object or an
// array. A token that does not fit is named in the error, as the lexer's token (a punctuation mark by its code).
bool JsonReader::Read() {
  if (endOfInput_) return false;
  token_ = JsonToken::None;
  if (!std::exchange(started_, true) && !lexer_.NextToken()) {
    endOfInput_ = true;
    return false;
  }
  const ParserToken next = lexer_.Token();
  switch (expecting_) {
    case Expecting::Text:
      if (next == Mark('{') || next == Mark('[')) {
        ReadValue();
      } else {
        RejectToken();
      }
      break;
    case Expecting::NameOrObjectEnd:
      if (ClosedCollection(next)) break;
      [[fallthrough]];
    case Expecting::Name:
      if (next != Mark('"')) RejectToken();
      ReadString(JsonToken::PropertyName);
      expecting_ = Expecting::Colon;
      break;
    case Expecting::Colon:
      if (next != Mark(':')) RejectToken();
      Advance();
      expecting_ = Expecting::Value;
      return Read();
    case Expecting::ValueOrArrayEnd:
      if (ClosedCollection(next)) break;
      [[fallthrough]];
    case Expecting::Value:
      ReadValue();
      break;
    case Expecting::CommaOrObjectEnd:
    case Expecting::CommaOrArrayEnd:
      if (ClosedCollection(next)) break;
      if (next != Mark(',')) RejectToken();
      Advance();
      expecting_ = inObject_.back() ? Expecting::Name : Expecting::Value;
      return Read();
  }
  endOfJson_ = inObject_.empty();
  return true;
}

void JsonReader::Close() {
  endOfInput_ = endOfJson_ = true;
  lexer_ = Lexer({});
}

void JsonReader::Advance() {
  endOfInput_ = !lexer_.NextToken();
  if (endOfInput_ && !(inObject_.empty() && expecting_ == Expecting::Text)) {
    throw JsonException("Input doesn't evaluate to proper JSON text");
  }
}

// A string is the lexer's quote, its characters and a closing quote.
void JsonReader::ReadString(JsonToken token) {
  Advance();
  if (lexer_.Token() != ParserToken::CharSeq) RejectToken();
  if (std::string* text = std::get_if<std::string>(&value_)) {
    text->assign(lexer_.StringValue());
  } else {
    value_ = lexer_.StringValue();
  }
  Advance();
  if (lexer_.Token() != Mark('"')) RejectToken();
  Report(token);
  Advance();
}

// The value that starts at the lexer's token, or its first token.
void JsonReader::ReadValue() {
  const bool inObject = !inObject_.empty() && inObject_.back();
  const Expecting after = inObject ? Expecting::CommaOrObjectEnd : Expecting::CommaOrArrayEnd;
  const ParserToken next = lexer_.Token();
  if (next == Mark('{')) return Open(JsonToken::ObjectStart, true);
  if (next == Mark('[')) return Open(JsonToken::ArrayStart, false);
  if (next == Mark('"')) {
    ReadString(JsonToken::String);
  } else if (next == ParserToken::Number) {
    ReadNumber(lexer_.StringValue());
    Advance();
  } else if (next == ParserToken::True || next == ParserToken::False) {
    value_ = next == ParserToken::True;
    Report(JsonToken::Boolean);
    Advance();
  } else if (next == ParserToken::Null) {
    Report(JsonToken::Null);
    Advance();
  } else {
    RejectToken();
  }
  expecting_ = after;
}

void JsonReader::Open(JsonToken token, bool isObject) {
  Report(token);
  inObject_.push_back(isObject);
  expecting_ = isObject ? Expecting::NameOrObjectEnd : Expecting::ValueOrArrayEnd;
  Advance();
}

// Closes the innermost collection if the token is its closing bracket.
bool JsonReader::ClosedCollection(ParserToken next) {
  const bool isObject = inObject_.back();
  if (next != Mark(isObject ? '}' : ']')) return false;
  Report(isObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd);
  inObject_.pop_back();
  if (inObject_.empty()) {
    expecting_ = Expecting::Text;
  } else {
    expecting_ = inObject_.back() ? Expecting::CommaOrObjectEnd : Expecting::CommaOrArrayEnd;
  }
  Advance();
  return true;
}

void JsonReader::RejectToken() const {
  throw JsonException("Invalid token '" + EnumName(lexer_.Token()) + "' in input string");
}

bool JsonReader::Report(JsonToken token) {
  token_ = token;
  if ((token == JsonToken::ObjectStart || token == JsonToken::ArrayStart) && std::ssize(inObject_) >= MaxDepth) {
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
  if (isFraction) {
    // The lexer's number has the invariant form, which a float in range reads as it stands.
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end == text.data() + text.size() && error == std::errc()) {
      value_ = number;
      Report(JsonToken::Float);
      return;
    }
    if (take(ParseFloat(text, Culture::Invariant()), JsonToken::Float)) return;
  }
  if (take(ParseInt(text), JsonToken::Int) || take(ParseLong(text), JsonToken::Long)) return;
  if (take(ParseDouble(text, Culture::Invariant()), JsonToken::Double)) return;
  throw JsonException("Invalid number '" + text + "' in input string");
}

JToken JToken::ParseToken(JsonReader& reader) {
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
