/*
 * Checks that progress survives a restart unchanged, that it reaches the store only at the
 * intended moments, and that a bad table or save stops the load without touching what is stored.
 * The Use helpers move the services away from their defaults, Stored takes a snapshot of the
 * enciphered entries, and tests compare snapshots taken before and after. Restart keeps progress
 * as a normal quit does, whereas KillAndReopen drops whatever was not yet stored, so the choice
 * between them decides what a test proves. The failure tests start the client alone, spoil one
 * input and leave the loading to ExpectLoadToFail.
 */
#include "core/security/MD5Util.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Preferences.h"
#include "model/AllServices.h"
#include "model/ModelTest.h"

namespace barricade {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Far beyond 64 bits, and the final 1 would be lost in a double, so a detour through either type
// shows.
const BigInt Fortune("1000000000000000000000000000001");

// The plain names, which StoredName hashes for the lookup, so one changed letter means another
// entry. Stored and the test of unreadable saves walk this list; a key that is not in it goes
// unchecked by both.
constexpr const char* SaveKeys[] = {"TodayInfo",
                                    "TodayRefreshTime",
                                    "CommonInfo",
                                    "TaskInfo",
                                    "FlushTask",
                                    "PassPortKeys",
                                    "PassPortResetTime",
                                    "PassPortState",
                                    "AchievementInfo",
                                    "ShopInfo",
                                    "ShopAdTime",
                                    "RandomAllTime",
                                    "CurrntRewardLevel",
                                    "LastSignTime",
                                    "SignedCount",
                                    "DoubleAttackSurplusTime",
                                    "ResearchInfo",
                                    "EquipInfo",
                                    "SkillInfo",
                                    "HeroPackageInfo",
                                    "TeamInfo",
                                    "Award_Box_Index",
                                    "Award_Box_Date",
                                    "Next_Box_Time",
                                    "Level_Award_Box_Index",
                                    "Award_Cur_Index",
                                    "Cur_Level_Progress",
                                    "Award_Gift_Index",
                                    "Dungeon_Remain_Times",
                                    "Dungeon_ExtensionTime_Times",
                                    "Dungeon_Floor",
                                    "Last_Use_Time",
                                    "LastWeek",
                                    "CurrentGuide",
                                    "CrossCount",
                                    "CrossTip"};

class PersistenceTest : public ModelTest {
 protected:
  static void UseEconomy() {
    CommonService& common = Services::Common();
    common.Coin = Fortune;
    common.SetChallengeLevel(130);
    common.SetChallengeLevel(125);
    // Both switches go against their defaults, false for BloodyMode and true for SharkMode, so a
    // value that fell back on loading would show.
    common.BloodyMode = true;
    common.SharkMode = false;
    common.ChangeItemAmount(ItemType::Chip5, 7);
    common.UnlockShopBuff(*common.ShopBuffList()[0]);
    Services::Today().SetValue(TodayType::ShopFreeRefresh, false);
    Services::Level().CurrentRewardLevel = 5;
    Services::Sign().SignIn();
    Services::DoubleAttack().AddDoubleAttackTime(42);
    Services::OnlineBox().UpgradeAwardIndex();
    Services::LevelBoxService().UpgradeAwardIndex();
    Services::LevelBoxService().SetLevelProgress();
    Services::NewbieGiftService().UpgradeAwardIndex();
  }

  static void UseHeroes() {
    // Uses up an index and leaves the bag again, so that the next index can no longer be told from
    // the number of heroes.
    Services::Package().AddHeroByRandom(DrawCardType::S)->Remove();
    // Has to come before DeployTeam(2), which refuses a team without heroes; place 13 belongs to
    // that team.
    const HeroPtr hero = Place(Services::Package().AddHeroByRandom(DrawCardType::SR), 13);
    hero->Upgrade();
    for (int kill = 0; kill < 200; ++kill) hero->KillEnemy();
    Services::Package().UnlockPackageCount(3);
    Services::Team().DeployTeam(2);
    Services::Shop().RefreshCard();
    Services::Shop().DecreaseRandomAllCount();
    Services::Shop().ShopAdTime = StartTime + 900;
  }

