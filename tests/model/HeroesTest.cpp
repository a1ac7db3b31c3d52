/*
 * Checks hero and enemy stats, upgrade prices, draws, ranks, soldiers on the field, the order of
 * the bag, the unlocking of places and shop refreshes against worked numbers. The stat tests build
 * their data straight from hand-made rows, while other tests work through the services that the
 * fixture has loaded. Where battle matters, heroes act on recording ports and the test compares
 * the calls in order. TakeCalls hands over what came since the last take, so where it stands in a
 * test matters.
 */
#include "engine/assets/Resources.h"
#include "model/AllServices.h"
#include "model/ModelTest.h"

namespace barricade {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeroesTest : public ModelTest {
 protected:
  // Round numbers, so that what the formulas give does not move with the tuning.
  static CharacterParamData Curves() {
    const JObject row{{"RoleType", 1},       {"BaseLife", 100},    {"LifeGrow", 10},
                      {"BaseAttack", 20},    {"AttackGrow", 2},    {"BaseDefense", 8},
                      {"DefenseGrow", 0.5f}, {"LevelGrow", 0.25f}, {"AttackSpeedParam3", 2}};
    // At level 8 a rating is 5 * 8 + 20 = 60, and a factor of 1.5 makes it 90, which the curve
    // turns into 90 / (90 + 100). AttackSpeed takes that share off AttackSpeedParam3, hence the
    // enemy's 2 - 90 / 190.
    for (const std::string rating : {"Hit", "Dodge", "Crit", "ResistCrit", "AttackSpeed"}) {
      row.Add(rating + "Param1", 5);
      row.Add(rating + "Param2", 20);
      row.Add(rating + "CurveParam", 100);
    }
    return CharacterParamData(row);
  }

