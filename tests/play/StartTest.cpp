#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>

#include "battle/flow/GameManager.h"
#include "client/account/TLPassUI.h"
#include "client/host/Client.h"
#include "core/localization/Localization.h"
#include "core/resources/DownloadFolder.h"
#include "core/resources/ResManager.h"
#include "core/resources/StartTrial.h"
#include "core/security/DESUtil.h"
#include "core/security/MD5Util.h"
#include "core/security/PlayerPrefsAES.h"
#include "core/update/PatchIndex.h"
#include "core/util/Timer.h"
#include "drive/soak/BrokenPatches.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/Environment.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/FatalError.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/toolkit/InputField.h"
#include "model/economy/CommonService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/TaskService.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"
#include "play/BoardTest.h"
#include "shell/layers/LoadingBoard.h"
#include "shell/layers/ModMenu.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

using namespace ::testing;

class StartTest : public BoardTest {
 protected:
  void SetUp() override {}
  void StartGame(Game& game) override {
    if (beforeStart) beforeStart();
    game.Start();
  }

  // The patched toast can be told by its colour.
  void PublishPatch() { ReplaceFile(folder.Path() / "server/patches/UI_!_CommonTip", Bundle::Pack(RestyledTip())); }

  bool WaitForRestart() {
    return WaitUntil([before = ModMenu::Ins()] { return !before && MainBoard::Ins(); });
  }

  void ExpectOneRunningGame() {
    EXPECT_TRUE(RestyledTipArrived());
    EXPECT_THAT(World::Current().FindAll<ModMenu>(), SizeIs(1));
    EXPECT_TRUE(WaitUntil([&] { return State()["zombies"].AsInt() > 0; }));
    EXPECT_THAT(Services::Team().CurPlaceHero(), AllOf(SizeIs(2), Each(Pointee(Property(&HeroInfo::IsFight, true)))));
    EXPECT_THAT(Views(), ElementsAre("UI/MainBoard"));
  }

  void ExpectFatalStart(const std::string& culprit) {
    EXPECT_THAT(Refused("wait 1"), HasSubstr(culprit));
    ExpectError(culprit);
  }

  std::function<void()> beforeStart;
};

// Trials of downloaded files, on a new data folder for each.
class TrialTest : public StartTest {
 protected:
  void Publish(const std::filesystem::path& data, const std::string& patch, const Bundle::Files& files) {
    ReplaceFile(data / "server/patches" / patch, Bundle::Pack(files));
  }

  void PublishWavesOfAMissingEnemy(const std::filesystem::path& data) {
    const std::string levels = std::regex_replace(*Resources::ReadShipped("LevelData", ".json"),
                                                  std::regex(R"("EnemyIds": "[0-9,]*")"), R"("EnemyIds": "9999")");
    Publish(data, "LevelData", {{"LevelData.json", levels}});
  }

  // The start that fetches the files, the restart in which they are tried, and the search for those to blame.
  void FetchAndTry(const std::filesystem::path& data) {
    GetDriver().RestartIn(data, StartTime);
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(data / "Update/.patchIndex"); }));
    Do("wait 45");
    GetDriver().TakeErrors();
  }

  // On the main board with its battle running, and no error.
  void ExpectStanding(const std::string& label) {
    ASSERT_TRUE(WaitUntil([this] { return MainBoard::Ins() && State()["zombies"].AsInt() > 0; })) << label;
    EXPECT_THAT(Texts(), IsSupersetOf({"Shop", "Team"})) << label;
    EXPECT_THAT(Buttons(), Not(IsEmpty())) << label;
    EXPECT_EQ(GetDriver().ErrorCount(), 0) << label;
  }

  // A byte copy of a shipped template, which any start stands on.
  void PublishGood(const std::filesystem::path& data, const std::string& name) {
    Publish(data, fmt::format("Kit_!_{}", name),
            {{fmt::format("{}.xml", name), *Resources::ReadShipped(fmt::format("Kit/{}", name), ".xml")}});
  }

  bool WaitForTrial() {
    return WaitUntil([] { return Global<StartTrial>().IsOnTrial(); });
  }

  static bool Kept(const std::filesystem::path& data, const std::string& patch) {
    const PatchIndex index =
        PatchIndex::FromJson(JObject::Parse(DESFileUtil::DefaultRead(data / "Update/.patchIndex")).value(), 0);
    const bool listed = std::ranges::any_of(index.Patches, [&](const auto& entry) { return entry.first == patch; });
    return listed || std::filesystem::exists(data / "Update" / patch);
  }
};

