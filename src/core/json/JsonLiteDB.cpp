#include "core/json/JsonLiteDB.h"

#include <stdexcept>

namespace barricade {

JsonLiteDB::Table::Table(const JObject& table) {
  for (const JToken& name : table["Columes"].AsArray()) {
    if (!columes.emplace(name.AsString(), columes.size()).second) {
      throw std::invalid_argument("The column " + name.AsString() + " is listed twice");
    }
  }
  values = JArray::From(table["Values"].AsArray(), &JToken::AsArray);
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view columeName) const {
  const auto found = columes.find(columeName);
  return found == columes.end() ? -1 : found->second;
}

std::optional<JToken> JsonLiteDB::Table::GetValue(int row, int colume) const {
  const std::optional<JArray> cells = GetRow(row);
  return cells && colume >= 0 && colume < cells->Count() ? std::optional((*cells)[colume]) : std::nullopt;
}

std::optional<JArray> JsonLiteDB::Table::GetRow(int row) const {
  return row >= 0 && row < RowsCount() ? values[row].GetArray() : std::nullopt;
}

JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const { return TableReader(*this); }

std::optional<JToken> JsonLiteDB::TableReader::operator[](std::string_view columeName) const {
  return table.GetValue(index, table.GetColumeOrdinal(columeName));
}

std::string JsonLiteDB::TableReader::ToString() const {
  const std::optional<JArray> row = table.GetRow(index);
  if (!row) throw std::out_of_range("The reader has no current row");
  return row->ToString();
}

void JsonLiteDB::Load(std::string_view json) {
  const std::optional<JObject> document = JObject::Parse(json);
  Reset();
  if (!document) throw JsonException("The document is not a JSON object");
  Load(*document);
}

void JsonLiteDB::Load(const JObject& json) {
  Reset();
  decltype(tables) loaded;
  for (const auto& [name, table] : json) loaded.emplace(name, Table(table.AsObject()));
  tables = std::move(loaded);
}

std::optional<JsonLiteDB::Table> JsonLiteDB::operator[](std::string_view tableName) const {
  const auto found = tables.find(tableName);
  return found == tables.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace barricade