  static JObject Factors(float factor) {
    // Carries the keys of a hero row and of an enemy row together, so that one helper feeds both
    // AdvanceHeroData and EnemyData.
    JObject row{{"ID", 1}, {"RoleType", 1}, {"Weight", 1}, {"EnemyID", 1}, {"EnemyType", 0}};
    for (const std::string stat : {"Life", "Attack", "Defense", "AttackSpeed", "Crit", "ResistCrit", "Hit", "Dodge"}) {
      row.Add(stat + "Param", factor);
    }
    return row;
  }
};

TEST_F(HeroesTest, HeroStatsFollowTheCurvesThenTheUnlockedPassives) {
  const AdvanceHeroData hero(Factors(1.5f));
  const HeroData plain(Curves(), hero, 8, 1, {}, 2);
  EXPECT_EQ(plain.Life, 2 * (10 * 7 * 3 + 100) * 3);
  // Same pattern as Life: (2 * 7 * 3 + 20) * 6 = 372, and for Defense (0.5 * 7 * 3 + 8) * 6 = 111.
  // Growth counts the seven levels above the first, whereas a rating uses level 8 itself.
  EXPECT_EQ(plain.Attack, 372);
  EXPECT_EQ(plain.Defense, 111);
  EXPECT_EQ(plain.HitLevel, (2 * 5 * 8 + 20) * 3);
  EXPECT_EQ(plain.DodgeRate, 0.75f);
  EXPECT_EQ(plain.ResistCrit, 0.5f);
  EXPECT_EQ(plain.AttackSpeed, 0.625f);

  // Seven stars open three of the slots.
  std::vector<PassiveSkillInfo>& slots = AddHero(1001, 1, 7)->PassiveSkill;
  for (PassiveSkillInfo& slot : slots) {
    slot.Data.Property = &slot == &slots[2] ? UpPropType::Crit : UpPropType::Attack;
    slot.Data.AddArgs = 0.1f;
  }
  const HeroData gifted(Curves(), hero, 8, 1, slots, 2);
  // 372 * 1.1 is cut to 409 and 409 * 1.1 to 449; a single cut at the end would give 450. The
  // third open slot raises the critical chance from 0.75 to 0.825.
  EXPECT_EQ(gifted.Attack, 449) << "cut after each passive";
  EXPECT_FLOAT_EQ(gifted.CritChance, 0.825f) << "not limited again";
  EXPECT_EQ(slots[2].UnlockDesc(), "Unlocks at SR 1");

  Services::Common().SetMaxLevel(501);
  const HeroData veteran(Curves(), hero, 8, 1, {}, 2);
  EXPECT_GT(veteran.Life, plain.Life);
  EXPECT_EQ(veteran.Defense, plain.Defense);
}

TEST_F(HeroesTest, EnemyStatsFollowTheCurvesAndAllStatsSaturate) {
  EnemyData enemy(Factors(1.5f));
  enemy.CalculateVal(Curves(), 8);
  EXPECT_EQ(enemy.Life, 465);
  // A factor of 1.5 would give 93; cut to 1, it leaves 62.
  EXPECT_EQ(enemy.Attack, 62) << "its factor is a whole number";
  EXPECT_FLOAT_EQ(enemy.AttackSpeed, 2 - 90.0f / 190);

  // So high a level brings the share of a rating close to 1, which leaves 0.8 as the cap itself,
  // and Life has to stop at INT_MAX instead of wrapping.
  enemy.CalculateVal(Curves(), 1'000'000);
  EXPECT_EQ(enemy.Life, INT_MAX);
  EXPECT_EQ(enemy.CritChance, 0.8f);
  EXPECT_EQ(HeroData(Curves(), AdvanceHeroData(Factors(1e9f)), 999, 1, {}, 1).Attack, INT_MAX);
}

TEST_F(HeroesTest, LevelsBeyondTheTableRepeatItsWaves) {
  Restart();
  // SetUp has already loaded the services once, so the new table has to be in place between the
  // restart and the next load.
  Resources::Provide(
      "LevelData.json",
      R"([{"Level":1,"Count":11,"EnemyIds":"2001, 2003,2003"},{"Level":2,"Count":12,"EnemyIds":"2005"}])");
  StartModel();
  // With two rows, level 5 falls on the first and level 4 on the second, while Level stays the
  // number asked for.
  EXPECT_THAT(Services::Game().GetLevelData(5).EnemyIds, ElementsAre(2001, 2003, 2003));
  EXPECT_EQ(Services::Game().GetLevelData(5).Level, 5);
  EXPECT_EQ(Services::Game().GetLevelData(4).Count, 12);
}

TEST_F(HeroesTest, AnEnemyKeepsTheStatsOfTheLevelItWasAskedFor) {
  constexpr int Boss = 3001;
  const EnemyData& early = Services::Game().GetEnemyData(Boss, 10);
  // A copy, because early is a reference: if the next call reused its object, early would change
  // and only the copy would show it.
  const EnemyData held = early;
  const EnemyData& later = Services::Game().GetEnemyData(Boss, 20);
  EXPECT_EQ(early.Life, held.Life);
  EXPECT_EQ(early.Attack, held.Attack);
  EXPECT_GT(later.Life, held.Life);
  EXPECT_EQ(Services::Game().GetEnemyData(Boss, 10).Life, held.Life);
}

TEST_F(HeroesTest, PricesStepEveryFourLevelsAndAtEachQuality) {
  // The price is 1000 times the square of the block of four levels: level 4 is in block 1, level 5
  // in block 2 (4 * 1000) and level 998 in block 250 (62,500 * 1000).
  EXPECT_EQ(AddHero(1001, 4)->UpgradeCost, 1000);
  EXPECT_EQ(AddHero(1001, 5)->UpgradeCost, 4000);
  EXPECT_EQ(AddHero(1001, 998)->UpgradeCost, 62'500'000);

  const HeroPtr hero = AddHero(1005, 1, 6);
  EXPECT_TRUE(hero->NeedUpQuality());
  EXPECT_EQ(hero->UpQualityCost, Item(ItemType::Chip3, 100));
  // The seventh star crosses into the next quality, so the star price and the chip price both have
  // to be worked out anew.
  hero->UpStar();
  EXPECT_EQ(hero->Quality, HeroQuality::SR);
  EXPECT_EQ(hero->UpStarCost.Amount, Services::Hero().GetUpStarCost(7));
  EXPECT_EQ(hero->UpQualityCost, Item(ItemType::Chip3, 200));
  EXPECT_EQ(hero->RemoveReward(), 15);
}

TEST_F(HeroesTest, DrawsKeepToTheirRoleAndQualities) {
  const std::tuple<DrawCardType, HeroQuality, HeroQuality> cases[] = {
      {DrawCardType::S, HeroQuality::R, HeroQuality::R},       {DrawCardType::SR, HeroQuality::SR, HeroQuality::SR},
      {DrawCardType::S_SR, HeroQuality::R, HeroQuality::SR},   {DrawCardType::S_SSR, HeroQuality::R, HeroQuality::SSR},
      {DrawCardType::SSR, HeroQuality::SSR, HeroQuality::SSR},
  };
  for (const auto& [type, lowest, highest] : cases) {
    // The set is sorted, so its two ends are the lowest and highest quality drawn. Each role gets
    // 60 of the 300 draws, and both ends must turn up among them.
    std::set<HeroQuality> seen;
    for (int i = 0; i < 300; ++i) {
      const RoleType role = HeroRoles[i % 5];
      const auto hero = std::make_shared<HeroInfo>(i, role, type);
      ASSERT_EQ(hero->Data.RoleType, role);
      ASSERT_EQ(hero->ActionSkill.Data.RoleType, role);
      seen.insert(hero->Quality);
    }
    EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), std::pair(lowest, highest)) << EnumName(type);
  }
}

