// Cuts JSON text into the words and marks that JsonReader's grammar is written in.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace barricade {

// The grammar's symbols. A punctuation mark is its own character code.
NAMED_ENUM(ParserToken, None = 65536, Number, True, False, Null, CharSeq, Char, Text, Object, ObjectPrime, Pair,
           PairRest, Array, ArrayPrime, Value, ValueRest, String, End, Epsilon);

constexpr ParserToken Mark(char mark) { return static_cast<ParserToken>(mark); }

// A string is three tokens: a double quote (also for a single one), its CharSeq, and a double quote.
class Lexer {
 public:
  // The text must outlive the lexer.
  explicit Lexer(std::string_view text) : text_(text) {}

  // False once the input has ended, which drops an unfinished token. Throws JsonException on a misplaced character.
  bool NextToken();

  ParserToken Token() const { return token_; }
  // The text of a Number or a CharSeq.
  const std::string& StringValue() const { return value_; }
  bool EndOfInput() const { return endOfInput_; }

  bool AllowComments = true;
  bool AllowSingleQuotedStrings = true;

 private:
  static constexpr int EndMark = -1;

  int Peek() const;
  bool Accept(char choice);
  // Takes the next character if `test` holds for it, and rejects it otherwise.
  template <class Test>
  void Expect(Test test);
  [[noreturn]] void Reject() const;

  void SkipBlanks();
  void SkipComment();
  ParserToken ReadToken();
  ParserToken ReadWord(std::string_view word, ParserToken token);
  ParserToken ReadNumber();
  ParserToken ReadCharacters();
  void ReadEscape();
  void ReadCodeUnits();

  std::string_view text_;
  size_t position_ = 0;
  ParserToken token_ = ParserToken::None;
  std::string value_;
  // The quote that will close the string being read, or 0 outside a string.
  char quote_ = 0;
  bool endOfInput_ = false;
};

}  // namespace barricade