TEST_F(StartTest, TheLoadingBoardClosesItselfAndAFailingHookStopsNoOther) {
  ASSERT_TRUE(WaitUntil(Services::IsLoaded));
  EXPECT_THAT(Views(), ElementsAre("UI/LoadingBoard"));
  const Tracked owner;
  LoadingBoard::OnFinish().Subscribe(owner, [] { throw std::runtime_error("bad hook"); });
  bool reached = false;
  LoadingBoard::OnFinish().Subscribe(owner, [&] { reached = true; });
  ModMenu::Ins()->Overlay({"UI/AlphaBG"});

  WaitForBoard();
  EXPECT_TRUE(reached);
  EXPECT_THAT(Views(), AllOf(Contains("UI/AlphaBG"), Not(Contains("UI/LoadingBoard"))));
  EXPECT_FALSE(LoadingBoard::OnFinish().HasListeners());
  ExpectError("bad hook");
}

TEST_F(StartTest, AStoredLanguageWinsAndAnUntranslatedSystemGetsEnglish) {
  struct Case {
    const char* stored;
    const char* system;
    LanguageEnum expected;
  };
  GetDriver();
  for (const Case& given : {Case{"", "fr", LanguageEnum::en}, Case{"nonsense", "zh", LanguageEnum::zh},
                            Case{"EN", "zh", LanguageEnum::en}, Case{"fr", "en", LanguageEnum::fr}}) {
    beforeStart = [given] {
      PlayerPrefsAES::SetString("lang", given.stored);
      Device::Current().language = given.system;
    };
    GetDriver().Restart();
    ASSERT_TRUE(WaitUntil(Services::IsLoaded));
    EXPECT_EQ(Localization::Language(), given.expected) << given.stored << " on " << given.system;
  }
}

TEST_F(StartTest, APatchRestartsTheGameInMidBattleAndNothingIsLost) {
  OpenBoard();
  PublishPatch();
  Do("pause 10");
  Do("wait 1");
  ASSERT_FALSE(RestyledTipArrived()) << "Checked again too soon";

  // The clock moves on without a save, so the progress below exists only in memory.
  Engine::Current().SkipTime(10801);
  Services::Common().SetChallengeLevel(3);
  Services::Common().ChangeItemAmount(ItemType::Diamond, 77);
  const int diamonds = Diamonds();
  Time::SetScale(0);
  ModMenu::Ins()->CheckUpdateIfNeed();

  ASSERT_TRUE(WaitForRestart());
  ExpectOneRunningGame();
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(GameManager::Ins()->LevelArgs, 3);
}

TEST_F(StartTest, APatchWaitsForAVideosReward) {
  OpenBoard();
  PublishPatch();
  Engine::Current().SkipTime(10801);
  bool rewarded = false;
  Services::Ad().ShowVideo([&] { rewarded = true; });
  ModMenu::Ins()->CheckUpdateIfNeed();
  ASSERT_TRUE(WaitForRestart());
  EXPECT_TRUE(rewarded);
}

TEST_F(StartTest, APatchThatArrivesWhileLoadingStartsTheBattleOnce) {
  PublishPatch();
  const Tracked owner;
  int starts = 0;
  beforeStart = [&] { GameManager::OnAreaStart().Subscribe(owner, [&](int) { ++starts; }); };
  OpenBoard();
  ExpectOneRunningGame();
  EXPECT_EQ(starts, 1);
}