  static void UseUpgradesAndProgress() {
    int surplus = 0;
    Services::Equip().AdvanceDraw(false, surplus);
    Services::Research().GetInfo(ResearchType::Obstacle).Unlock();
    SkillInfo& bomb = Services::Skill().GetSkillInfo(SkillType::Bomb);
    bomb.Upgrade();
    bomb.UpgradeCd();
    bomb.OpenSkill();
    Services::Task().TaskInfoList().front()->Receive();
    Services::Achievement().AchievementInfos().front()->Finish();
    Services::Passport().AddKeysCount(250);
    Services::Passport().ChangePassPortState(200, true);
    Services::Dungeons().UseRemainTimes();
    Services::Dungeons().AddExtensionTimeTimes();
    Services::Dungeons().UpDungeonTypeFloor(DungeonsType::Diamonds);
    Services::Plot().SetGuide(GuideType::UnlockBarrier);
    Services::Plot().AddCross();
    Services::Plot().RandomCrossTip();
  }

  // Has to change the entry of each key in SaveKeys, apart from those that the restart test lists
  // as free to stay the same. A new saved value needs a step in one of the three helpers.
  static void UseEveryService() {
    UseEconomy();
    UseHeroes();
    UseUpgradesAndProgress();
    // Places that one jump earned open at the next start, which would show as a difference.
    for (TeamPlaceInfo* place : Services::Team().AllPlace()) place->CheckUnlock();
  }

  // As stored, still enciphered.
  static std::map<std::string, std::string> Stored() {
    // Keyed by the plain name, so that a failed comparison is readable. Comparing enciphered text
    // works because equal text enciphers equally here; a cipher with a random part would make the
    // snapshots differ.
    std::map<std::string, std::string> entries;
    for (const char* key : SaveKeys) entries[key] = Global<Preferences>().GetString(StoredName(key));
    return entries;
  }

  static std::string StoredName(const char* key) { return MD5Util::GetMD5(key); }

