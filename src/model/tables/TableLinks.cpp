/*
 * Checks that the numbers in design tables name something that exists, and that the rows which the
 * code itself names are there. Link, LinkToValues and Require only record rules; Check then runs
 * them, references before requirements, and throws at the first miss. A cache that lives for one
 * Check keeps the parsed tables, as many rules read the same ones. GameTableLinks holds the rules
 * of the game, built at its first call.
 */
#include "model/tables/TableLinks.h"

#include <map>
#include <numeric>
#include <set>

#include "engine/text/Format.h"
#include "model/Types.h"
#include "model/heroes/TeamService.h"
#include "model/services/Loading.h"
#include "model/services/Utils.h"
#include "model/tables/GameService.h"

namespace barricade {
namespace {

// Each table is read once for one check.
class TableCache {
 public:
  const JArray& Rows(std::string_view table) {
    // The entry goes in empty and is filled only when new. If reading fails, the empty array stays
    // behind, but the exception also ends the check and the cache with it. The returned reference
    // stays valid as more tables come in, because a map does not move its entries.
    const auto [entry, isNew] = tables_.try_emplace(std::string(table));
    if (isNew) ReadingTable(entry->first, [&] { entry->second = Utils::GetLocalJson(entry->first).AsArray(); });
    return entry->second;
  }

  // Values that repeat, such as the rank that many skills share, fall together in the set. Only
  // the rows are cached, so the set is built anew at each call.
  std::set<int> Keys(TableColumn column) {
    std::set<int> keys;
    ReadingTable(std::string(column.table), [&] {
      for (const JToken& row : Rows(column.table)) keys.insert(row[column.column].AsInt());
    });
    return keys;
  }

