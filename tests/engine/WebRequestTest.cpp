/*
 * Sends requests to a local test server and checks replies, encodings and failures. Requests are
 * finished either by stepping the engine or by Wait, and failures are read from Error instead of
 * being caught.
 */
#include "engine/net/WebRequest.h"

#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Fault = TestWebServer::Fault;

class WebRequests : public EngineTest {
 protected:
  TestWebServer server;
};

TEST_F(WebRequests, AVirtualClockWaitsForASlowReply) {
  server.Handle("/slow", [](const auto&) {
    std::this_thread::sleep_for(100ms);
    // The s suffix keeps the null character and what follows it, which a plain literal would lose.
    return TestWebServer::Reply{"a\0b"s, 200, {{"X-Kind", "test"}}};
  });
  const WebRequestPtr request = WebRequest::Get(server.Url("/slow"));
  EXPECT_FALSE(request->IsDone());
  // One step is far shorter than the 100 ms of the reply, yet the request must be done after it.
  Step();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), "a\0b"s);
  EXPECT_EQ(request->Header("x-kind"), "test");
}

TEST_F(WebRequests, PostsCarryTheirBodiesAndHeaders) {
  WebRequest::Post(server.Url("/form"), {{"P", "a&b=中 +"}, {"empty", ""}})->Wait();
  WebRequest::PostBytes(server.Url("/raw"), "\0\1"s, {{{"Token", "a\r\nEvil: 1"}}})->Wait();

  std::vector<TestWebServer::Request> seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].headers["content-type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[0].body, "P=a%26b%3D%E4%B8%AD%20%2B&empty=");
  EXPECT_EQ(WebForm::Decode(seen[0].body).Find("P"), "a&b=中 +");
  EXPECT_EQ(seen[1].body, "\0\1"s);
  // Line breaks are dropped from the value, so it cannot begin a second header.
  EXPECT_EQ(seen[1].headers["token"], "aEvil: 1");
}

TEST_F(WebRequests, EveryFailureIsAnError) {
  server.Serve("/cut", {.body = "0123456789", .fault = Fault::HangUpHalfway});
  server.Serve("/escape", {"", 302, {{"Location", "file:///etc/hostname"}}});
  for (const std::string& url : {server.Url("/missing"), server.Url("/cut"), server.Url("/escape"),
                                 TestWebServer::DeadUrl(), "file:///etc/hostname"s, ""s}) {
    // Each address fails in its own way, from a missing page and a broken body to a redirect or
    // request for a local file.
    const WebRequestPtr request = WebRequest::Get(url);
    Step();
    EXPECT_TRUE(request->IsDone()) << url;
    EXPECT_NE(request->Error(), "") << url;
  }
}

TEST_F(WebRequests, AStalledReplyShowsProgressThenTimesOut) {
  SetNetworkPatience(20ms);
  server.Serve("/stall", {.body = "0123456789", .fault = Fault::StallHalfway});
  const WebRequestPtr request = WebRequest::Get(server.Url("/stall"), {.timeOut = 600});
  ASSERT_TRUE(RunUntil([&] {
    std::this_thread::sleep_for(10ms);
    return request->Progress() == 0.5f;
  }));
  // The limit of 600 counts engine seconds. Stopping at 580 leaves room for the steps that
  // RunUntil took, and 21 more pass the limit for certain.
  RunFor(580);
  EXPECT_FALSE(request->IsDone());
  RunFor(21);
  EXPECT_EQ(request->Error(), "Request timeout");
}

}  // namespace
}  // namespace engine