  // Expects the client to be started and the services not. The frames after the failed load, and
  // then the quit, give a pending or final save its chance to write, and the snapshot must still
  // be the same. It ends in a restarted process, so the caller starts the client again for the
  // next case.
  void ExpectLoadToFail(const std::string& naming) {
    const auto before = Stored();
    EXPECT_THAT(Services::LoadServices, ThrowsMessage<LoadError>(HasSubstr(naming)));
    EXPECT_FALSE(Services::IsLoaded());
    Step(2);
    Restart();
    EXPECT_EQ(Stored(), before) << naming;
  }
};

TEST_F(PersistenceTest, ANewPlayerStartsWithTheDefaults) {
  SaveNow();
  // Compared as whole text, which also fixes the order of the fields and keeps Coin a string, as a
  // number of its size needs.
  EXPECT_EQ(PlayerPrefsAES::GetString("CommonInfo"),
            R"({"Coin":"500","PlayLevel":1,"ChallengeLevel":1,"BloodyMode":false,"SharkMode":true,)"
            R"("OnlineBuffIndex":0,"OfflineBuffIndex":0,"QuitTime":1736942400,"Diamond":0,"IntensifyStone":0,)"
            R"("LowSpar":0,"AdvanceSpar":0,"DrawTicket":0,"Chip1":0,"Chip2":0,"Chip3":0,"Chip4":0,"Chip5":0})");
  EXPECT_EQ(PlayerPrefsAES::GetString("Dungeon_Floor"), R"({"Coins":1,"Diamonds":1,"RankChips":1,"AdvanceSpar":1})");
  // A HeroIndex of -1 marks an open place with nobody in it.
  EXPECT_EQ(Utils::GetJson("TeamInfo")["1"].ToString(), R"({"IsUnlock":true,"HeroIndex":-1})");
  EXPECT_EQ(Utils::GetJson("SkillInfo")["Lurker"].ToString(), R"({"Level":1,"CdLevel":1,"CdStamp":0})");
  EXPECT_EQ(Utils::GetJson("AchievementInfo")["PassLevel-1"].ToString(), R"({"Progress":0,"Level":0})");
  // The same instant as the QuitTime above, in ticks of 100 nanoseconds since year 1: (1736942400
  // + 62135596800) * 10,000,000.
  EXPECT_EQ(PlayerPrefsAES::GetLong("LastWeek"), 638725392000000000);
  EXPECT_EQ(Services::Dungeons().CurRemainTimes(), 5);
  EXPECT_EQ(Services::Team().UnlockPlace().size(), 2u);
}

TEST_F(PersistenceTest, EverythingReadsBackEqualAfterARestart) {
  SaveNow();
  const auto fresh = Stored();
  UseEveryService();
  SaveNow();
  const auto used = Stored();
  const int attack = Services::Team().CurPlaceHero().at(0)->Data.Attack;

  // An entry that still equals the fresh one would pass the comparison below even if it were never
  // loaded, so just the listed ones, mostly time stamps, may stay unchanged.
  std::vector<std::string> unchanged;
  for (const auto& [key, value] : used) {
    if (value == fresh.at(key)) unchanged.push_back(key);
  }
  EXPECT_THAT(unchanged, testing::IsSubsetOf({"TodayRefreshTime", "FlushTask", "PassPortResetTime", "RandomAllTime",
                                              "Award_Box_Date", "Next_Box_Time", "LastWeek", "Last_Use_Time"}));

  // No time passes while away, so no reset comes due. Saving again writes the entries from the
  // loaded objects, which is what makes the comparison a test of loading.
  Reopen();
  SaveNow();
  for (const auto& [key, value] : Stored()) EXPECT_EQ(value, used.at(key)) << key;
  EXPECT_EQ(Services::Common().Coin, Fortune);
  EXPECT_EQ(Services::Common().PlayerLevel, 13);
  EXPECT_EQ(Services::Team().CurPlaceHero().at(0)->Data.Attack, attack);
  EXPECT_EQ(Services::Sign().SignedCount, 1);
  EXPECT_TRUE(Services::DoubleAttack().IsRun);
  // Two draws came before this one and one of those heroes is gone; 3 shows that the counter
  // itself was saved, where a count of the bag would give 2.
  EXPECT_EQ(Services::Package().AddHeroByRandom(DrawCardType::S)->Index, 3);
}

TEST_F(PersistenceTest, APauseSavesBeforeItIsAnnouncedAndAKillSavesNothing) {
  Tracked listener;
  std::vector<std::string> heard;
  Services::ApplicationPause().Subscribe(listener, [&](bool paused) {
    // Reads the store and not the service: 501 at the pause means that the save of 500 + 1 came
    // before the announcement. The second coin exists in memory only, so the store still says 501
    // on resuming, and after the kill the player has 501.
    heard.push_back(fmt::format("{} {}", paused, Utils::GetJson("CommonInfo")["Coin"].OptString()));
  });
  Services::Common().ChangeCoin(1);
  engine->SetPaused(true);
  Services::Common().ChangeCoin(1);
  engine->SetPaused(false);
  EXPECT_THAT(heard, testing::ElementsAre("true 501", "false 501"));

  KillAndReopen();
  EXPECT_EQ(Services::Common().Coin, 501);
}

TEST_F(PersistenceTest, ProgressReachesTheStoreOnlyInASaveOfAllServices) {
  // Writing a single entry outside a save of all services is refused, so that the entries cannot
  // drift apart.
  EXPECT_THROW(Utils::SaveJson("CommonInfo", JObject()), std::logic_error);
  // Leaves the count below its full 5, since otherwise the new day would have nothing to give back
  // and the entry would not change.
  Services::Dungeons().UseRemainTimes();
  Restart();
  const auto lastWeek = Stored();
  // A new day, a new week and entries back: what they change waits for the save that they ask for.
  engine->SkipTime(8 * TimeUtil::OneDay);
  StartModel();
  // Taken after the load but before a frame has ended: the resets have happened in memory, and the
  // store must still hold last week's entries. The Step below lets the requested save run.
  const auto started = Stored();
  Step();
  for (const char* key : {"TodayRefreshTime", "FlushTask", "RandomAllTime", "Award_Box_Date", "LastWeek",
                          "Last_Use_Time", "Dungeon_Remain_Times"}) {
    EXPECT_EQ(started.at(key), lastWeek.at(key)) << key;
    EXPECT_NE(Stored().at(key), lastWeek.at(key)) << key;
  }
}

TEST_F(PersistenceTest, WhatIsStoredAtOnceTakesAllProgressWithItIntoTheFile) {
  // Here make is the change that is stored at once, and kept tells after the kill whether it
  // survived.
  const struct {
    const char* change;
    std::function<void()> make;
    std::function<bool()> kept;
  } changes[] = {
      {"research", [] { Services::Research().GetInfo(ResearchType::Obstacle).Unlock(); },
       [] { return Services::Research().GetInfo(ResearchType::Obstacle).IsUnlock; }},
      {"passport keys", [] { Services::Passport().AddKeysCount(30); },
       [] { return Services::Passport().KeysCount == 30; }},
      {"sign-in", [] { Services::Sign().SignIn(); }, [] { return Services::Sign().SignedCount == 1; }},
  };
  for (const auto& [change, make, kept] : changes) {
    SCOPED_TRACE(change);
    // A coin alone does not outlive a kill, as the pause test shows, so finding it again proves
    // that make took the other services along. It is added anew in each round, while the guide is
    // already in the file after the first.
    Services::Common().ChangeCoin(1);
    Services::Plot().CurrentGuide = GuideType::UnlockBarrier;
    const BigInt coins = Services::Common().Coin;
    make();
    KillAndReopen();
    EXPECT_TRUE(kept());
    EXPECT_EQ(Services::Common().Coin, coins);
    EXPECT_EQ(Services::Plot().CurrentGuide, GuideType::UnlockBarrier);
  }
}

TEST_F(PersistenceTest, ABadTableFailsTheLoadByNameAndStoresNothing) {
  // Among them are an empty file, broken JSON, an object where rows belong, missing columns and a
  // list that ends in a comma. The message has to contain the file name.
  const std::pair<const char*, const char*> cases[] = {
      {"NewbieGiftData.json", ""},
      {"NewbieGiftData.json", "[{"},
      {"LevelBoxData.json", R"([{"ID":0,"ItemType":1}])"},
      {"TeamData.json", "{}"},
      {"MiscConfig.json", R"([{"Key":"AdReward","Value":1}])"},
      {"TaskData.json", R"([{"Type":0,"Target":1,"KeyCount":1},{"Type":0,"Target":2,"KeyCount":1}])"},
      {"LevelData.json", R"([{"Level":1,"Count":18,"EnemyIds":"2001,"}])"},
      {"SkillLevelData.json", R"([{"UpCost1":1}])"},
  };
  // Every daily, weekly and season reset is due.
  Restart();
  // With the resets due, a load that stored them before it reached the bad table would change the
  // snapshot.
  engine->SkipTime(40 * TimeUtil::OneDay);
  for (const auto& [file, text] : cases) {
    StartClient();
    Resources::Provide(file, text);
    ExpectLoadToFail(file);
  }
}

// Each case changes one cell of a shipped table. A table that only a dialog reads is checked at the start too.
TEST_F(PersistenceTest, ATableThatNamesWhatIsNotThereFailsTheLoadByItsFile) {
  // Two kinds of error: a row that points to something another table or the game lacks, and a row
  // gone that the game itself names, such as boss 3005 once its row says 3105. Rows are counted
  // from 1 in the messages.
  const struct {
    const char* table;
    const char* cell;
    const char* changed;
    const char* error;
  } cases[] = {
      {"LevelData", R"("EnemyIds": "2001,2001,2005")", R"("EnemyIds": "2001,9999,2005")",
       "LevelData.json: row 3 names enemy 9999, which EnemyData.json lacks"},
      {"AdvanceHeroData", R"("ID": 1002, "RoleType": 1)", R"("ID": 1002, "RoleType": 7)",
       "AdvanceHeroData.json: row 2 names role 7, which HeroRoleData.json lacks"},
      {"EquipDrawData", R"("EquipLevel": 2)", R"("EquipLevel": 9)",
       "EquipDrawData.json: row 3 names grade 9, which EquipData.json lacks"},
      {"EnemyData", R"("EnemyID": 3005)", R"("EnemyID": 3105)", "EnemyData.json lacks boss 3005, which the game names"},
      {"TaskData", R"("Type": 3,)", R"("Type": 9,)", "TaskData.json lacks task 3, which the game names"},
      {"SignData", R"("Day": 3, "ItemIds": "2")", R"("Day": 3, "ItemIds": "77")",
       "SignData.json: row 3 names item 77, which the game lacks"},
      // Only the first number of an award is an item.
      {"PassportData", R"("NormalAward": "3,200")", R"("NormalAward": "77,200")",
       "PassportData.json: row 2 names item 77, which the game lacks"},
  };
  Restart();
  for (const auto& [table, cell, changed, error] : cases) {
    StartClient();
    std::string text = *Resources::ReadShipped(table, ".json");
    // Takes the first match, spaces included. If the shipped table no longer has this cell, the
    // test stops here with the table's name, as there would be nothing to replace.
    const size_t at = text.find(cell);
    ASSERT_NE(at, std::string::npos) << table;
    Resources::Provide(fmt::format("{}.json", table), text.replace(at, std::strlen(cell), changed));
    ExpectLoadToFail(error);
  }
}

TEST_F(PersistenceTest, ASaveThatCannotBeReadFailsTheLoadByKeyAndIsKept) {
  UseEveryService();
  Restart();
  // The error has to give the plain key, although the entry is stored under its hash. The sound
  // text goes back after each round, so that one entry at a time is bad and the next error cannot
  // come from an earlier case.
  for (const char* key : SaveKeys) {
    StartClient();
    const std::string sound = Stored().at(key);
    Global<Preferences>().SetString(StoredName(key), "not cipher text");
    ExpectLoadToFail(key);
    Global<Preferences>().SetString(StoredName(key), sound);
  }

  // These are properly enciphered, so the text itself must be refused: a number with a letter in
  // it, JSON cut short, a hero that is not in the bag, a level out of range, or an object where a
  // number belongs.
  const std::pair<const char*, const char*> cases[] = {
      {"CommonInfo", R"({"Coin":"12x"})"},
      {"EquipInfo", R"({"100":)"},
      {"HeroPackageInfo", R"({"HeroInfo":[{"Index":1}]})"},
      {"HeroPackageInfo", R"({"HeroInfo":7})"},
      {"TeamInfo", R"({"0":{"HeroIndex":99}})"},
      {"TeamInfo", R"({"CurrentActiveTeam":9})"},
      {"SkillInfo", R"({"Bomb":{"Level":999}})"},
      // Nothing, or the text of another row or kind.
      {"CommonInfo", ""},
      {"CommonInfo", "{}"},
      {"ResearchInfo", R"({"IntensifyStone":750})"},
      {"CrossTip", "{}"},
      {"CurrentGuide", "{}"},
      {"CurrentGuide", "292"},
  };
  for (const auto& [key, text] : cases) {
    StartClient();
    const std::string sound = PlayerPrefsAES::GetString(key);
    PlayerPrefsAES::SetString(key, text);
    ExpectLoadToFail(key);
    PlayerPrefsAES::SetString(key, sound);
  }

  // With the sound entries back, the same save loads, so the refusals above have cost the player
  // nothing.
  StartModel();
  EXPECT_EQ(Services::Common().Coin, Fortune);
}

}  // namespace
}  // namespace barricade
