/*
 * Loads the battle tables and answers look-ups and weighted draws from them. Load has to run once
 * before anything else, since the skill lists are appended to. Waves and enemies are handed out as
 * copies, because they are changed to fit the level, while skills come back as references into
 * this service's maps and must not outlive it.
 */
#include "model/tables/GameService.h"

#include "model/services/Utils.h"

namespace barricade {
namespace {

constexpr const char* ActiveTable = "ActionSkillData";
constexpr const char* PassiveTable = "PassiveSkillData";

template <class Row>
const Row& RankOf(const std::map<int, std::vector<Row>>& skills, int id, int rank, const char* table) {
  const std::vector<Row>& ranks = RowAt(skills, id, table);
  // A rank is a position in the list, with rank 1 at index 0. The row's own `Rank` is not
  // compared, so the table has to list each skill's ranks in order from 1 without a gap.
  if (rank < 1 || rank > std::ssize(ranks)) {
    throw std::out_of_range(fmt::format("{}.json has no rank {} of {}", table, rank, id));
  }
  return ranks[rank - 1];
}

}  // namespace

void GameService::Load() {
  _allLevelData.Load(&LevelData::Level);
  LoadSkill();
  // All enemies share one set of curves, taken from the last row.
  _enemyParamData = ReadTable<CharacterParamData>("EnemyBaseData").back();
  _allEnemyData.Load(&EnemyData::ID);
}

void GameService::LoadSkill() {
  for (const auto& row : ReadTable<ActiveSkillData>(ActiveTable)) _activeSkillData[row.ID].push_back(row);
  for (const auto& row : ReadTable<PassiveSkillData>(PassiveTable)) _passiveSkillData[row.ID].push_back(row);
  _skillRankData.Load(&SkillRankData::Level);
}

LevelData GameService::GetLevelData(int level) const {
  const int rowCount = static_cast<int>(_allLevelData.All().size());
  // With 50 rows, level 50 gives row 50 and level 51 starts again at row 1. This needs levels from
  // 1 up, and rows numbered from 1 without a gap.
  LevelData wave = _allLevelData.At((level - 1) % rowCount + 1);
  // A repeated wave would otherwise carry the level of its row.
  wave.Level = level;
  return wave;
}

EnemyData GameService::GetEnemyData(int id, int level) const {
  // A copy, so that the stats of one level are not written into the table's row.
  EnemyData enemy = _allEnemyData.At(id);
  enemy.CalculateVal(*_enemyParamData, level);
  return enemy;
}

const ActiveSkillData& GameService::GetActionSkillData(int skillID, int skillLevel) const {
  return RankOf(_activeSkillData, skillID, skillLevel, ActiveTable);
}

const PassiveSkillData& GameService::GetPassiveSkillData(int skillID, int rank) const {
  return RankOf(_passiveSkillData, skillID, rank, PassiveTable);
}

int GameService::RandomActionSkill(RoleType roleType) const {
  std::vector<const ActiveSkillData*> ofRole;
  for (const auto& [id, ranks] : _activeSkillData) {
    // The first rank stands for the whole skill, so one with more ranks is not drawn more often.
    if (ranks.front().RoleType == roleType) ofRole.push_back(&ranks.front());
  }
  return Utils::RandomOne(ofRole)->ID;
}

const PassiveSkillData& GameService::RandomPassiveSkill() const {
  // Picks the skill evenly, and only then its rank by weight. With 12 skills the IDs run from
  // 20001 to 20012.
  const int id = FirstPassiveSkill + Random::Range(0, static_cast<int>(_passiveSkillData.size()));
  return Utils::RandomOne(RowAt(_passiveSkillData, id, PassiveTable));
}

int GameService::RandomSkillRank() const { return Utils::RandomOne(_skillRankData.All())->Level; }

}  // namespace barricade