TEST_F(HeroesTest, AKillThatEarnsARankRefreshesTheSoldier) {
  const HeroPtr hero = Place(AddHero(), 0);
  Services::Team().LoadTeam();
  const int attack = hero->Data.Attack;
  // Starts at 1 because the call that returns true ends the loop without being counted.
  int kills = 1;
  while (!hero->KillEnemy()) ++kills;
  EXPECT_EQ(kills, ReadTable<HeroRankData>("HeroRankData")[1].EnemyCount);
  EXPECT_GT(hero->Data.Attack, attack);
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("Insert 1000", "Refresh 1000"));
}

TEST_F(HeroesTest, AKillCountAtTheMostItHoldsStaysThereAndAtItsRank) {
  const JObject saved = AddHero()->ToJson();
  // One more kill would overflow the int, so the count has to stay put and report no new rank.
  saved.Set("KillEnemy", std::numeric_limits<int>::max());
  HeroInfo hero(saved);
  const int rank = hero.Rank;
  EXPECT_FALSE(hero.KillEnemy());
  EXPECT_EQ(hero.Rank, rank);
  EXPECT_EQ(hero.ToJson()["KillEnemy"].AsInt(), std::numeric_limits<int>::max());
}

TEST_F(HeroesTest, AHeroNeverHasTwoSoldiers) {
  const HeroPtr first = Place(AddHero(), 0);
  const HeroPtr reserve = Place(AddHero(), 6);
  first->SetFight(false, true);
  reserve->SetFight(true, true);
  EXPECT_THAT(ports->TakeCalls(), IsEmpty());

  // A second load and the revival of a living hero must not insert a second soldier, and team 2,
  // where nobody was placed, is refused.
  Services::Team().LoadTeam();
  Services::Team().LoadTeam();
  first->Revival();
  EXPECT_FALSE(Services::Team().DeployTeam(2));
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("Insert 1000"));

  // Two deaths give one removal. Place 6 belongs to team 1, so deploying that team inserts 1001;
  // going back to team 0 takes 1001 off and returns the dead hero alive.
  first->HeroDead(true);
  first->HeroDead(true);
  EXPECT_TRUE(Services::Team().DeployTeam(1));
  EXPECT_TRUE(Services::Team().DeployTeam(0));
  EXPECT_FALSE(first->IsDead);
  first->Remove();
  EXPECT_THAT(ports->TakeCalls(),
              ElementsAre("Remove 1000 checked", "Insert 1001", "Remove 1001", "Insert 1000", "Remove 1000 checked"));
  EXPECT_FALSE(Services::Team().AllPlace()[0]->HaveHero());
  EXPECT_THROW(Services::Package().GetHeroByIndex(1000), std::out_of_range);
}

