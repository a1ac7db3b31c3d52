// The references between design tables, checked at once when a start has read them all. A table that names a row that
// is not there (a wave's enemy, a hero's role, an award's item) then fails the start that reads it, with the name of
// the file that holds the bad row, rather than the play that later looks the row up.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace barricade {

// A column of a design table, by the table's name and the column's.
struct TableColumn {
  std::string_view table;
  std::string_view column;
};

class TableLinks {
 public:
  // What a cell of a linking column holds: a whole number, or a text list of them such as "2001, 2002" that name a
  // row each, or (First) one whose first number alone names a row, as an award's "item, amount".
  enum class Cell { Each, First };

  // Each cell of `from` names a row of `to.table`, by the value in `to.column`. `noun` says what it names.
  TableLinks& Link(TableColumn from, std::string_view noun, TableColumn to, Cell cell = Cell::Each);
  // Each cell of `from` names one of the game's own `values`, such as a kind of item.
  TableLinks& LinkToValues(TableColumn from, std::string_view noun, std::vector<int> values, Cell cell = Cell::Each);
  // The game itself names these rows of `in.table`, by the value in `in.column`, as it sends bosses by number.
  TableLinks& Require(TableColumn in, std::string_view noun, std::vector<int> values);

  // Throws a LoadError that names the table holding the first bad reference, as in
  // "LevelData.json: row 12 names enemy 9999, which EnemyData.json lacks".
  void Check() const;

  // One link, and one set of rows that the game names.
  struct Reference {
    TableColumn from;
    std::string noun;
    std::variant<TableColumn, std::vector<int>> to;
    Cell cell;
  };
  struct Requirement {
    TableColumn in;
    std::string noun;
    std::vector<int> values;
  };

 private:
  std::vector<Reference> references_;
  std::vector<Requirement> requirements_;
};

// The links that the game follows between its shipped tables.
const TableLinks& GameTableLinks();

}  // namespace barricade
