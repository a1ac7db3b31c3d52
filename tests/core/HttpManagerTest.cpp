/*
 * Queues requests against a local web server and compares the order in which their callbacks are
 * heard. `Note()` supplies a callback that writes error and text into `heard`, where a success
 * leaves only its text. Nothing is reported until frames run.
 */
#include "core/http/HttpManager.h"

#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace barricade {
namespace {

using testing::ElementsAre;

class HttpQueue : public EngineTest {
 protected:
  OnHttpResponse Note() {
    return [this](const std::string& error, const WebRequest& reply) { heard.push_back(error + reply.Text()); };
  }

  TestWebServer server;
  std::vector<std::string> heard;
};

TEST_F(HttpQueue, ReportsInQueueOrderWhateverACallbackDoes) {
  server.Serve("/a", {"A"});
  server.Serve("/b", {"B"});
  HttpManager::SimpleGet(server.Url("/a"), Note(), [&](float done) { heard.push_back(fmt::to_string(done)); });
  HttpManager::SimpleGet(server.Url("/a"), [&](const auto&, const auto&) {
    // A request made inside a callback joins the end of the queue, so "B" comes after the failed
    // request queued below. The exception that follows is logged and does not keep the later
    // callbacks from running.
    HttpManager::SimplePost(server.Url("/b"), {}, Note());
    throw std::runtime_error("broken");
  });
  HttpManager::SimpleGet(TestWebServer::DeadUrl(), Note());
  EXPECT_TRUE(heard.empty());
  Step(2);
  EXPECT_THAT(heard, ElementsAre("A", "1", testing::HasSubstr("connect"), "B"));
  ExpectError("broken");
}

TEST_F(HttpQueue, OnlyARequestWithATimeOutIsGivenUp) {
  SetNetworkPatience(std::chrono::milliseconds(10));
  server.Serve("/silent", {.fault = TestWebServer::Fault::NeverAnswer});
  HttpManager::SimpleGet(server.Url("/silent"), Note());
  // The time-out of -1 means none. After 19.9 seconds neither request has given up; after 59.9
  // only the one with the default time-out has, so "TimeOut" is heard once.
  HttpManager::Get(server.Url("/silent"), Note(), {}, -1);
  RunFor(19.9);
  EXPECT_TRUE(heard.empty());
  RunFor(40);
  EXPECT_THAT(heard, ElementsAre("TimeOut"));
}

}  // namespace
}  // namespace barricade
