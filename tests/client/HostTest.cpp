/*
 * Tests how the client and its modules deal with the host, using a scripted one that records calls
 * and replies on demand. Functions that answer later receive a callback id among their arguments;
 * a test hands this id back through Answer, and the client gets the reply in a later frame. Other
 * tests break the start, restart in the middle or throw from a listener, and check what remains
 * afterwards.
 */
#include "ClientTest.h"
#include "client/ads/AdsModule.h"
#include "client/host/EventManage.h"
#include "client/host/StartChain.h"
#include "client/host/WordFilterModule.h"
#include "client/native/NativeModule.h"
#include "client/native/NotificationModule.h"
#include "client/platform/StatEvent.h"
#include "client/platform/ZunoGameCenter.h"
#include "engine/assets/Resources.h"
#include "engine/platform/FatalError.h"

namespace barricade {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Host = ScriptedClientTest;

TEST_F(Host, StartWaitsForTheHostThenRunsTheModulesInOrder) {
  // Returns without answering, which leaves start-up waiting until the test answers by itself.
  host->script["init"] = [](const HostArgs&) { return HostValue(); };
  client = Client::Create();
  EXPECT_EQ(client->Config.VersionCode, 100);
  // The callback enters itself in the host's list of calls, so its place among the host commands
  // can be compared. It has to run before IsInited turns true, or it leaves the other text.
  client->Init([&] { host->calls.push_back({Client::IsInited() ? "started too late" : "started", {}}); });
  RunFor(1);
  // A resume normally sends cleanNotification. Before the host's answer it must not, which is why
  // the list below holds that command once.
  engine->SetPaused(true);
  engine->SetPaused(false);
  EXPECT_FALSE(Client::IsInited());

  host->Answer(host->CallsOf("init")[0][0], R"({"Config":{"TypeName":"phone"}})");
  Step();
  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(client->Config.TypeName, "phone");
  std::vector<std::string> commands;
  for (const auto& call : host->calls) {
    // Getters are left out, as they only read and their order does not matter here.
    if (!call.function.starts_with("get")) commands.push_back(call.function);
  }
  EXPECT_THAT(commands, ElementsAre("setCallback", "init", "cleanNotification", "started", "initAds"));
}

TEST_F(Host, AModuleThatFailsToStartEndsTheGameWithItsReason) {
  struct Case {
    const char* function;
    std::function<void()> fail;
    std::string reason;
  };
  // Within `Init` itself, and in a later frame after the host's answer, with any kind of exception.
  for (const Case& given : {
           Case{"setCallback", [] { throw std::runtime_error("setCallback is broken"); }, "setCallback is broken"},
           Case{"cleanNotification", [] { throw std::runtime_error("it is broken"); }, "it is broken"},
           Case{"cleanNotification", [] { throw 42; }, "exception of unknown type"},
       }) {
    ScriptedHost::Install()->script[given.function] = [&given](const HostArgs&) -> HostValue {
      given.fail();
      return {};
    };
    bool started = false;
    StartChain::Begin();
    // Run is needed for the case that throws inside Init itself; without it the exception would
    // come out in the test.
    StartChain::Run([&] { Client::Create()->Init([&] { started = true; }); });
    RunFor(1);
    // Asserted, because the next line dereferences the optional.
    ASSERT_TRUE(FatalError()) << given.function;
    EXPECT_THAT(*FatalError(), HasSubstr(given.reason));
    EXPECT_FALSE(started) << given.function;
    EXPECT_FALSE(Client::IsInited()) << given.function;
    ExpectError(given.reason);
    Restart();
  }
}

TEST_F(Host, AStartWhoseWayOnIsLostHasFailedWithTheLastError) {
  StartChain::Begin();
  std::function<void()> wayOn = StartChain::Then([] { ADD_FAILURE() << "went on"; });
  Log::Error("the answer never came");
  // Drops the continuation without having called it. Nobody can go on with the start after that,
  // and the next frame reports it as failed.
  wayOn = nullptr;
  Step();
  EXPECT_EQ(FatalError(), "the answer never came");
  ExpectError("the answer never came");

  // One that was broken off on purpose has not failed.
  Restart();
  StartChain::Begin();
  wayOn = StartChain::Then([] {});
  StartChain::Abandon();
  wayOn = nullptr;
  Step();
  EXPECT_FALSE(FatalError());
}

TEST_F(Host, RestartDropsTheClientItsAnswersAndTheUiRoot) {
  Resources::Provide("Menu.xml", "<Scene/>");
  StartClient();
  const Ref<UIMod> oldMenu = ports->menu;
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();
  client->Native->CameraScan([](const auto&) { ADD_FAILURE() << "answered after the restart"; });
  client->RestartGame();
  Step(3);
  // A late answer to a call of the dropped client. Its callback would add a failure if it still
  // ran.
  host->Answer(host->CallsOf("cameraScan")[0][0], "{}");
  ZunoGameCenter::OnConfigInited().Raise(JObject());
  RunFor(10);

  EXPECT_FALSE(Client::Ins());
  // A Ref turns false once its object is destroyed, so the one taken before the restart tells that
  // the old menu is gone, while `kept` has survived.
  EXPECT_FALSE(oldMenu);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(ZunoGameCenter::OnConfigInited().HasListeners());
  StartClient();
  // The first client had used callback ids for its own init and cameraScan, so an id of 1 shows
  // that the numbering started afresh.
  EXPECT_EQ(std::get<int>(host->CallsOf("init")[1][0]), 1);
}

TEST_F(Host, LookupsTakeTheFirstValidLayer) {
  host->config = R"({"SupportSNS":false,"share_url":"native","AdHideTime":[[0,0],[0,24]]})";
  StartClient();
  ClientConfig& config = client->Config;
  int changes = 0;
  config.OnChange.Subscribe(client, [&] { ++changes; });
  config.UpdateServerConfig(JObject{{"SupportSNS", true}});
  host->Raise("Config.Update", R"({"SupportSNS":null,"AdHideTime":{},"SupportShare":[]})");
  host->Raise("Config.Update", "[1]");
  host->Raise("IAP.Update", R"({"a":"1","b":"2"})");
  host->Raise("IAP.Update", R"({"b":"3"})");

  // The host said false and the server true; the null in the update does not count, so the
  // server's value stands.
  EXPECT_TRUE(config.SupportSNS);
  EXPECT_TRUE(config.SupportShare);
  EXPECT_EQ(config.ShareURL, "native");
  // The {} in the update hides the host's array and, not being an array itself, reads as no
  // window.
  EXPECT_FALSE(config.AdHideTime);
  // Price updates are merged key by key: "a" stays from the first, "b" is replaced by the second.
  EXPECT_EQ(config["IAPPrice"].ToString(), R"({"a":"1","b":"3"})");
  // One notice for each of the five updates, including "[1]", which is not an object.
  EXPECT_EQ(changes, 5);
}

TEST_F(Host, AnswersComeOnceAndInALaterFrame) {
  StartClient();
  std::vector<bool> answers;
  host->script["order"] = [&](const HostArgs& args) {
    // Both answers are given while the call is still running. The first settles the callback
    // although it is not JSON, and the second is dropped.
    host->Answer(args[1], "not JSON");
    host->Answer(args[1], "{}");
    return HostValue();
  };
  client->Native->Order({}, [&](const auto& answer) { answers.push_back(answer.has_value()); });
  // Still empty, because the callback is put off to a later frame even when the host answers at
  // once.
  EXPECT_TRUE(answers.empty());
  Step(3);
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Host, UnknownFunctionsThrow) {
  // This name is missing from the client's own table. The name "quit" below is in the table, but
  // the host returns an empty name for it.
  EXPECT_THAT([] { NativeModule::getFunc("fly"); }, ThrowsMessage<std::exception>(HasSubstr("fly not found in dict")));
  host->script["getFunc"] = [](const HostArgs&) { return HostValue(std::string()); };
  EXPECT_THAT([] { NativeModule::getFunc("quit"); }, ThrowsMessage<std::exception>("NativeFunc quit not found"));
}

TEST_F(Host, DeviceIdFallsBackToThePlatformAndThenStays) {
  host->script["getDeviceID"] = [](const HostArgs&) { return std::string("00000000-0000-0000- 0000-000000000000"); };
  EXPECT_EQ(NativeModule::GetDeviceID(), "platform-id");
  Restart();
  ScriptedHost::Install()->script["getDeviceID"] = [](const HostArgs&) { return std::string("another"); };
  // The first result was stored, so the different id the host would give now is not taken.
  EXPECT_EQ(NativeModule::GetDeviceID(), "platform-id");
}

TEST_F(Host, AnalyticsValuesArriveAsTextsOrNumbers) {
  // Triggered before there is a client, this event is lost, not queued: the single report counted
  // below is VideoAd.
  StatEvent::Level.Trigger({{"Start", "without a client"}});
  StartClient();
  StatEvent::VideoAd.Trigger({{"n", 1}, {"flag", true}, {"key", Key::Home}, {"text", "x"}});
  ASSERT_EQ(host->CallsOf("reportEvent").size(), 1u);
  const HostArgs args = host->CallsOf("reportEvent")[0];
  EXPECT_EQ(std::get<std::string>(args[0]), "VideoAd");
  // The integer arrives as a floating-point number, the bool as "True" and the key as its name.
  EXPECT_EQ(std::get<HostMap>(args[1]), (HostMap{{"n", 1.0}, {"flag", "True"}, {"key", "Home"}, {"text", "x"}}));
}

struct Ear : Tracked {
  // Writes the hero's number and a sign, so {1, true} adds "1+ ".
  void Hear(int hero, bool dead) { heard += fmt::format("{}{} ", hero, dead ? "+" : "-"); }
  std::string heard;
};

TEST_F(Host, EventListenersRunInOrderUntilOneThrows) {
  const ClientEvent& event = EventManage::HeroDeadOrRevival();
  Ear ear;
  event.Register(&ear, &Ear::Hear);
  StartClient();
  event.Register(&ear, &Ear::Hear);
  event.Register(&ear, &Ear::Hear);
  event.Trigger({1, true});
  event.Remove(&ear);
  {
    Ear gone;
    event.Register(&gone, [](auto&, auto&) { ADD_FAILURE() << "its owner is gone"; });
  }
  event.Register(client, [](auto&, auto&) { throw std::runtime_error("broken listener"); });
  event.Register(&ear, &Ear::Hear);
  event.Trigger({2, false});
  // The registration from before StartClient no longer counts, so the first trigger is heard by
  // two. Remove takes away one of them. In the second trigger the remaining one hears "2- ", then
  // the client's listener throws, and the last registration is not reached.
  EXPECT_EQ(ear.heard, "1+ 1+ 2- ");
  ExpectError("broken listener");
}

TEST_F(Host, RemindersAreScheduledOnPauseAndCancelledOnResume) {
  StartClient();
  const auto evening = std::make_shared<NotificationInfo>(NotificationInfo{"Zombies", "They are back", {.Hour = 18}});
  client->Notification->AddRepeat(evening);
  client->Notification->AddRepeat(evening);
  engine->SetPaused(true);
  engine->SetPaused(false);
  ASSERT_EQ(host->CallsOf("localNotification").size(), 1u);
  // The clock starts at noon, so hour 18 is six hours ahead; the host gets the time in
  // milliseconds.
  EXPECT_EQ(std::get<int64_t>(host->CallsOf("localNotification")[0][2]), (StartTime + 6 * 3600) * 1000);
  // One from the start and one from the resume, which cancels what the pause scheduled.
  EXPECT_EQ(host->CallsOf("cleanNotification").size(), 2u);
}

TEST_F(Host, WordFilterMasksEveryFind) {
  // A carriage return left on the words would keep them from matching, and neither the empty lines
  // nor the asterisk may spoil the list.
  Resources::Provide("WordFilter.txt", "ab\r\n\r\n*\r\n混蛋\r\nxx\r\nÉté");
  StartClient();
  // One separator inside a word is skipped and masked along with it, two in a row are not. Stars
  // are counted in characters, not bytes, so the two Chinese characters with a blank between them
  // give three. Case is ignored for accented letters too.
  const std::pair<std::string, std::string> cases[] = {
      {"1AB2", "1**2"}, {"a-b", "***"},       {"a--b", "a--b"}, {"abab", "****"},     {"a---ab", "a---ab"},
      {"a-ab", "a-ab"}, {"a-b-ab", "***-**"}, {"aab", "***"},   {"你混 蛋", "你***"}, {"éTÉ", "***"},
      {"", ""}};
  std::string result;
  for (const auto& [text, masked] : cases) {
    EXPECT_EQ(client->WordFilter->Filter(text, result), text != masked) << text;
    EXPECT_EQ(result, masked);
  }
  EXPECT_TRUE(client->WordFilter->Filter(" ab ", result, 1, true, true));
  EXPECT_EQ(result, "ab");
  EXPECT_TRUE(client->WordFilter->Filter("ab", result, 1, false, false, "ab-"));
  // The replacement is put in once per masked character, and the result is not searched again
  // although it contains the word.
  EXPECT_EQ(result, "ab-ab-");
}

}  // namespace
}  // namespace barricade
