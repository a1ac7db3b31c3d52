// Read-only tables in memory, loaded from one document: {"Table": {"Columes": ["a", "b"], "Values": [[1, 2]]}}.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/json/Json.h"

namespace barricade {

class JsonLiteDB {
 public:
  class TableReader;

  // Copies share the rows.
  class Table {
   public:
    // Throws JInvalidTypeException if the table is misshapen, and std::invalid_argument if a column is named twice.
    explicit Table(const JObject& table);

    int RowsCount() const { return values.Count(); }
    // -1 if there is no such column.
    int GetColumeOrdinal(std::string_view columeName) const;
    std::optional<JToken> GetValue(int row, int colume) const;
    std::optional<JArray> GetRow(int row) const;
    TableReader GetReader() const;

   private:
    std::map<std::string, int, std::less<>> columes;
    JArray values;
  };

  // A forward-only cursor, which starts before the first row.
  class TableReader {
   public:
    explicit TableReader(Table source) : table(std::move(source)) {}

    bool Read() { return ++index < table.RowsCount(); }
    std::optional<JToken> operator[](std::string_view columeName) const;
    // The current row as JSON. Throws std::out_of_range if there is none.
    std::string ToString() const;

   private:
    Table table;
    int index = -1;
  };

  // Malformed text leaves the store as it was; any other error leaves it without tables.
  void Load(std::string_view json);
  void Load(const JObject& json);
  void Reset() { tables.clear(); }

  std::optional<Table> operator[](std::string_view tableName) const;

 private:
  std::map<std::string, Table, std::less<>> tables;
};

}  // namespace barricade