TEST_F(StartTest, TheRealNamePageOfAnUnboundAccountStaysOverTheBoardUntilItIsDone) {
  OpenBoard();
  TLPassUI::Show(Client::Ins()->Config.TarloAppID, nullptr, false);
  TapWhenReady("TLPassUI.DoQuickLogin");
  ASSERT_FALSE(TLPassLogin::Token().empty());
  ASSERT_FALSE(TLPassLogin::isBindCard());
  Do("tap TLPassUI.DoClose");

  // The account logs in by itself at the next start, while the game loads.
  GetDriver().Restart();
  WaitForBoard();
  Do("wait 2");
  EXPECT_EQ(TopView(), "UI/TLPass");
  EXPECT_THAT(Buttons(), IsSupersetOf({"TLPassUI.DoBindCard", "TLPassUI.DoClose"}));
  const auto fields = World::Current().FindAll<InputField>();
  ASSERT_THAT(fields, SizeIs(2));
  fields[0]->SetText("张三");
  fields[1]->SetText("11010519491231002X");
  TapWhenReady("TLPassUI.DoBindCard");
  EXPECT_TRUE(TLPassLogin::isBindCard());
  Do("wait 1");
  EXPECT_THAT(Views(), ElementsAre("UI/MainBoard"));
}

TEST_F(StartTest, ATableThatCannotBeReadIsSetAsideAndItsMendArrivesAtTheNextStart) {
  const auto publish = [&](const std::string& table) {
    ReplaceFile(folder.Path() / "server/patches/TaskData", Bundle::Pack({{"TaskData.json", table}}));
  };
  const auto targets = [] {
    std::vector<int> found;
    for (const TaskInfo* task : Services::Task().TaskInfoList()) found.push_back(task->Data.Target);
    return found;
  };
  publish(R"([{"Type": 0, )");
  // The game starts again on the table as soon as it has it, and at once once more without it, as that start fails.
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder.Path() / "Update/.patchIndex"); }));
  Do("wait 10");
  OpenBoard();
  const std::vector<int> builtIn = targets();
  for (int start = 0; start < 3; ++start) {
    GetDriver().Restart();
    WaitForBoard();
    EXPECT_EQ(targets(), builtIn) << start;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Update/TaskData"));
  // What the trial of the broken table logged is what failed it.
  EXPECT_THAT(GetDriver().TakeErrors(), ElementsAre(HasSubstr("TaskData")));

  // Every kind of task, since play counts each of them.
  std::string mended = *Resources::ReadShipped("TaskData", ".json");
  mended.replace(mended.find(R"("Target": 600)"), std::strlen(R"("Target": 600)"), R"("Target": 900)");
  publish(mended);
  GetDriver().Restart();
  ASSERT_TRUE(WaitForRestart());
  GetDriver().Restart();
  WaitForBoard();
  EXPECT_THAT(targets(), AllOf(Contains(900), Not(Contains(600))));
}

TEST_F(StartTest, WhateverADownloadedFileMakesFailIsSetAsideAndTheGameGoesOnWithoutIt) {
  struct Case {
    const char* patch;
    Bundle::Files files;
  };
  const Case cases[] = {
      {"TaskData", {{"TaskData.json", R"([{"Type": "x", "Target": 5}])"}}},
      {"LevelData", {{"LevelData.json", "[]"}}},
      {"ScriptText", {{"ScriptText.json", "[1, 2, 3]"}}},
      {"UIPrefabText", {{"UIPrefabText.json", R"({"x": 5})"}}},
      {"ClientConfig", {{"ClientConfig.txt", "hello"}}},
      {"TaskData", {{"Other.json", "[]"}}},
      {"Loading", {{"Other.png", "x"}}},
      {"UI", {{"UI.png", "no picture"}}},
  };
  GetDriver();
  int number = 0;
  for (const Case& given : cases) {
    const std::string patch = given.patch;
    const std::filesystem::path data = folder.Path() / std::to_string(++number);
    ReplaceFile(data / "server/patches" / patch, Bundle::Pack(given.files));
    GetDriver().RestartIn(data, StartTime);
    // The first start fetches the file; some kinds make it fail already in the restart that follows, others only at
    // the next start.
    for (int start = 0; start < 4; ++start) {
      if (start > 0) GetDriver().Restart();
      const auto up = [&] {
        return MainBoard::Ins() && std::filesystem::exists(data / "Update/.patchIndex") &&
               (start == 0 || !std::filesystem::exists(data / "Update" / patch));
      };
      ASSERT_TRUE(WaitUntil(up)) << patch << " " << start;
      Do("wait 10");
      // What a trial of the broken file logged is what failed it.
      GetDriver().TakeErrors();
      EXPECT_THAT(Views(), Contains("UI/MainBoard")) << patch << " " << start;
    }

    ReplaceFile(data / "server/patches/UI_!_CommonTip", Bundle::Pack(RestyledTip()));
    GetDriver().Restart();
    EXPECT_TRUE(WaitUntil([] { return MainBoard::Ins() && RestyledTipArrived(); })) << patch;
    GetDriver().TakeErrors();
  }
}

