// Reading design tables and saves so that any failure says which one was at fault.
#pragma once

#include <functional>
#include <limits>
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

// Runs `read`. What it throws becomes a `LoadError` that begins with `source`, unless it is one already or names the
// damaged entry itself.
void Reading(const std::string& source, const std::function<void()>& read);
void ReadingTable(const std::string& table, const std::function<void()>& read);

// Visits the rows of a design table in order. A table without any is an error.
void ForEachRow(const std::string& table, const std::function<void(const JToken& row)>& visit);

// The rows of a design table in order, each made by `Row(const JToken&)`.
//   const std::vector<LuckyItem> sectors = ReadTable<LuckyItem>("SpinData");
template <class Row>
std::vector<Row> ReadTable(const std::string& table) {
  std::vector<Row> rows;
  ForEachRow(table, [&](const JToken& row) { rows.emplace_back(row); });
  return rows;
}

// Hands `read` the JSON saved under `key`, or an empty object when there is none: a new game. An entry that is there
// but is empty or holds no JSON is damage: the load fails with the entry's name, and nothing is written over it.
// LoadSaved checks the rest of the row's form once its service has loaded.
void ReadSave(const std::string& key, const std::function<void(const JToken& saved)>& read);
// Runs `load`, then `save` as a dry run that stores nothing. Each row that `load` read with ReadSave must hold every
// member that `save` writes into it, at any depth, and of the kind that it writes; a member marked as a design table's
// row may be absent, but not all of them. A row that does not fit is damage: the load fails with its name, and
// nothing is stored. So the form of a row is always that of its save, and a default never stands in for what the
// player had.
void LoadSaved(const std::function<void()>& load, const std::function<void()>& save);
// Tells a dry run of a save that `member` of `object` stands for a row of a design table, which a save from before a
// patch added the row lacks. Outside a dry run, it does nothing.
void MarkTableRow(const JObject& object, std::string_view member);
int ReadSavedInt(const std::string& key, int fallback);
int64_t ReadSavedLong(const std::string& key, int64_t fallback);
// A count or an index that play keeps from `low` to `high`: a saved one outside is damage, as taking it would fail
// the game where it is used. The scalar throws a LoadError with the entry's name, the member (of a record that
// ReadSave hands over) a text that its load names the row by.
constexpr int NoLimit = std::numeric_limits<int>::max();
int ReadSavedInt(const std::string& key, int fallback, int low, int high);
int SavedInt(const JToken& record, std::string_view member, int fallback, int low, int high);

// A cell such as "3, 5,5". An empty piece is an error.
std::vector<int> ParseIntList(const std::string& text);

[[noreturn]] void ThrowDuplicateKey(int key);
[[noreturn]] void ThrowMissingRow(std::string_view table, int key);

// The row of a map under `key`. The error names the file of `table`, so that a patch of it can be blamed.
template <class Map>
auto& RowAt(Map& rows, typename Map::key_type key, std::string_view table) {
  const auto found = rows.find(key);
  if (found == rows.end()) ThrowMissingRow(table, static_cast<int>(key));
  return found->second;
}

// The rows of one table, found by a number or an enumeration and walked in the table's order. A row keeps its address
// for good.
template <class Key, class Row>
class KeyedRows {
 public:
  explicit KeyedRows(const char* table) : table_(table) {}

  // Rows that are the table's own, made by `Row(const JToken&)`.
  template <class Data>
  void Load(Key Data::*key) {
    ForEachRow(table_, [&](const JToken& json) {
      const Row row(json);
      Add(row.*key, row);
    });
  }

  // Rows that join one of the table's with the player's progress, made by `Row(const JToken& progress, Data)`. The
  // progress is the member of `saved` that the key names, or an empty object.
  template <class Data>
  void Load(Key Data::*key, const JToken& saved) {
    KeyedRows<Key, Data> design(table_);
    design.Load(key);
    for (const Data* data : design.All()) {
      // Progress of another kind is refused by LoadSaved, once the row is read.
      Add(data->*key, saved[MemberName(data->*key)].OptObject(), *data);
    }
  }

  // Adds those members to `saved`, and returns it.
  JObject SaveTo(const JObject& saved) const {
    for (size_t i = 0; i < keys_.size(); ++i) {
      const std::string name = MemberName(keys_[i]);
      saved.Add(name, inOrder_[i]->ToJson());
      MarkTableRow(saved, name);
    }
    return saved;
  }

  Row& At(Key key) { return RowAt(byKey_, key, table_); }
  const Row& At(Key key) const { return RowAt(byKey_, key, table_); }
  const std::vector<Row*>& All() const { return inOrder_; }

  template <class Test>
  std::vector<Row*> Where(Test test) const {
    std::vector<Row*> rows = inOrder_;
    std::erase_if(rows, [&](const Row* row) { return !std::invoke(test, *row); });
    return rows;
  }

 private:
  static std::string MemberName(Key key) {
    if constexpr (NamedEnum<Key>) {
      return EnumName(key);
    } else {
      return std::to_string(key);
    }
  }

  template <class... Args>
  void Add(Key key, const Args&... args) {
    const auto [entry, isNew] = byKey_.try_emplace(key, args...);
    if (!isNew) ThrowDuplicateKey(static_cast<int>(key));
    keys_.push_back(key);
    inOrder_.push_back(&entry->second);
  }

  const char* table_;
  std::map<Key, Row> byKey_;
  std::vector<Key> keys_;
  std::vector<Row*> inOrder_;
};

}  // namespace barricade
