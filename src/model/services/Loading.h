// Reading design tables and saves so that any failure says which one was at fault.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs `read`. What it throws becomes a `LoadError` that begins with `source`, unless it is one already.
void Reading(const std::string& source, const std::function<void()>& read);

// Visits the rows of a design table in order.
void ForEachRow(const std::string& table, const std::function<void(const JToken& row)>& visit);

// The rows of a design table in order, each made by `Row(const JToken&)`.
//   const std::vector<LuckyItem> sectors = ReadTable<LuckyItem>("SpinData");
template <class Row>
std::vector<Row> ReadTable(const std::string& table) {
  std::vector<Row> rows;
  ForEachRow(table, [&](const JToken& row) { rows.emplace_back(row); });
  return rows;
}

// Hands `read` the JSON saved under `key`: an empty object when there is none.
void ReadSave(const std::string& key, const std::function<void(const JToken& saved)>& read);
int ReadSavedInt(const std::string& key, int fallback);
int64_t ReadSavedLong(const std::string& key, int64_t fallback);

// A cell such as "3, 5,5". An empty piece is an error.
std::vector<int> ParseIntList(const std::string& text);

[[noreturn]] void ThrowDuplicateKey(int key);
[[noreturn]] void ThrowMissingRow(std::string_view table, int key);

// The row of a map under `key`; `table` names the map in the error.
template <class Map>
auto& RowAt(Map& rows, typename Map::key_type key, std::string_view table) {
  const auto found = rows.find(key);
  if (found == rows.end()) ThrowMissingRow(table, static_cast<int>(key));
  return found->second;
}

// Rows found by a number or an enumeration, and walked in the order of their table.
template <class Key, class Row>
class KeyedRows {
 public:
  explicit KeyedRows(std::string_view table) : table_(table) {}

  // A row keeps its address for good.
  template <class... Args>
  Row& Add(Key key, Args&&... args) {
    const auto [entry, isNew] = byKey_.try_emplace(key, std::forward<Args>(args)...);
    if (!isNew) ThrowDuplicateKey(static_cast<int>(key));
    inOrder_.push_back(&entry->second);
    return entry->second;
  }

  Row& At(Key key) { return RowAt(byKey_, key, table_); }
  const Row& At(Key key) const { return RowAt(byKey_, key, table_); }
  const std::vector<Row*>& All() const { return inOrder_; }

 private:
  std::string_view table_;
  std::map<Key, Row> byKey_;
  std::vector<Row*> inOrder_;
};

}  // namespace barricade