TEST_F(StartTest, APatchSetAsideInPlayHasTheNextStartOrReturnCheckAtOnce) {
  const std::function<void()> ways[] = {
      // As the game restarts itself: in the middle of a frame.
      [] { Timer::Schedule([] { Client::Ins()->RestartGame(); }, 0.1f, true); },
      [this] { Do("pause 10"); },
  };
  for (const std::function<void()>& again : ways) {
    GetDriver().RestartIn(folder.Path() / std::to_string(&again - ways), StartTime);
    OpenBoard();
    ReplaceFile(Engine::Current().DataDir() / "Update/UI_!_CommonTip", Bundle::Pack({{"CommonTip.xml", "<Object"}}));
    ResManager::Ins()->ReadDownloadDir();
    ASSERT_FALSE(RestyledTipArrived());
    ReplaceFile(Engine::Current().DataDir() / "server/patches/UI_!_CommonTip", Bundle::Pack(RestyledTip()));
    again();
    EXPECT_TRUE(WaitUntil([] { return MainBoard::Ins() && RestyledTipArrived(); }));
  }
}

TEST_F(StartTest, ADamagedSaveStopsTheStartAndIsLeftAsItWas) {
  const std::string entry = MD5Util::GetMD5("CommonInfo");
  OpenBoard();
  // A good patch, which the start reads before the save: it is not to blame.
  const std::filesystem::path patch = folder.Path() / "Update/ScriptText";
  ReplaceFile(patch, Bundle::Pack({{"ScriptText.json", *Resources::ReadShipped("ScriptText", ".json")}}));
  beforeStart = [&] { Global<Preferences>().SetString(entry, "no cipher text"); };
  GetDriver().Restart();
  ExpectFatalStart("CommonInfo");

  beforeStart = nullptr;
  GetDriver().Restart();
  ExpectFatalStart("CommonInfo");
  EXPECT_EQ(Global<Preferences>().GetString(entry), "no cipher text");
  EXPECT_TRUE(std::filesystem::exists(patch));
  EXPECT_NE(GetDriver().Finish(), 0);
}

TEST_F(StartTest, AMalformedTableStopsTheStartAndIsNamed) {
  beforeStart = [] { Resources::Provide("LevelData.json", "[{"); };
  ExpectFatalStart("LevelData.json");
  EXPECT_FALSE(Global<Preferences>().HasKey(MD5Util::GetMD5("CommonInfo")));
}

// The walk breaks one kind of shipped file at a time, in a way that fits its format; the soak tries every way.
TEST_F(TrialTest, AnyBrokenFileOfAnyKindIsPutAwayAndTheNextStartStands) {
  EXPECT_GT(RunBrokenPatches(folder.Path(), BrokenWays::Rotating), 0);
}

