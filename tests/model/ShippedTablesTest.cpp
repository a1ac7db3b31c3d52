// Holds the shipped tables against what the code takes for granted. A text key that is missing logs an error.
#include "core/localization/LocalizedUtil.h"
#include "model/AllServices.h"
#include "model/ModelTest.h"
#include "model/economy/LuckyItem.h"
#include "model/tables/TableLinks.h"

namespace barricade {
namespace {

using testing::Each;

// Reads tables as raw JSON by column name, so checks made through it do not depend on how the
// model's types parse a row.
class ShippedTablesTest : public ModelTest {
 protected:
  // Keeps the order of the rows and any duplicates, which the checks for counting and for sorted
  // columns rely on.
  static std::vector<int> Column(const std::string& table, const char* column) {
    return Utils::GetLocalJson(table).AsArray().ToList([&](const JToken& row) { return row[column].AsInt(); });
  }

  static void ExpectCounting(const std::string& table, const char* column, int first, int step = 1) {
    int expected = first;
    // Compares with the count and moves it on by step in one go: from 100 by 100 it expects 100,
    // 200, 300. The count never follows the values read, so one missing row fails that place and
    // those after it. A table without rows passes.
    for (const int value : Column(table, column)) EXPECT_EQ(value, std::exchange(expected, expected + step)) << table;
  }
};

TEST_F(ShippedTablesTest, RowsAreNumberedAsTheirReadersCount) {
  ExpectCounting("LevelData", "Level", 1);
  ExpectCounting("StarParam", "Level", 1);
  ExpectCounting("SkillRankData", "Level", 1);
  ExpectCounting("HeroRoleData", "RoleType", 1);
  ExpectCounting("TeamData", "Index", 0);
  ExpectCounting("EquipData", "EquipID", 100);
  ExpectCounting("ResearchData", "ResearchType", 0);
  ExpectCounting("SkillData", "Type", 1);
  ExpectCounting("TaskData", "Type", 0);
  ExpectCounting("DrawTypeData", "Type", 0);
  ExpectCounting("PassportData", "KeyCount", 100, 100);
  ExpectCounting("OnlineBoxData", "ID", 0);
  ExpectCounting("LevelBoxData", "ID", 0);
  ExpectCounting("SignData", "Day", 1);

  // Counting alone would accept a table cut off at its end, so the number of rows is pinned as
  // well.
  const std::pair<const char*, int> sizes[] = {{"AdvanceHeroData", 10}, {"HeroRoleData", 5}, {"StarParam", 18},
                                               {"SkillRankData", 18},   {"EnemyData", 16},   {"TeamData", 30},
                                               {"ResearchData", 7},     {"SkillData", 4},    {"EquipData", 43},
                                               {"TaskData", 6},         {"SignData", 7},     {"SpinData", 10}};
  for (const auto& [table, rows] : sizes) EXPECT_EQ(Utils::GetLocalJson(table).Count(), rows) << table;
  EXPECT_TRUE(std::ranges::is_sorted(Column("NewbieGiftData", "ID")));
  EXPECT_TRUE(std::ranges::is_sorted(Column("HeroRankData", "EnemyCount")));
  // With the thresholds rising from 0, a count of 0 still falls into a rank.
  EXPECT_EQ(Column("HeroRankData", "EnemyCount").front(), 0);
}

TEST_F(ShippedTablesTest, NameOnlyRowsThatAreThere) { EXPECT_NO_THROW(GameTableLinks().Check()); }

// A look-up that misses in play names the file that it searched, so that a patch of it can be blamed.
TEST_F(ShippedTablesTest, ALookUpThatMissesNamesTheFileOfItsTable) {
  // Held as functions, so that each one throws inside the matcher and not while this list is
  // built. The keys lie outside their tables; SkillRankData, for one, ends at 18, and 99 is asked
  // for.
  const std::pair<const char*, std::function<void()>> lookUps[] = {
      {"EnemyData.json", [] { Services::Game().GetEnemyData(9999, 1); }},
      {"ActionSkillData.json", [] { Services::Game().GetActionSkillData(10001, 99); }},
      {"SkillRankData.json", [] { Services::Game().GetSkillRankData(99); }},
      {"AdvanceHeroData.json", [] { Services::Hero().GetRoleByHeroID(9999); }},
      {"StarParam.json", [] { Services::Hero().GetUpStarCost(99); }},
  };
  for (const auto& [file, lookUp] : lookUps)
    EXPECT_THAT(lookUp,
                testing::Throws<std::out_of_range>(testing::Property(&std::exception::what, testing::HasSubstr(file))));
}

TEST_F(ShippedTablesTest, WavesNameMonstersAndNoStatOverflowsByLevel4000) {
  GameService& game = Services::Game();
  const std::vector<LevelData> waves = ReadTable<LevelData>("LevelData");
  EXPECT_GE(waves.size(), 210u);
  std::set<int> monsters;
  for (const LevelData& wave : waves) {
    EXPECT_TRUE(wave.Count >= 18 && wave.Count <= 36) << wave.Level;
    monsters.insert(wave.EnemyIds.begin(), wave.EnemyIds.end());
  }
  EXPECT_EQ(monsters.size(), 6u);
  for (const int id : monsters) {
    const EnemyData monster = game.GetEnemyData(id, 4000);
    EXPECT_EQ(monster.CharacterType, CharacterType::Monster);
    // 36 is the largest wave allowed above, so even the summed life and defense of a full wave
    // fits an int: INT_MAX / 36 is 59652323.
    EXPECT_LT(monster.Life + monster.Defense, INT_MAX / 36);
    EXPECT_GT(monster.AttackSpeed, 0);
  }
  for (int id = 3001; id <= 3010; ++id) {
    EXPECT_EQ(game.GetEnemyData(id, 4000).CharacterType, CharacterType::Boss);
    // Bosses get the whole int range. The comparison is strict, so a life cut off at INT_MAX fails
    // too.
    EXPECT_LT(game.GetEnemyData(id, 4000).Life, INT_MAX);
  }
}

TEST_F(ShippedTablesTest, EveryHeroIsNamedAndGrowsWithEachStar) {
  std::map<RoleType, int> perRole;
  for (const AdvanceHeroData& row : ReadTable<AdvanceHeroData>("AdvanceHeroData")) {
    ++perRole[row.RoleType];
    EXPECT_GT(row.Weight, 0);
    const HeroPtr hero = AddHero(row.ID, HeroInfo::MaxLevel);
    EXPECT_FALSE(hero->Data.Name().empty());
    while (!hero->IsMaxStarLevel()) {
      // Copied before the step, as UpStar changes Data in place.
      const int attack = hero->Data.Attack;
      // A step is paid with one of two costs, depending on whether it has to raise the quality; a
      // cost of 0 would give it away.
      EXPECT_GT((hero->NeedUpQuality() ? hero->UpQualityCost : hero->UpStarCost).Amount, 0);
      hero->UpStar();
      EXPECT_GT(hero->Data.Attack, attack);
    }
    EXPECT_GT(hero->Data.AttackSpeed, 0);
  }
  // Each sees only the roles that occur. Together with the 10 rows of the table, two heroes apiece
  // make five roles.
  EXPECT_THAT(perRole, Each(testing::Pair(testing::_, 2)));
  EXPECT_THAT(Column("StarParam", "Weight"), Each(testing::Gt(0)));
}

TEST_F(ShippedTablesTest, EveryHeroSkillHasAllItsRanksInOrder) {
  const GameService& game = Services::Game();
  std::map<RoleType, int> perRole;
  for (int id = 10001; id <= 10010; ++id) {
    ++perRole[game.GetActionSkillData(id, 1).RoleType];
    for (int rank = 1; rank <= 18; ++rank) {
      const ActiveSkillData& skill = game.GetActionSkillData(id, rank);
      EXPECT_EQ(skill.Rank, rank);
      EXPECT_NE(skill.Name(), skill.Desc());
    }
  }
  EXPECT_THAT(perRole, Each(testing::Pair(testing::_, 2)));
  for (int id = 20001; id <= 20007; ++id) {
    for (int rank = 1; rank <= 3; ++rank) {
      const PassiveSkillData& passive = game.GetPassiveSkillData(id, rank);
      EXPECT_EQ(passive.Rank, rank);
      EXPECT_NE(passive.Name(), passive.Desc());
    }
  }
  // A hero may carry this passive in each of its slots, and the cuts add up. With three slots, 0.3
  // apiece would leave a tenth of the cooldown, while 0.34 would leave less than nothing.
  EXPECT_LT(HeroInfo::PassiveSlots * game.GetPassiveSkillData(20004, 3).AddArgs, 1) << "a cooldown must remain";
}

TEST_F(ShippedTablesTest, EquipmentCoversEveryGainAndGradeAndLeavesEveryLimitPositive) {
  // Put in by hand, as equipment need not give this gain; without it the comparison of sizes below
  // could fail.
  std::set<EquipGainType> gains{EquipGainType::AutoMergeTime};
  std::set<int> grades;
  for (EquipInfo* kind : Services::Equip().EquipInfos()) {
    gains.insert(kind->Data.GainType);
    grades.insert(static_cast<int>(kind->Data.EquipLevel));
    EXPECT_NE(kind->Name(), kind->Desc());
    // The amounts stay at their maximum for the rest of the test, so the limits further down are
    // read with full equipment.
    kind->Amount = kind->Data.MaxCount;
    if (kind->Data.IsRate) {
      // Kinds that share a gain add up as the loop goes on, so the last of them is checked against
      // the full sum.
      EXPECT_GT(Services::Equip().GetGainValue(kind->Data.GainType, true), 0);
    }
  }
  EXPECT_EQ(gains.size(), EnumValues<EquipGainType>().size());
  const std::vector<int> drawn = Column("EquipDrawData", "EquipLevel");
  // Fails both for a grade that can be drawn but has no equipment and for equipment whose grade is
  // never drawn.
  EXPECT_EQ(std::set(drawn.begin(), drawn.end()), grades);
  EXPECT_GT(OnlineBoxService::OneBoxTime(), 0);
  EXPECT_GT(LevelBoxService::OneBoxPassLevel(), 0);

  for (SkillInfo* skill : Services::Skill().SkillInfos()) {
    while (!skill->IsMaxLevel()) skill->Upgrade();
    while (!skill->CdIsMaxLevel()) skill->UpgradeCd();
    // A skill must end before it can be used again, even with both upgrades and the equipment at
    // their limits.
    EXPECT_GT(skill->Data.Cd(), skill->Data.Time) << skill->Desc();
  }
}

TEST_F(ShippedTablesTest, ResearchTasksAndAchievementsCanBeFinished) {
  EXPECT_EQ(Services::Research().GetValue(ResearchType::Obstacle), 0);
  for (ResearchInfo* line : Services::Research().ResearchInfoList()) {
    while (!line->IsMax()) line->Upgrade();
    EXPECT_GT(line->Value(), 0) << line->Data.Desc();
  }
  EXPECT_EQ(Services::Research().GetValue(ResearchType::Obstacle), 17);

  int dailyKeys = 0;
  for (const TaskInfo* task : Services::Task().TaskInfoList()) dailyKeys += task->Data.KeyCount;
  // Ten days of finished tasks must pay for the last node: if that stood at 3000 keys, a day would
  // have to give 300.
  EXPECT_GE(10 * dailyKeys, Services::Passport().PassportDatas.back().KeyCount);

  EXPECT_THAT(Column("AchievementData", "Param"), Each(AchievementService::NoParam));
  for (AchievementInfo* achievement : Services::Achievement().AchievementInfos()) {
    // Finish in the loop header moves on to the next tier, whose target must be higher than the
    // last. Targets of 10, 50 and 50 would fail at the third.
    for (int last = 0; !achievement->IsMaxLevel(); achievement->Finish()) {
      EXPECT_GT(achievement->Data().Target, last) << achievement->Detail();
      last = achievement->Data().Target;
    }
  }
}

TEST_F(ShippedTablesTest, EveryRewardGrantsSomethingAndEveryItemCanBeEarned) {
  for (const LuckyItem& sector : ReadTable<LuckyItem>("SpinData")) {
    EXPECT_NE(sector.Type, LuckyRewardType::Auto) << LocalizedUtil::T(sector.Name);
    EXPECT_GT(sector.Weight, 0);
  }
  EXPECT_THAT(Column("OnlineBoxData", "AwardType"), Each(testing::Ne(static_cast<int>(OnlineBoxAwardType::AutoMerge))));
  // Leans on the order of ItemType: a type placed after AdvanceSpar is refused here, one placed
  // before it passes.
  EXPECT_THAT(Column("LevelBoxData", "ItemType"), Each(testing::Le(static_cast<int>(ItemType::AdvanceSpar))));
  for (const char* table : {"ShopSpar", "ShopTicket"}) {
    for (const ShopItem& offer : ReadTable<ShopItem>(table)) EXPECT_GT(offer.Diamond, 0) << offer.GetTip();
  }

  // Only rewards that come round again count.
  std::set<ItemType> earned{ItemType::Coin};
  for (const SignData& day : ReadTable<SignData>("SignData")) {
    for (const Item& item : day.Items) earned.insert(item.Type);
  }
  // Just the free award counts; an item found only among the other awards would still be missing
  // from the set.
  for (const PassportData& node : Services::Passport().PassportDatas) earned.insert(node.FreeAward.Type);
  // The set is sorted, so this also needs EnumValues to list the types in rising order.
  EXPECT_THAT(earned, testing::ElementsAreArray(EnumValues<ItemType>()));
  for (const ItemType type : earned) EXPECT_NE(Item(type, 1).Name(), Item(type, 1).Desc());
  for (const DungeonsData& dungeon : DungeonsService::dungeonsDatas) EXPECT_NE(LocalizedUtil::T(dungeon.MapText), "");
}

TEST_F(ShippedTablesTest, EverythingThatIsShownHasItsIcon) {
  for (const ItemType type : EnumValues<ItemType>()) EXPECT_TRUE(Item::GetIcon(type)) << EnumName(type);
  for (const RoleType role : HeroRoles) EXPECT_TRUE(HeroService::GetDrawCardIcon(role));
  for (const SkillType skill : EnumValues<SkillType>()) EXPECT_TRUE(HeroService::GetSkillIcon(skill));
  for (const HeroQuality quality : EnumValues<HeroQuality>()) EXPECT_TRUE(HeroService::GetQualityIcon(quality));
  for (const int id : Column("AdvanceHeroData", "ID")) EXPECT_TRUE(HeroService::GetHeroIcon(id)) << id;
  for (const int id : Column("ActionSkillData", "ID")) EXPECT_TRUE(HeroService::GetHeroSkillIcon(id)) << id;
  for (const int id : Column("PassiveSkillData", "ID")) EXPECT_TRUE(HeroService::GetPassiveSkillIcon(id)) << id;
  for (int rank = 0; rank <= Services::Hero().MaxRankLevel(); ++rank) EXPECT_TRUE(HeroService::GetRankIcon(rank));
  for (const int index : Column("ShopTicket", "Index")) {
    EXPECT_TRUE(Utils::GetSpriteByAtlas("Shop", Utils::Numbered("i_card", index))) << index;
  }
}

}  // namespace
}  // namespace barricade
