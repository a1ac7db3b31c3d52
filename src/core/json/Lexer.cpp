#include "core/json/Lexer.h"

#include <algorithm>

#include "core/Prelude.h"
#include "core/json/JsonException.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view Blanks = " \t\n\v\f\r";
constexpr std::string_view NumberEnds = " \t\n\v\f\r,]}";
constexpr size_t LongestCharacter = 4;

bool IsAmong(int character, std::string_view choices) {
  return character >= 0 && choices.find(static_cast<char>(character)) != std::string_view::npos;
}

}  // namespace

bool Lexer::NextToken() {
  const ParserToken next = ReadToken();
  endOfInput_ = next == ParserToken::None;
  if (!endOfInput_) token_ = next;
  return !endOfInput_;
}

int Lexer::Peek() const { return position_ < text_.size() ? static_cast<unsigned char>(text_[position_]) : EndMark; }

bool Lexer::Accept(std::string_view choices) {
  const bool accepted = IsAmong(Peek(), choices);
  if (accepted) ++position_;
  return accepted;
}

void Lexer::Expect(std::string_view choices) {
  if (!Accept(choices)) Reject();
}

void Lexer::Reject() const {
  const std::u16string next = Peek() == EndMark ? u"\uFFFF" : ToUtf16(text_.substr(position_, LongestCharacter));
  throw JsonException("Invalid character '" + ToUtf8(next.substr(0, 1)) + "' in input string");
}

void Lexer::SkipBlanks() {
  while (true) {
    if (AllowComments && Accept("/")) {
      SkipComment();
    } else if (!Accept(Blanks)) {
      return;
    }
  }
}

void Lexer::SkipComment() {
  const std::string_view end = Peek() == '*' ? "*/" : "\n";
  Expect("*/");
  const size_t found = text_.find(end, position_);
  position_ = found == std::string_view::npos ? text_.size() : found + end.size();
}

// Answers None where the input ends.
ParserToken Lexer::ReadToken() {
  if (quote_ && token_ != ParserToken::CharSeq) return ReadCharacters();
  if (quote_) {
    ++position_;
    quote_ = 0;
    return Mark('"');
  }
  SkipBlanks();
  const int next = Peek();
  if (next == EndMark) return ParserToken::None;
  if (Accept(",:[]{}")) return Mark(static_cast<char>(next));
  if (Accept(AllowSingleQuotedStrings ? "\"'" : "\"")) {
    quote_ = static_cast<char>(next);
    return Mark('"');
  }
  if (next == 't') return ReadWord("true", ParserToken::True);
  if (next == 'f') return ReadWord("false", ParserToken::False);
  if (next == 'n') return ReadWord("null", ParserToken::Null);
  return ReadNumber();
}

ParserToken Lexer::ReadWord(std::string_view word, ParserToken token) {
  for (size_t i = 0; i < word.size(); ++i) Expect(word.substr(i, 1));
  return token;
}

ParserToken Lexer::ReadNumber() {
  const auto readRun = [this](std::string_view first) {
    Expect(first);
    position_ = std::min(text_.find_first_not_of(Digits, position_), text_.size());
  };
  const size_t start = position_;
  Accept("-");
  if (!Accept("0")) {
    readRun(Digits);
  } else if (Peek() == EndMark) {
    Reject();
  }
  if (Accept(".")) readRun(Digits);
  if (Accept("eE")) readRun("0123456789+-");
  if (Peek() == EndMark) return ParserToken::None;
  if (!IsAmong(Peek(), NumberEnds)) Reject();
  value_ = text_.substr(start, position_ - start);
  return ParserToken::Number;
}

ParserToken Lexer::ReadCharacters() {
  value_.clear();
  while (Peek() != quote_) {
    if (Peek() == EndMark) return ParserToken::None;
    if (text_.substr(position_).starts_with("\\u")) {
      ReadCodeUnits();
    } else if (Accept("\\")) {
      ReadEscape();
    } else {
      value_ += text_[position_++];
    }
  }
  return ParserToken::CharSeq;
}

void Lexer::ReadEscape() {
  constexpr std::string_view Letters = "\"'/\\bfnrt";
  constexpr std::string_view Meanings = "\"'/\\\b\f\n\r\t";
  Expect(Letters);
  value_ += Meanings[Letters.find(text_[position_ - 1])];
}

// Takes a whole run of \u escapes, so that the halves of a surrogate pair are converted together.
void Lexer::ReadCodeUnits() {
  constexpr size_t UnitDigits = 4;
  std::u16string units;
  while (text_.substr(position_).starts_with("\\u")) {
    position_ += 2;
    for (size_t i = 0; i < UnitDigits; ++i) {
      if (Peek() == EndMark) return;
      Expect(HexDigits);
    }
    units +=
        static_cast<char16_t>(std::stoi(std::string(text_.substr(position_ - UnitDigits, UnitDigits)), nullptr, 16));
  }
  value_ += ToUtf8(units);
}

}  // namespace barricade