// A file is read as the game will read it later, and held to what the game relies on of the shipped one, while what a
// restyling changes is free.
TEST_F(TrialTest, APatchThatKeepsWhatTheGameReliesOnStaysAndOneThatDropsAnyOfItGoes) {
  struct Case {
    std::string label;
    std::string patch;
    std::string file;
    std::function<std::string(std::string)> change;
    bool kept;
  };
  const auto replace = [](std::string from, std::string to) {
    return [from, to](std::string text) {
      EXPECT_NE(text.find(from), text.npos) << from;
      return ReplaceAll(text, from, to);
    };
  };
  const auto withoutKey = [](std::string text) {
    return std::regex_replace(text, std::regex(R"(\s*"SpinDialog_Raise": "[^"]*",?)"), "");
  };
  const std::vector<Case> cases = {
      {"restyled", "UI_!_MainBoard", "UI/MainBoard.xml",
       replace(R"(<Object name="Level" anchor="top" at="0 -128")", R"(<Object name="Level" anchor="top" at="0 -150")"),
       true},
      {"recoloured", "UI_!_MainBoard", "UI/MainBoard.xml", replace(R"(color="white/0.92")", R"(color="amber/0.8")"),
       true},
      {"without a button", "UI_!_MainBoard", "UI/MainBoard.xml",
       replace(R"(onClick="MainBoard.ShowSettingDialog")", ""), false},
      {"without its class", "UI_!_ShopDialog", "UI/ShopDialog.xml",
       [](std::string text) { return std::regex_replace(text, std::regex("<ShopDialog [^>]*/>"), ""); }, false},
      {"a text short", "UIPrefabText", "UIPrefabText.json", withoutKey, false},
  };
  GetDriver();
  for (const Case& given : cases) {
    const std::filesystem::path data = folder.Path() / given.label;
    const std::string name = given.file.substr(given.file.rfind('/') + 1);
    Publish(data, given.patch, {{name, given.change(ReadFile(DataFolder::Shipped() / given.file))}});
    FetchAndTry(data);
    GetDriver().Restart();
    ExpectStanding(given.label);
    EXPECT_EQ(Kept(data, given.patch), given.kept) << given.label;
  }
}

TEST_F(TrialTest, TwoBrokenTemplatesGoAndTheGoodOnesOfTheSameLoadStay) {
  GetDriver();
  const std::filesystem::path data = folder.Path() / "two";
  for (const char* good : {"Label", "IconButton", "Counter"}) PublishGood(data, good);
  Publish(data, "Kit_!_Pressable", {{"Pressable.xml", R"(<Object name="x"/>)"}});
  Publish(data, "Kit_!_Badge", {{"Badge.xml", R"(<Template><Use template="Nope/Nothing"/></Template>)"}});
  FetchAndTry(data);
  GetDriver().Restart();
  ExpectStanding("two broken");
  for (const char* patch : {"Kit_!_Label", "Kit_!_IconButton", "Kit_!_Counter"})
    EXPECT_TRUE(Kept(data, patch)) << patch;
  for (const char* patch : {"Kit_!_Pressable", "Kit_!_Badge"}) EXPECT_FALSE(Kept(data, patch)) << patch;
}

// The start reads a patched table just before the damaged save: it is not to blame.
TEST_F(TrialTest, ADamagedSaveBesideAGoodPatchBlamesNoDownloadedFile) {
  GetDriver();
  const std::filesystem::path data = folder.Path() / "save";
  Publish(data, "ShopBuff", {{"ShopBuff.json", *Resources::ReadShipped("ShopBuff", ".json")}});
  FetchAndTry(data);
  ASSERT_TRUE(Kept(data, "ShopBuff"));
  beforeStart = [] { Global<Preferences>().SetString(MD5Util::GetMD5("CommonInfo"), "no cipher text"); };
  GetDriver().Restart();
  ExpectFatalStart("CommonInfo");
  EXPECT_TRUE(Kept(data, "ShopBuff"));
  EXPECT_NE(GetDriver().Finish(), 0);
}

// In an advanced game too, a table that names an enemy that is not there goes, and the game plays on without it.
TEST_F(TrialTest, ATableThatNamesWhatIsNotThereIsFoundAtTheNextStart) {
  GetDriver();
  const std::filesystem::path data = folder.Path() / "table";
  PublishWavesOfAMissingEnemy(data);
  FetchAndTry(data);
  Do("sample");
  Do("wait 20");
  GetDriver().TakeErrors();
  GetDriver().Restart();
  Do("wait 45");
  GetDriver().TakeErrors();
  EXPECT_FALSE(Kept(data, "LevelData"));
  GetDriver().Restart();
  ExpectStanding("after a table that names what is not there");
}

// The tables are checked against each other at every start, also one after an update that keeps the services it
// read before, so the start on trial fails at once, before any wave needs the enemy, and the table goes.
TEST_F(TrialTest, ATableThatNamesWhatIsNotThereFailsTheStartThatReadsIt) {
  GetDriver();
  const std::filesystem::path data = folder.Path() / "new";
  PublishWavesOfAMissingEnemy(data);
  FetchAndTry(data);
  EXPECT_FALSE(Kept(data, "LevelData"));
  GetDriver().Restart();
  ExpectStanding("after a table that names what is not there");
}

// The services read before an update hold the tables of the files that stood, so a start on trial saves them and
// reads the game anew: a table that the save cannot be played with fails the start that tries it, not a later one.
TEST_F(TrialTest, AStartOnTrialReadsTheGameAnewWithTheFilesItTries) {
  const std::filesystem::path data = folder.Path() / "anew";
  GetDriver().RestartIn(data, StartTime);
  Do("sample");
  ASSERT_TRUE(WaitUntil([] { return MainBoard::Ins() && !Services::Team().CurPlaceHero().empty(); }));
  const int hero = Services::Team().CurPlaceHero().front()->HeroID;
  Services::Common().ChangeItemAmount(ItemType::Diamond, 77);
  const int diamonds = Diamonds();
  const std::string heroes = std::regex_replace(*Resources::ReadShipped("AdvanceHeroData", ".json"),
                                                std::regex(fmt::format(R"(\s*\{{"ID": {},[^}}]*\}},?)", hero)), "");
  ASSERT_EQ(heroes.find(fmt::format(R"("ID": {},)", hero)), std::string::npos);
  Publish(data, "AdvanceHeroData", {{"AdvanceHeroData.json", heroes}});
  // Past the wait between two checks.
  Engine::Current().SkipTime(10801);
  ModMenu::Ins()->CheckUpdateIfNeed();
  ASSERT_TRUE(WaitForTrial());
  Do("wait 45");
  GetDriver().TakeErrors();
  EXPECT_FALSE(Kept(data, "AdvanceHeroData"));
  ExpectStanding("after the start on trial");
  EXPECT_EQ(Diamonds(), diamonds);
  GetDriver().Restart();
  ExpectStanding("at the next start");
  EXPECT_EQ(Diamonds(), diamonds);
}

// The game read again for a patch that came on the return from the background has not been left: the time in the
// background is paid as such, with no offline battle, as it is without a patch.
TEST_F(TrialTest, TimeInTheBackgroundIsPaidAsSuchWhenAPatchReadsTheGameAgain) {
  const std::filesystem::path data = folder.Path() / "background";
  GetDriver().RestartIn(data, StartTime);
  Do("sample");
  ASSERT_TRUE(WaitUntil([] { return MainBoard::Ins() != nullptr; }));
  const int level = State()["level"].AsInt();
  PublishGood(data, "Label");
  Do("pause 10801");
  ASSERT_TRUE(WaitForTrial());
  ASSERT_TRUE(WaitUntil([] { return !Global<StartTrial>().IsOnTrial() && MainBoard::Ins(); }));
  EXPECT_TRUE(Kept(data, "Kit_!_Label"));
  EXPECT_TRUE(WaitUntil([this] { return std::ranges::count(Views(), "UI/OfflineDialog") == 1; }));
  // Three hours of offline battle would have climbed a score of levels.
  EXPECT_LT(State()["level"].AsInt(), level + 5);
}

// The start made once more after the kill fails by itself, and the file goes for good.
TEST_F(TrialTest, ABrokenFileWhoseTrialAKillEndedGoesAfterOneMoreStart) {
  const std::filesystem::path data = folder.Path() / "kill";
  Publish(data, "UI_!_MainBoard", {{"MainBoard.xml", R"(<Object name="x"/>)"}});
  GetDriver().RestartIn(data, StartTime);
  // The game starts again on the file as soon as it has it.
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(data / "Update/UI_!_MainBoard"); }));
  Do("wait 2");
  GetDriver().Restart(Driver::Ending::Kill);
  Do("wait 45");
  EXPECT_FALSE(Kept(data, "UI_!_MainBoard"));
  GetDriver().TakeErrors();
  GetDriver().Restart();
  ExpectStanding("after a kill");
}

