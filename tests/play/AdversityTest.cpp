// Stores, servers and clocks that go wrong: play goes on or the player is told, and the save stays whole.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "model/economy/CommonService.h"
#include "model/economy/SignService.h"
#include "model/heroes/ShopService.h"
#include "model/progress/PassportService.h"
#include "model/progress/TimeBreak.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/TodayService.h"
#include "model/upgrades/SkillService.h"
#include "play/BoardTest.h"
#include "support/TestWebServer.h"

namespace barricade {
namespace {

using namespace ::testing;
using TimeUtil::OneDay;
namespace fs = std::filesystem;

constexpr int64_t Year = 365 * OneDay;

// No file of this process takes another byte while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
    // Either may be a file.
    std::clearerr(stdout);
    std::clearerr(stderr);
  }

 private:
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit before_{};
};

// Nothing in the folder can be written while this lives, not even by root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) { AllowWrites(false); }
  ~ReadOnlyFolder() { AllowWrites(true); }

 private:
  void AllowWrites(bool allow) const {
    const fs::perm_options change = allow ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder_, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      fs::permissions(entry, fs::perms::owner_write, change);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> rights{};
    syscall(SYS_capget, &header, rights.data());
    rights[0].effective = rights[0].permitted & ~(allow ? 0u : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, rights.data());
  }

  fs::path folder_;
};

class AdversityTest : public BoardTest {
 protected:
  static constexpr int Savings = 4321;

  void PreparePlayer() override { Services::Common().ChangeItemAmount(ItemType::IntensifyStone, Savings); }
  static int Stones() { return Services::Common().GetItemAmount(ItemType::IntensifyStone); }

