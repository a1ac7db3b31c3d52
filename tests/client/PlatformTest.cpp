/*
 * Checks the client's dealings with the platform service from both ends: what the client logs,
 * requests and keeps on disk, and what the server stores or a scripted handler receives. Pauses,
 * skipped time and a server that comes and goes drive sessions and uploads. The last fixture works
 * on EventLog without a client and numbers its events, so that a lost, repeated or misplaced one
 * shows.
 */
#include "ClientTest.h"
#include "client/host/BuildSettings.h"
#include "client/platform/EventLog.h"
#include "client/platform/PlatformFiles.h"
#include "client/platform/ZunoGameCenter.h"
#include "core/resources/UResources.h"
#include "core/update/UpdateManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace barricade {
namespace {

using testing::ElementsAre;

class Platform : public DesktopClientTest {
 protected:
  std::vector<std::string> UploadedTypes() const {
    std::vector<std::string> types;
    // Reads the server's database file anew at each call; ordering by id gives the order in which
    // the events were stored.
    for (const auto& row : Database(serverFolder.Path() / "server.db").Run("SELECT event FROM events ORDER BY id")) {
      types.push_back(JObject::OptParse(row[0])["type"].AsString());
    }
    return types;
  }

  void LeaveFor(double seconds) {
    engine->SetPaused(true);
    // Time is skipped between pause and resume, so the client finds the gap when it comes back.
    // The run afterwards leaves time for an upload.
    engine->SkipTime(seconds);
    engine->SetPaused(false);
    RunFor(8);
  }
};

TEST_F(Platform, UploadsTheLogAndKeepsTheRemoteConfiguration) {
  StartOnDesktop();
  EXPECT_THAT(UploadedTypes(), ElementsAre("open", "login"));
  EXPECT_GT(client->Config["InterAd"]["LevelDialog"].AsInt(), 1);
  server.reset();
  Restart();
  StartOnDesktop();
  // With no server in this run, the value has to come from what the first run stored.
  EXPECT_GT(client->Config["InterAd"]["LevelDialog"].AsInt(), 1);
}

TEST_F(Platform, StartsWithTheServerDownAndUploadsLater) {
  server.reset();
  StartOnDesktop();
  RunFor(10);
  EXPECT_FALSE(client->Config["InterAd"].IsValid());
  // Comes back on the same port, so the running client reaches it without a restart. The events of
  // the offline start must then arrive once and in order.
  StartServer();
  RunFor(8);
  EXPECT_THAT(UploadedTypes(), ElementsAre("open", "login"));
  EXPECT_TRUE(client->Config["InterAd"].IsObject());
}

TEST_F(Platform, OnlyALongPauseEndsTheSession) {
  StartOnDesktop();
  LeaveFor(20);
  EXPECT_THAT(UploadedTypes(), ElementsAre("open", "login"));
  LeaveFor(40);
  // Twenty seconds away keep the session, forty end it. The new session does not log in again.
  EXPECT_THAT(UploadedTypes(), ElementsAre("open", "login", "close", "open"));
}

TEST_F(Platform, MigratesTheLegacyPreferencesOnce) {
  auto& preferences = Global<Preferences>();
  preferences.SetString("ZUNO_ALIVE", std::to_string(StartTime - 100));
  preferences.SetString("ZUNO_SESSION_NOW", fmt::format("old,{}", StartTime - 200));
  preferences.SetString("ZUNO_SESSION_LOG", R"([{"type":"valid"}])");
  StartOnDesktop();
  // Events left in the old log go first, then the old session is closed before the new one opens.
  EXPECT_THAT(UploadedTypes(), ElementsAre("valid", "close", "open", "login"));
  EXPECT_FALSE(preferences.HasKey("ZUNO_SESSION_LOG"));
}

TEST_F(Platform, ACodeIsRedeemedOnce) {
  StartOnDesktop();
  std::vector<std::string> outcomes;
  // The leading blank and the lower case are ignored, so the second entry is the same code used
  // again.
  for (const char* code : {" holdtheline", "HOLDTHELINE", "nonsense"}) {
    ZunoGameCenter::RequestAPI("Client.UseRedeemCode", {{"uid", "device"}, {"code", code}}, [&](const ApiReply& reply) {
      outcomes.push_back(reply.err ? *reply.err : reply.ret.ToString());
    });
    Step(3);
  }
  EXPECT_THAT(outcomes, ElementsAre(R"([{"ItemId":1,"Amount":300}])", "You have already used that code",
                                    "That code is not valid"));
}

TEST_F(Platform, FeedbackAddressIsPercentEncoded) {
  StartOnDesktop();
  ZunoGameCenter::SetAccount("a&b=c d", "none");
  // A bare & would end the value and begin another parameter, hence %26; = becomes %3D and the
  // blank %20.
  EXPECT_THAT(ZunoGameCenter::FeedBackURL(), testing::EndsWith("&uid=a%26b%3Dc%20d"));
}

TEST_F(Platform, TheUpdaterFetchesTheServersPatches) {
  ReplaceFile(serverFolder.Path() / "patches/notes.txt", "patched");
  StartOnDesktop();
  const Ref<UpdateManager> updater = UpdateManager::Ins();
  updater->Init(client->Config.VersionCode);
  updater->CheckUpdate(client->Config.CheckUpdateURL, {}, nullptr);
  // The check has to be answered before the patches can be fetched, so time is run between the two
  // calls.
  RunFor(0.5);
  updater->GotoPatchUpdate();
  RunFor(0.5);
  EXPECT_EQ(updater->PatchVersionCode(), 1);
  EXPECT_EQ(ReadFile(UResources::ReqFile("notes.txt").value()), "patched");
}

using PlatformReplies = ScriptedClientTest;

TEST_F(PlatformReplies, EachGivesExactlyOneOutcome) {
  const std::tuple<std::string, int, std::string> cases[] = {{R"({"E":null,"P":1})", 200, "ret 1"},
                                                             {R"({"E":"no","P":1})", 200, "err no"},
                                                             {"<html>", 200, "err Response format error!"},
                                                             {R"({"P":[1,)", 200, "err Response format error!"},
                                                             {"{}", 500, "netErr"}};
  for (const auto& [body, status, expected] : cases) {
    ServeOnly(body, status);
    std::string outcome;
    ZunoGameCenter::RequestAPI("Report.Alive", {}, [&](const ApiReply& reply) {
      // Separate conditions that append, so a reply with two outcomes at once would give a joined
      // text and fail. An "E" of null counts as no error.
      if (reply.netErr) outcome += "netErr";
      if (reply.err) outcome += "err " + *reply.err;
      if (reply.ret.IsValid()) outcome += "ret " + reply.ret.ToString();
    });
    Step(3);
    EXPECT_EQ(outcome, expected) << body;
  }
}

TEST_F(PlatformReplies, ARefusedBatchCountsAsDelivered) {
  ServeOnly(R"({"E":"no"})");
  StartClient();
  // A new EventLog sees what is on disk. That it has no batch shows that the refused events were
  // not kept for another try.
  EXPECT_FALSE(EventLog().BeginUpload());
}

TEST_F(PlatformReplies, TheHeartbeatFollowsTheServer) {
  // Atomic, because the server handles requests outside the test's own thread.
  std::atomic<int> beats = 0;
  server.emplace(0, [&](const ServerRequest& request) {
    if (request.path == "/api/report/alive") ++beats;
    return JsonReply({{"P", JObject{{"hbTime", 4}}}});
  });
  BuildSettings::Current().UseServer(server->Origin());
  StartClient();
  RunFor(9);
  server.reset();
  // About 9.5 seconds have run with StartClient's settling time, which holds beats near 4 and 8.
  // The server is closed first, so the count can no longer change.
  EXPECT_EQ(beats, 2);
  EXPECT_EQ(PlatformFiles::Read("param"), R"({"hbInterval":4})");
}

class EventFiles : public EngineTest {
 protected:
  void Add(EventLog& log, int count) {
    for (int index = 0; index < count; ++index) log.Add({{"n", added_++}});
  }