// A kill may be the player's: the start on trial is made once more on the same files, and only a second kill in a row
// moves the search on. A file put away so comes again at the next update check.
TEST_F(TrialTest, AKillDuringTheTrialCostsOneMoreStartAndNeverTheFile) {
  GetDriver();
  const std::filesystem::path data = folder.Path() / "kill";
  PublishGood(data, "Label");
  GetDriver().RestartIn(data, StartTime);
  ASSERT_TRUE(WaitForTrial());
  GetDriver().Restart(Driver::Ending::Kill);
  EXPECT_TRUE(Global<StartTrial>().IsOnTrial());
  EXPECT_TRUE(Global<DownloadFolder>().Find("Kit_!_Label"));
  ExpectStanding("after one kill");
  EXPECT_FALSE(Global<StartTrial>().IsOnTrial());
  EXPECT_TRUE(Kept(data, "Kit_!_Label"));

  PublishGood(data, "Counter");
  GetDriver().Restart();
  ASSERT_TRUE(WaitForTrial());
  for (int kill = 0; kill < 2; ++kill) GetDriver().Restart(Driver::Ending::Kill);
  // The start without the file that two kills ended.
  EXPECT_TRUE(Global<StartTrial>().IsOnTrial());
  EXPECT_FALSE(Global<DownloadFolder>().Find("Kit_!_Counter"));
  ASSERT_TRUE(WaitUntil([&] { return !Kept(data, "Kit_!_Counter"); }));
  GetDriver().Restart();
  const auto back = [&] {
    return MainBoard::Ins() && !Global<StartTrial>().IsOnTrial() && Global<DownloadFolder>().Find("Kit_!_Counter");
  };
  EXPECT_TRUE(WaitUntil(back, 60));
  ExpectStanding("after two kills");
  EXPECT_TRUE(Kept(data, "Kit_!_Label"));
}

