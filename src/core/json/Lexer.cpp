#include "core/json/Lexer.h"

#include <algorithm>

#include "core/Prelude.h"
#include "core/json/JsonException.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

constexpr size_t LongestCharacter = 4;

// Character classes by switch and comparison rather than by search, since the lexer asks one for nearly every
// character it reads.
constexpr bool IsDigit(int character) { return character >= '0' && character <= '9'; }

constexpr bool IsBlank(int character) { return character == ' ' || (character >= '\t' && character <= '\r'); }

constexpr bool IsHexDigit(int character) {
  return IsDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

constexpr bool EndsNumber(int character) {
  return IsBlank(character) || character == ',' || character == ']' || character == '}';
}

}  // namespace

bool Lexer::NextToken() {
  const ParserToken next = ReadToken();
  endOfInput_ = next == ParserToken::None;
  if (!endOfInput_) token_ = next;
  return !endOfInput_;
}

int Lexer::Peek() const { return position_ < text_.size() ? static_cast<unsigned char>(text_[position_]) : EndMark; }

bool Lexer::Accept(char choice) {
  const bool accepted = Peek() == static_cast<unsigned char>(choice);
  if (accepted) ++position_;
  return accepted;
}

template <class Test>
void Lexer::Expect(Test test) {
  if (!test(Peek())) Reject();
  ++position_;
}

void Lexer::Reject() const {
  const std::u16string next = Peek() == EndMark ? u"\uFFFF" : ToUtf16(text_.substr(position_, LongestCharacter));
  throw JsonException("Invalid character '" + ToUtf8(next.substr(0, 1)) + "' in input string");
}

void Lexer::SkipBlanks() {
  while (position_ < text_.size()) {
    const char next = text_[position_];
    if (IsBlank(next)) {
      ++position_;
    } else if (next == '/' && AllowComments) {
      ++position_;
      SkipComment();
    } else {
      return;
    }
  }
}

void Lexer::SkipComment() {
  const std::string_view end = Peek() == '*' ? "*/" : "\n";
  Expect([](int next) { return next == '*' || next == '/'; });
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
  switch (next) {
    case EndMark:
      return ParserToken::None;
    case ',':
    case ':':
    case '[':
    case ']':
    case '{':
    case '}':
      ++position_;
      return Mark(static_cast<char>(next));
    case '\'':
      if (!AllowSingleQuotedStrings) break;
      [[fallthrough]];
    case '"':
      ++position_;
      quote_ = static_cast<char>(next);
      return Mark('"');
    case 't':
      return ReadWord("true", ParserToken::True);
    case 'f':
      return ReadWord("false", ParserToken::False);
    case 'n':
      return ReadWord("null", ParserToken::Null);
    default:
      break;
  }
  return ReadNumber();
}

ParserToken Lexer::ReadWord(std::string_view word, ParserToken token) {
  for (const char letter : word) Expect([letter](int next) { return next == static_cast<unsigned char>(letter); });
  return token;
}

ParserToken Lexer::ReadNumber() {
  const auto readRun = [this](auto first) {
    Expect(first);
    while (IsDigit(Peek())) ++position_;
  };
  const size_t start = position_;
  Accept('-');
  if (!Accept('0')) {
    readRun(IsDigit);
  } else if (Peek() == EndMark) {
    Reject();
  }
  if (Accept('.')) readRun(IsDigit);
  if (Accept('e') || Accept('E')) readRun([](int next) { return IsDigit(next) || next == '+' || next == '-'; });
  if (Peek() == EndMark) return ParserToken::None;
  if (!EndsNumber(Peek())) Reject();
  value_.assign(text_.substr(start, position_ - start));
  return ParserToken::Number;
}

// Takes the plain characters up to the next quote or escape as one run.
ParserToken Lexer::ReadCharacters() {
  value_.clear();
  while (true) {
    const auto stop = std::find_if(text_.begin() + static_cast<std::ptrdiff_t>(position_), text_.end(),
                                   [this](char next) { return next == quote_ || next == '\\'; });
    if (stop == text_.end()) {
      position_ = text_.size();
      return ParserToken::None;
    }
    const auto run = static_cast<size_t>(stop - text_.begin());
    value_.append(text_.substr(position_, run - position_));
    position_ = run;
    if (text_[position_] == quote_) return ParserToken::CharSeq;
    if (text_.substr(position_).starts_with("\\u")) {
      ReadCodeUnits();
    } else {
      ++position_;
      ReadEscape();
    }
  }
}

void Lexer::ReadEscape() {
  constexpr std::string_view Letters = "\"'/\\bfnrt";
  constexpr std::string_view Meanings = "\"'/\\\b\f\n\r\t";
  const int next = Peek();
  const size_t letter = next == EndMark ? std::string_view::npos : Letters.find(static_cast<char>(next));
  if (letter == std::string_view::npos) Reject();
  ++position_;
  value_ += Meanings[letter];
}

// Takes a whole run of \u escapes, so that the halves of a surrogate pair are converted together.
void Lexer::ReadCodeUnits() {
  constexpr size_t UnitDigits = 4;
  std::u16string units;
  while (text_.substr(position_).starts_with("\\u")) {
    position_ += 2;
    for (size_t i = 0; i < UnitDigits; ++i) {
      if (Peek() == EndMark) return;
      Expect(IsHexDigit);
    }
    units +=
        static_cast<char16_t>(std::stoi(std::string(text_.substr(position_ - UnitDigits, UnitDigits)), nullptr, 16));
  }
  value_ += ToUtf8(units);
}

}  // namespace barricade