  // The size of each batch, checking that no event is lost, repeated or out of turn.
  std::vector<int> UploadAll(EventLog& log, int first = 0) const {
    std::vector<int> sizes;
    while (const std::optional<JArray> batch = log.BeginUpload()) {
      for (const JToken& event : *batch) EXPECT_EQ(event["n"].AsInt(), first++);
      sizes.push_back(batch->Count());
      log.EndUpload(true);
    }
    // Notices events missing at the end, which the comparison inside the loop would not see.
    EXPECT_EQ(first, added_);
    return sizes;
  }

 private:
  int added_ = 0;
};

TEST_F(EventFiles, EventsLoggedDuringAnUploadSurviveAKill) {
  EventLog log;
  Add(log, 49);
  log.BeginUpload();
  Add(log, 8);
  EventLog nextRun;
  Add(nextRun, 2);
  // The unfinished upload removed nothing, so 49 and 8 events are still there: 50 in the first
  // file and 7 in the second. The two of the next run form a batch of their own.
  EXPECT_THAT(UploadAll(nextRun), ElementsAre(50, 7, 2));
}

TEST_F(EventFiles, FilesOlderThanTwoWeeksGoWhenALaterOneFills) {
  EventLog log;
  Add(log, 51);
  engine->SkipTime(15 * 24 * 3600);
  Add(log, 50);
  // Of the first 51 events, 50 fill one file and one begins the next. Fifteen days later 49 more
  // fill that second file, upon which the old one goes; the last event begins a third. Uploading
  // thus starts at event 50.
  EXPECT_THAT(UploadAll(log, 50), ElementsAre(50, 1));
}

}  // namespace
}  // namespace barricade
