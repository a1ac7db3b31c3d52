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

// What every save of a JSON row writes, so that the text of another row, or of another kind, is not taken for its own.
struct SavedForm {
  using Names = std::function<std::vector<std::string>()>;

  // An object with each of `members`. Without any, it may be empty.
  static SavedForm Object(std::vector<std::string> members = {});
  // An object with each of `members`, and one member for each row of a design table, which `rows` names once the save
  // is read. A save from before the table grew lacks the newer rows, so one of them is enough.
  static SavedForm Object(std::vector<std::string> members, Names rows);
  static SavedForm Array();

  JType kind;
  std::vector<std::string> members;
  Names rows;
};

// Hands `read` the JSON saved under `key`, or an empty object when there is none: a new game. An entry that is there
// but is empty, holds no JSON, or is not of `form`, is damage: the load fails with the entry's name, and nothing is
// written over it.
void ReadSave(const std::string& key, const SavedForm& form, const std::function<void(const JToken& saved)>& read);
int ReadSavedInt(const std::string& key, int fallback);
int64_t ReadSavedLong(const std::string& key, int64_t fallback);
// A number that is no value of `E` is damage.
template <NamedEnum E>
E ReadSavedEnum(const std::string& key, E fallback);

// A cell such as "3, 5,5". An empty piece is an error.
std::vector<int> ParseIntList(const std::string& text);

// For a saved value of another kind than its save writes.
[[noreturn]] void ThrowWrongKind(const JToken& saved, JType kind);
[[noreturn]] void ThrowUnnamedValue(const std::string& key, int number);
[[noreturn]] void ThrowDuplicateKey(int key);
[[noreturn]] void ThrowMissingRow(std::string_view table, int key);

// The row of a map under `key`; `table` names the map in the error.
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
      // Progress of another kind is another row's text, not progress to start again from.
      const JToken progress = saved[MemberName(data->*key)];
      if (!progress.IsNone() && !progress.IsObject()) ThrowWrongKind(progress, JType::Object);
      Add(data->*key, progress.OptObject(), *data);
    }
  }

  // The names of the members that SaveTo adds.
  std::vector<std::string> MemberNames() const {
    std::vector<std::string> names;
    for (const Key key : keys_) names.push_back(MemberName(key));
    return names;
  }

  // Adds those members to `saved`, and returns it.
  JObject SaveTo(const JObject& saved) const {
    for (size_t i = 0; i < keys_.size(); ++i) saved.Add(MemberName(keys_[i]), inOrder_[i]->ToJson());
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

template <NamedEnum E>
E ReadSavedEnum(const std::string& key, E fallback) {
  const int number = ReadSavedInt(key, static_cast<int>(fallback));
  for (const E value : EnumValues<E>()) {
    if (static_cast<int>(value) == number) return value;
  }
  ThrowUnnamedValue(key, number);
}

}  // namespace barricade