TEST_F(HeroesTest, TheActiveSkillFiresEachCooldownButOnlyDuringPlay) {
  auto hero = std::make_shared<HeroInfo>(0, RoleType::Warrior, DrawCardType::S);
  hero->ToGuide(10005);
  // The passives of a drawn hero vary, so their cut is taken out and the cooldown is the one in
  // the table.
  hero->Data.ReduceCD = 0;
  // With more than 2 seconds per cooldown, no more than two full waits fit into the 4.5 seconds
  // below.
  EXPECT_GT(Services::Game().GetActionSkillData(10005, hero->ActionSkill.Rank).ColdTime, 2);
  hero->SetFight(true, true);
  RunFor(4.5);
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("Insert 0", "Release 10005", "Release 10005"));

  ports->playing = false;
  RunFor(5);
  EXPECT_THAT(ports->TakeCalls(), IsEmpty());
  ports->playing = true;
  // The release still comes at scale zero, so the cooldown does not follow the speed of the game.
  Time::SetScale(0);
  RunFor(1.1);
  EXPECT_THAT(ports->TakeCalls(), ElementsAre("Release 10005"));

  Time::SetScale(1);
  // This hero was never added to the bag, so the test lets go of it here; a timer that outlived it
  // would still release.
  hero.reset();
  RunFor(3);
  EXPECT_THAT(ports->TakeCalls(), IsEmpty());
}

TEST_F(HeroesTest, TheBagListsTheTeamFirstThenByStarsAndLevel) {
  const HeroPtr veteran = AddHero(1003, 99, 5);
  const HeroPtr rare = AddHero(1004, 1, 6);
  const HeroPtr placed = Place(AddHero(1003, 30, 1), 0);
  const HeroPtr novice = AddHero(1003, 2, 5);
  AddHero(1009);
  PackageService& bag = Services::Package();
  // The placed hero leads in spite of its one star, then six stars beat level 99, and between the
  // two with five stars the level decides.
  EXPECT_THAT(bag.GetInfoByRole(RoleType::ArCher), ElementsAre(placed, rare, veteran, novice));
  EXPECT_EQ(bag.GetInTeamCount(RoleType::ArCher), 1);
  EXPECT_EQ(bag.AnyOwnRole(), RoleType::ArCher);
  EXPECT_TRUE(Services::Team().HaveEmptyPlace());

  Place(veteran, 1)->SetFight(true, true);
  EXPECT_EQ(bag.AnyCanFightRole(), RoleType::GunRider);
  // Five heroes and ten more fill 15 exactly; with a sixth it would take 16.
  bag.PackageCount = 15;
  EXPECT_TRUE(bag.CanAdd10Hero());
  AddHero();
  EXPECT_FALSE(bag.CanAdd10Hero());
}

TEST_F(HeroesTest, OneRiseOfTheLevelOpensOnePlaceAndTheNextStartTheRest) {
  const auto open = [] { return Services::Team().UnlockPlace().size(); };
  Services::Common().SetMaxLevel(Services::Team().AllPlace()[2]->Data.UnlockLevel);
  // Reaching the UnlockLevel of a place is not enough, since the level has to pass it: the two
  // places of a new player are still all that is open.
  EXPECT_EQ(open(), 2u);
  Services::Common().SetMaxLevel(Services::Team().AllPlace()[5]->Data.UnlockLevel + 1);
  // This rise passes several places at once, yet one opens now and the others wait for the next
  // start.
  EXPECT_EQ(open(), 3u);
  Reopen();
  EXPECT_EQ(open(), 6u);
}

TEST_F(HeroesTest, RefreshChargesComeBackWhetherTheGameRunsOrNot) {
  const int full = Services::Shop().RefreshCount;
  for (int i = 0; i < 3; ++i) Services::Shop().RefreshCard();
  // 3700 seconds bring back two charges at 1800 each. The 100 left over do not shorten the next
  // wait, as the countdown below starts at 1800.
  Reopen(1800 + 1900);
  ShopService& shop = Services::Shop();
  Tracked listener;
  std::vector<int64_t> countdown;
  shop.CountDownTime.Subscribe(listener, [&](int64_t seconds) { countdown.push_back(seconds); });
  RunFor(1.5);
  EXPECT_EQ(shop.RefreshCount, full - 1);

  shop.RefreshCard();
  engine->SkipTime(2 * 1800);
  RunFor(3);
  EXPECT_EQ(shop.RefreshCount, full);
  // Once the charges are full, listeners get -1 in place of seconds.
  EXPECT_THAT(countdown, ElementsAre(1800, 1799, -1));
}

}  // namespace
}  // namespace barricade
