// Finds forbidden words in a player's text, also with other characters slipped between their letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/host/BaseModule.h"

namespace barricade {

class WordFilterModule : public BaseModule {
 public:
  static constexpr const char* txtName = "WordFilter";

  using BaseModule::BaseModule;

  // Starts to load the list. Until it has arrived, nothing is found.
  void Ready() override;

  // Whether the text holds a listed word, in any case, with at most `filter_deep` characters between two letters.
  // Only the next occurrence of each letter is tried: "a---ab" does not hold "ab".
  // `result_str` is the text with `replace_str` for each character of every find, or unmasked with `check_only`.
  bool Filter(std::string_view content, std::string& result_str, int filter_deep = 1, bool check_only = false,
              bool bTrim = false, std::string_view replace_str = "*") const;

 private:
  void SetWords(std::string_view list);

  std::vector<std::string> filterWords;
};

}  // namespace barricade