  // What stops a start on the folder as it is now; empty when the game comes up with the savings.
  std::string StartFailure(const std::function<void()>& prepare = [] {}) {
    try {
      Driver driver(options, [&](Game& game) {
        prepare();
        game.Start();
      });
      const JObject answer = driver.Run("board");
      if (!answer["ok"].AsBool()) return answer["error"].AsString();
      EXPECT_EQ(Stones(), Savings);
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  fs::path Store() const { return folder.Path() / "prefs.db"; }
};

TEST_F(AdversityTest, ADamagedStoreIsNamedAndLeftAsItWas) {
  GetDriver().Finish();
  const std::string whole = ReadFile(Store());
  const std::string noise(whole.size() / 2, 'x');
  for (const std::string& damaged : {noise, whole.substr(0, whole.size() / 2), whole.substr(0, noise.size()) + noise}) {
    ReplaceFile(Store(), damaged);
    EXPECT_THAT(StartFailure(), HasSubstr(Store().string()));
    EXPECT_TRUE(ReadFile(Store()) == damaged);
  }
  ReplaceFile(Store(), whole);
  ReplaceFile(folder.Path() / "server/server.db", noise);
  EXPECT_THAT(StartFailure(), HasSubstr((folder.Path() / "server").string()));
}

TEST_F(AdversityTest, AReadOnlyStoreIsNamed) {
  GetDriver().Finish();
  {
    const ReadOnlyFolder locked(folder.Path());
    EXPECT_THAT(StartFailure(), HasSubstr(Store().string()));
  }
  EXPECT_EQ(StartFailure(), "");
}

TEST_F(AdversityTest, AFullDiskIsToldOfAndTheNextSaveMakesUpForIt) {
  Do("pause 1");
  Services::Common().ChangeItemAmount(ItemType::IntensifyStone, 1);
  {
    const FullDisk full;
    Do("pause 1");
    Do("wait 0.5");
  }
  EXPECT_THAT(Texts(), Contains(HasSubstr("could not be saved")));
  GetDriver().Restart();
  WaitForBoard();
  EXPECT_EQ(Stones(), Savings + 1);
  ExpectError();
}

TEST_F(AdversityTest, AQuitThatCannotSaveFailsAndKeepsTheSaveBefore) {
  GetDriver().Finish();
  {
    Game game(options);
    game.Start();
    Engine::Current().RunFor(5);
    Services::Common().ChangeItemAmount(ItemType::IntensifyStone, 1);
    const int exitCode = (FullDisk(), game.Finish());
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(game.Failure(), Optional(HasSubstr("could not be saved")));
  }
  EXPECT_EQ(StartFailure(), "");
  Log::TakeErrors();
}

TEST_F(AdversityTest, PlayGoesOnWhateverTheServerDoes) {
  using Fault = TestWebServer::Fault;
  GetDriver().Finish();
  const auto impatient = [] { SetNetworkPatience(std::chrono::milliseconds(50)); };
  const TestWebServer::Reply replies[] = {{.fault = Fault::NeverAnswer},
                                          {.body = "{\"code\":0}", .fault = Fault::HangUpHalfway},
                                          {.body = "<html>\xff\xfe"},
                                          {.body = "[1,2]"},
                                          {.body = R"({"code":0,"data":7,"Status":[],"Data":{"":null}})"},
                                          {.status = 500}};
  for (const bool tv : {false, true}) {
    options.tv = tv;
    options.server = TestWebServer::DeadUrl();
    EXPECT_EQ(StartFailure(impatient), "");
    for (const TestWebServer::Reply& reply : replies) {
      TestWebServer server;
      server.ServeTheRest(reply);
      options.server = server.Url();
      EXPECT_EQ(StartFailure(impatient), "") << reply.body;
    }
  }
  Log::TakeErrors();
}

TEST_F(AdversityTest, TheShopSaysSoWhenItsStoreCannotBeReached) {
  using Fault = TestWebServer::Fault;
  GetDriver().Finish();
  const auto shopOn = [this](const std::string& server) {
    options.server = server;
    Driver driver(options, [](Game& game) {
      Device::Current().language = "en";
      SetNetworkPatience(std::chrono::milliseconds(50));
      game.Start();
    });
    for (const char* command : {"board", "tap MainBoard.ShowShopDialog", "wait 1"}) {
      EXPECT_TRUE(driver.Run(command)["ok"].AsBool()) << command;
    }
    const JObject state = driver.Run("state");
    return std::pair(state["texts"].AsArray().ToList(&JToken::AsString),
                     state["buttons"].AsArray().ToList(&JToken::AsString));
  };
  const std::string unreachable = "The store cannot be reached right now.";
  const auto expectUnreachable = [&](const std::string& server) {
    const auto [texts, buttons] = shopOn(server);
    EXPECT_THAT(texts, Contains(unreachable)) << server;
    EXPECT_THAT(buttons, AllOf(Contains("ShopDiamondItem.OnAdClick"), Not(Contains("ShopDiamondItem.OnBuyClick"))));
  };
  expectUnreachable(TestWebServer::DeadUrl());
  for (const TestWebServer::Reply& reply : {TestWebServer::Reply{.fault = Fault::NeverAnswer}, {.body = "[1,2]"}}) {
    TestWebServer server;
    server.ServeTheRest(reply);
    expectUnreachable(server.Url());
  }
  const auto [texts, buttons] = shopOn("");
  EXPECT_THAT(texts, Not(Contains(unreachable)));
  EXPECT_THAT(buttons, Contains("ShopDiamondItem.OnBuyClick"));
  Log::TakeErrors();
}

TEST_F(AdversityTest, AClockThatWasAYearAheadLocksNothingForLongerThanItsPeriod) {
  const auto restartAfter = [this](int64_t seconds) {
    GetDriver().Restart(Driver::Ending::Quit, static_cast<double>(seconds));
    Do("board");
  };
  const auto skill = [] { return Services::Skill().SkillInfos().front(); };
  restartAfter(Year);
  Services::Sign().SignIn();
  Services::Today().SetValue(TodayType::ShopFreeRefresh, false);
  Services::Shop().RefreshCard();
  skill()->CdStamp = TimeUtil::Timestamp() + skill()->Data.Cd();
  TimeBreak::SetBreakThroughTime();

  restartAfter(-Year);
  EXPECT_EQ(Stones(), Savings);
  EXPECT_TRUE(skill()->IsCoolDown());
  EXPECT_FALSE(Services::Sign().CheckSign());
  EXPECT_LE(TimeBreak::Remaining(), TimeBreak::TimeSpan());
  EXPECT_LE(Services::Shop().GetSurplusTime(), ShopService::CardDuration);
  EXPECT_LE(Services::Passport().PassportResetTime, TimeUtil::Timestamp() + 15 * OneDay);

  restartAfter(OneDay);
  EXPECT_FALSE(skill()->IsCoolDown());
  EXPECT_TRUE(Services::Sign().CheckSign());
  EXPECT_LE(TimeBreak::Remaining(), 0);
  EXPECT_TRUE(Services::Today().GetValue(TodayType::ShopFreeRefresh, true));
}

TEST_F(AdversityTest, TheClockMayJumpAYearEitherWayInMidPlay) {
  for (const int64_t jump : {Year, -2 * Year, Year}) {
    Engine::Current().SkipTime(static_cast<double>(jump));
    Do("wait 2");
    Do("pause 1");
    Do("monkey 30");
    Do("board");
  }
}

}  // namespace
}  // namespace barricade