// Unlike a kill, a crash that the game sees counts against what was on trial at once. Each crash is in a process of
// its own, made before this one has a game.
TEST_F(TrialTest, ACrashDuringTheTrialCountsAtOnce) {
  constexpr int NoCrash = 77;
  const std::pair<const char*, void (*)()> crashes[] = {
      {"segv", [] { std::raise(SIGSEGV); }},
      {"terminate", [] { std::terminate(); }},
  };
  for (const auto& [name, crash] : crashes) {
    const std::filesystem::path data = folder.Path() / name;
    Guarded([&] {
      const Engine engine(options.engine);
      PublishGood(data, "Label");
    });
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Guarded([&, crash = crash] {
        options.engine.dataDir = data;
        Driver driver(options, [](Game& game) { game.Start(); });
        for (int look = 0; look < 600 && !Global<StartTrial>().IsOnTrial(); ++look) driver.Run("wait 0.1");
        if (Global<StartTrial>().IsOnTrial()) crash();
      });
      _exit(NoCrash);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A sanitizer that hears of the crash ends the child with a status of its own instead of the signal.
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == NoCrash) << name;
  }
  for (const auto& [name, crash] : crashes) {
    const std::filesystem::path data = folder.Path() / name;
    GetDriver().RestartIn(data, StartTime);
    ASSERT_TRUE(WaitUntil([&] { return MainBoard::Ins() && !Global<StartTrial>().IsOnTrial(); })) << name;
    EXPECT_FALSE(Kept(data, "Kit_!_Label")) << name;
    // Put away for good: the same bytes are not fetched again.
    GetDriver().Restart();
    ExpectStanding(name);
    Do("wait 5");
    EXPECT_FALSE(Kept(data, "Kit_!_Label")) << name;
  }
}

}  // namespace
}  // namespace barricade
