/*
 * Trims, splits, replaces and recases text byte by byte. `Trim`, `Split` and `SplitWords` return
 * views into the caller's text, which must outlive them; the others build new strings.
 */
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n\f\v";

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass unchanged.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest is a piece even when empty, so "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  // Trimming first means each word has at least one character, so the loop always advances.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(Blanks)));
  }
  return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever. Replacements are not searched again: "aaa" with "aa" to
  // "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

}  // namespace engine