 private:
  std::map<std::string, JArray, std::less<>> tables_;
};

std::vector<int> Named(const JToken& cell, TableLinks::Cell form) {
  // A column may hold a plain number or a text with a list of them; both come out as a list.
  if (cell.IsNumber()) return {cell.AsInt()};
  std::vector<int> numbers = ParseIntList(cell.AsString());
  // The minimum keeps an empty list empty. A plain resize to 1 would add a 0, which would then be
  // checked as if the cell named it.
  if (form == TableLinks::Cell::First) numbers.resize(std::min<size_t>(numbers.size(), 1));
  return numbers;
}

std::string FileOf(std::string_view table) { return fmt::format("{}.json", table); }

// The target is either a column, whose present values count, or a fixed list that came with the
// rule.
std::set<int> Allowed(const TableLinks::Reference& reference, TableCache& tables) {
  if (const auto* column = std::get_if<TableColumn>(&reference.to)) return tables.Keys(*column);
  const std::vector<int>& values = std::get<std::vector<int>>(reference.to);
  return {values.begin(), values.end()};
}

// Names the side that lacks the value, for the error text: a file for a column, the game for a
// fixed list.
std::string Owner(const TableLinks::Reference& reference) {
  const auto* column = std::get_if<TableColumn>(&reference.to);
  return column ? FileOf(column->table) : "the game";
}

void CheckReference(const TableLinks::Reference& reference, TableCache& tables) {
  const std::set<int> keys = Allowed(reference, tables);
  int number = 0;
  for (const JToken& row : tables.Rows(reference.from.table)) {
    // Counted before the row is looked at, so the first row is row 1 in the message.
    ++number;
    std::vector<int> named;
    // Only the reading of the cell runs inside ReadingTable. A miss is thrown outside it, as its
    // message already names the file.
    ReadingTable(std::string(reference.from.table), [&] { named = Named(row[reference.from.column], reference.cell); });
    // A cell with an empty list names nothing and so passes.
    for (const int value : named) {
      if (keys.contains(value)) continue;
      throw LoadError(fmt::format("{}: row {} names {} {}, which {} lacks", FileOf(reference.from.table), number,
                                  reference.noun, value, Owner(reference)));
    }
  }
}

// Works the other way round from CheckReference: each listed value has to be in the column, while
// further rows are allowed.
void CheckRequirement(const TableLinks::Requirement& requirement, TableCache& tables) {
  const std::set<int> keys = tables.Keys(requirement.in);
  for (const int value : requirement.values) {
    if (keys.contains(value)) continue;
    throw LoadError(
        fmt::format("{} lacks {} {}, which the game names", FileOf(requirement.in.table), requirement.noun, value));
  }
}

// Turns enum values into the plain numbers that the tables hold.
template <class Values>
std::vector<int> NumbersOf(const Values& values) {
  std::vector<int> numbers;
  for (const auto value : values) numbers.push_back(static_cast<int>(value));
  return numbers;
}

// Counting(3001, 3) gives 3001, 3002 and 3003. `count` must not be negative, as it becomes the
// size of the vector.
std::vector<int> Counting(int first, int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

}  // namespace

// Returns the object itself so that rules can be chained, and copies the noun so that the rule
// owns its text.
TableLinks& TableLinks::Link(TableColumn from, std::string_view noun, TableColumn to, Cell cell) {
  references_.push_back({from, std::string(noun), to, cell});
  return *this;
}

TableLinks& TableLinks::LinkToValues(TableColumn from, std::string_view noun, std::vector<int> values, Cell cell) {
  references_.push_back({from, std::string(noun), std::move(values), cell});
  return *this;
}

TableLinks& TableLinks::Require(TableColumn in, std::string_view noun, std::vector<int> values) {
  requirements_.push_back({in, std::string(noun), std::move(values)});
  return *this;
}

// As the first miss throws, the order in which rules were added decides which one is reported.
void TableLinks::Check() const {
  TableCache tables;
  for (const Reference& reference : references_) CheckReference(reference, tables);
  for (const Requirement& requirement : requirements_) CheckRequirement(requirement, tables);
}

// Only references that a look-up follows: one that misses would fail play, or a draw that finds nothing to pick.
const TableLinks& GameTableLinks() {
  // Built inside a lambda so that the finished object can be const; later calls return the same
  // one.
  static const TableLinks links = [] {
    // The last boss is included: 3010 - 3001 + 1 makes 10.
    const std::vector<int> bosses =
        Counting(GameService::FirstBoss, GameService::LastBoss - GameService::FirstBoss + 1);
    const std::vector<int> items = NumbersOf(EnumValues<ItemType>());
    std::vector<int> research = NumbersOf(EnumValues<ResearchType>());
    // `None` is a value of the enum too, and without this the table would need a row for it.
    std::erase(research, static_cast<int>(ResearchType::None));
    // The places of the team that a new game plays with.
    const std::vector<int> firstTeam = Counting(0, TeamService::TeamPlaceCount);
    TableLinks made;
    // Skill ranks are linked in both directions, so neither table may hold a rank that the other
    // lacks.
    made.Link({"LevelData", "EnemyIds"}, "enemy", {"EnemyData", "EnemyID"})
        .Link({"AdvanceHeroData", "RoleType"}, "role", {"HeroRoleData", "RoleType"})
        .Link({"ActionSkillData", "Rank"}, "rank", {"SkillRankData", "Level"})
        .Link({"SkillRankData", "Level"}, "rank", {"ActionSkillData", "Rank"})
        .Link({"EquipDrawData", "EquipLevel"}, "grade", {"EquipData", "EquipLevel"})
        .Require({"EnemyData", "EnemyID"}, "boss", bosses)
        .Require({"AdvanceHeroData", "RoleType"}, "a hero of role", NumbersOf(HeroRoles))
        .Require({"ActionSkillData", "RoleType"}, "a skill of role", NumbersOf(HeroRoles))
        .Require({"TaskData", "Type"}, "task", NumbersOf(EnumValues<TaskType>()))
        .Require({"SkillData", "Type"}, "skill", NumbersOf(EnumValues<SkillType>()))
        .Require({"ResearchData", "ResearchType"}, "research", research)
        .Require({"TeamData", "Index"}, "place", firstTeam);
    // Items are checked against the values of the enum and not against a table, with one rule for
    // each column.
    for (const TableColumn award :
         {TableColumn{"LevelBoxData", "ItemType"}, TableColumn{"NewbieGiftData", "ItemType"},
          TableColumn{"ShopSpar", "ItemId"}, TableColumn{"ShopTicket", "ItemId"}, TableColumn{"SignData", "ItemIds"}}) {
      made.LinkToValues(award, "item", items);
    }
    // Only the first number of these cells is taken as an item; those after it are not checked.
    made.LinkToValues({"PassportData", "NormalAward"}, "item", items, TableLinks::Cell::First)
        .LinkToValues({"PassportData", "AdvanceAward"}, "item", items, TableLinks::Cell::First);
    return made;
  }();
  return links;
}

}  // namespace barricade
