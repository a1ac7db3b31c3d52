// Checks the grammar of JSON text and hands it out piece by piece. JToken::Parse builds trees with it.
#pragma once

#include <vector>

#include "core/json/JToken.h"
#include "core/json/Lexer.h"

namespace barricade {

enum class JsonToken {
  None,
  ObjectStart,
  PropertyName,
  ObjectEnd,
  ArrayStart,
  ArrayEnd,
  Int,
  Long,
  Float,
  Double,
  String,
  Boolean,
  Null
};

// Beyond strict JSON it takes comments, single-quoted strings and the escape \'. A root is an object or an array,
// and one text may hold several in a row.
class JsonReader {
 public:
  static constexpr int MaxDepth = 512;

  // The text must outlive the reader.
  explicit JsonReader(std::string_view text) : lexer_(text) {}

  // False when the input has ended after a complete text. Throws JsonException.
  bool Read();
  void Close();

  JsonToken Token() const { return token_; }
  // Of a name, a string, a number or a boolean.
  const JValue& Value() const { return value_; }
  bool EndOfInput() const { return endOfInput_; }
  bool EndOfJson() const { return endOfJson_; }

  void SetAllowComments(bool allow) { lexer_.AllowComments = allow; }
  void SetAllowSingleQuotedStrings(bool allow) { lexer_.AllowSingleQuotedStrings = allow; }

 private:
  // What the grammar allows next, from the start of a text to its last bracket.
  enum class Expecting {
    Text,
    NameOrObjectEnd,
    Name,
    Colon,
    Value,
    ValueOrArrayEnd,
    CommaOrObjectEnd,
    CommaOrArrayEnd
  };

  // Takes the lexer's token and fetches the next one; only a complete text may be followed by the end of input.
  void Advance();
  void ReadString(JsonToken token);
  void ReadValue();
  void Open(JsonToken token, bool isObject);
  bool ClosedCollection(ParserToken next);
  [[noreturn]] void RejectToken() const;
  bool Report(JsonToken token);
  void ReadNumber(const std::string& text);

  Lexer lexer_;
  Expecting expecting_ = Expecting::Text;
  // For each collection that is open, the innermost last, whether it is an object.
  std::vector<bool> inObject_;
  JsonToken token_ = JsonToken::None;
  JValue value_;
  bool started_ = false;
  bool endOfInput_ = false;
  bool endOfJson_ = false;
};

}  // namespace barricade
