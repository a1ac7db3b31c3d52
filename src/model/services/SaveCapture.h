// A dry run of a save: what it would store is kept here to be looked at, and nothing reaches the store.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

// While one lives, `Utils::SaveJson` hands it the JSON rows, and the other funnels of progress drop theirs: nothing
// reaches the store. Only one lives at a time.
class SaveCapture {
 public:
  SaveCapture();
  ~SaveCapture();
  SaveCapture(const SaveCapture&) = delete;
  SaveCapture& operator=(const SaveCapture&) = delete;

  // The one that lives, or null.
  static SaveCapture* Active();

  void Keep(const std::string& key, const JToken& row);
  // The row that was kept under `key`, or a none-token.
  JToken Row(const std::string& key) const;

  // Notes that `member` of `object` stands for a row of a design table: a save from before a patch added that row
  // lacks it, and one that holds none of them is another row's text.
  void MarkTableRow(const JObject& object, std::string_view member);
  bool IsTableRow(const JObject& object, std::string_view member) const;

 private:
  std::map<std::string, JToken> rows_;
  std::vector<std::pair<JObject, std::string>> tableRows_;
};

}  // namespace barricade
