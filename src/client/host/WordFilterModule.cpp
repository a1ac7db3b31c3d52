#include "client/host/WordFilterModule.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <locale>

#include "core/resources/UResources.h"
#include "engine/base/Strings.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

// Stands for a masked character while the search goes on. No text holds it, so no word can match it again.
constexpr char32_t Masked = 0x110000;

std::u32string Letters(std::string_view text) { return utf8::utf8to32(ToValidUtf8(text)); }

std::u32string FoldCase(std::u32string letters) {
  static const std::locale unicode("C.UTF-8");
  for (char32_t& letter : letters) letter = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), unicode));
  return letters;
}

// Where the word's first find begins and ends. Each letter is looked for only where it next occurs after the one
// before, so a first letter followed by too wide a gap hides the word from the whole text.
std::optional<std::pair<size_t, size_t>> FindWord(std::u32string_view text, std::u32string_view word, size_t maxGap) {
  const size_t first = text.find(word.front());
  if (first == std::u32string_view::npos) return std::nullopt;
  size_t last = first;
  for (const char32_t letter : word.substr(1)) {
    const size_t next = text.find(letter, last + 1);
    if (next == std::u32string_view::npos || next - last > maxGap + 1) return std::nullopt;
    last = next;
  }
  return std::pair(first, last);
}

// Each mask takes letters out of the text, so the search ends.
void MaskWord(std::u32string& text, std::u32string_view word, size_t maxGap) {
  if (word.empty()) return;
  while (const auto find = FindWord(text, word, maxGap)) {
    std::fill(&text[find->first], &text[find->second] + 1, Masked);
  }
}

}  // namespace

void WordFilterModule::Ready() {
  UResources::LoadAsync<TextAsset>(txtName, [self = Ref<WordFilterModule>(this)](std::shared_ptr<TextAsset> list) {
    if (self && list) self->SetWords(list->text);
  });
}

bool WordFilterModule::Filter(std::string_view content, std::string& result_str, int filter_deep, bool check_only,
                              bool bTrim, std::string_view replace_str) const {
  const std::u32string letters = Letters(bTrim ? Trim(content) : content);
  std::u32string searched = FoldCase(letters);
  for (const std::string& word : filterWords) {
    const std::string bare = replace_str.empty() ? word : ReplaceAll(word, replace_str, "");
    MaskWord(searched, FoldCase(Letters(bare)), static_cast<size_t>(std::max(filter_deep, 0)));
  }
  result_str.clear();
  for (size_t index = 0; index < letters.size(); ++index) {
    if (searched[index] == Masked && !check_only) {
      result_str += replace_str;
    } else {
      utf8::append(letters[index], result_str);
    }
  }
  return searched.find(Masked) != std::u32string::npos;
}

void WordFilterModule::SetWords(std::string_view list) {
  const std::string lines = ReplaceAll(list, "\r\n", "\n");
  for (const std::string_view word : Split(lines, '\n')) filterWords.emplace_back(word);
}

}  // namespace barricade
