/*
 * Runs a `WsClient` against a `SocketPeer` on loopback and compares the frames that cross the wire
 * as exact JSON. A test connects, makes requests through `Ask()`, reads what the client sent with
 * `NextFrameReceived()` and plays the server with `peer.Send()`. Replies end up in `outcomes` in
 * the order in which they were settled. Waits on the socket go through `PumpUntil()`, which spends
 * real time, while the time-outs are reached with `RunFor()`.
 */
#include <thread>

#include "SocketPeer.h"
#include "client/rpc/WsClient.h"
#include "core/security/AESUtil.h"
#include "engine/reflect/Type.h"
#include "support/EngineTest.h"

namespace barricade {
namespace {

using testing::ElementsAre;

// Returns its parameter unchanged, so a reply shows that the call and its "P" arrived. The name
// given in `Describe()` is the part of the action after the dot, as in "Echo.Say".
struct EchoHandler : Component {
  static void Describe(Type<EchoHandler>& type) { type.Method("Say", &EchoHandler::Say); }
  void Say(const RPCReq& req) { req.RetSuccess(req.Param); }
};
REGISTER_COMPONENT(EchoHandler);

class Rpc : public EngineTest {
 protected:
  Rpc() { ws->URL = peer.Url(); }

  // Sockets take real time, so every frame lasts a moment.
  bool PumpUntil(const std::function<bool()>& condition, double seconds = 20) {
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return condition();
        },
        seconds);
  }

  void Connect() {
    ws->Connect();
    ASSERT_TRUE(PumpUntil([&] { return ws->IsConnected(); }));
  }

  // The test on `frame` comes first so that asking the condition again after a success does not
  // take, and lose, a second message. When the wait runs out the result is "nothing", which fails
  // the caller's comparison with a readable text.
  std::string NextFrameReceived() {
    std::optional<std::string> frame;
    PumpUntil([&] { return frame || (frame = peer.Take()); });
    return frame.value_or("nothing");
  }

  // The suffix " (net)" tells failures of the connection, such as a time-out, from an error that
  // the server sent.
  void Ask(const std::string& action) {
    ws->Req(action, std::nullopt, [this](const RPCResp& resp) {
      outcomes.push_back(resp.Success() ? resp.Ret.ToString() : *resp.Error + (resp.IsNetErr ? " (net)" : ""));
    });
  }

  // Declared before `ws`, so the peer is listening before the client exists and outlives it.
  SocketPeer peer;
  Ref<WsClient> ws = WsClient::Create();
  std::vector<std::string> outcomes;
};

TEST_F(Rpc, OneQueuedRequestIsInFlightAtATime) {
  Connect();
  Ask("A.One");
  Ask("A.Two");
  // IDs are given out when a call is made, not when it is sent: this push gets 3 and the next one
  // 4, yet 4 leaves first. `PushNow()` passes the queue, while `Push()` waits until both requests
  // before it are answered. An error answers a request as well as a result does.
  ws->Push("A.Later", std::nullopt);
  ws->PushNow("A.Now", JObject{{"x", 1}});
  EXPECT_EQ(NextFrameReceived(), R"({"T":"Req","ID":1,"A":"A.One"})");
  EXPECT_EQ(NextFrameReceived(), R"({"T":"Push","ID":4,"A":"A.Now","P":{"x":1}})");
  peer.Send(R"({"T":"Resp","ID":1,"P":7})");
  EXPECT_EQ(NextFrameReceived(), R"({"T":"Req","ID":2,"A":"A.Two"})");
  peer.Send(R"({"T":"Resp","ID":2,"E":"no"})");
  EXPECT_EQ(NextFrameReceived(), R"({"T":"Push","ID":3,"A":"A.Later"})");
  EXPECT_THAT(outcomes, ElementsAre("7", "no"));
}

TEST_F(Rpc, AnswersTheServerAndSurvivesItsNonsense) {
  ws->Router.Register("Echo", *ws->Object().Add<EchoHandler>());
  Connect();
  for (const char* nonsense : {"?", "[]", R"({"T":"Req"})", R"({"T":"Resp","ID":9})"}) peer.Send(nonsense);
  peer.Send(R"({"T":"Req","ID":5,"A":"Echo.Say","P":{"a":1}})");
  // A push is not answered, so the frame after the reply to 5 is already the one for 7. That one
  // fails because action names are matched with their case.
  peer.Send(R"({"T":"Push","ID":6,"A":"Echo.Say"})");
  peer.Send(R"({"T":"Req","ID":7,"A":"echo.say"})");
  EXPECT_EQ(NextFrameReceived(), R"({"T":"Resp","ID":5,"P":{"a":1}})");
  EXPECT_EQ(JObject::OptParse(NextFrameReceived())["E"].AsString(), "RPC请求不支持");
  EXPECT_EQ(Log::TakeErrors().size(), 4u);
}

TEST_F(Rpc, EnciphersBothDirections) {
  // Key and vector are set before connecting, so the first frame is already enciphered. The ping
  // checks both directions at once, as its 42 has to come back in the pong.
  ws->EncryptKey = "0123456789abcdef";
  ws->EncryptIV = "fedcba9876543210";
  Connect();
  peer.Send(AESUtil::Encrypt(R"({"T":"Ping","P":42})", ws->EncryptKey, ws->EncryptIV));
  EXPECT_EQ(AESUtil::Decrypt(NextFrameReceived(), ws->EncryptKey, ws->EncryptIV), R"({"T":"Pong","P":42})");
}

TEST_F(Rpc, RequestsTimeOutButTheHeartbeatOnlyAfterAFirstFrame) {
  Connect();
  Ask("A.Slow");
  // No answer after 29 seconds is still fine, after 31 it is not. The connection outlasts the lost
  // request.
  RunFor(29);
  EXPECT_TRUE(outcomes.empty());
  RunFor(2);
  EXPECT_THAT(outcomes, ElementsAre("请求超时 (net)"));
  EXPECT_TRUE(ws->IsConnected());

  // Takes the frame of "A.Slow" out of the way, so that the next one read is the ping.
  NextFrameReceived();
  ws->AutoPing = true;
  const JObject ping = JObject::OptParse(NextFrameReceived());
  peer.Send(JObject{{"T", "Pong"}, {"P", ping["P"]}}.ToString());
  ASSERT_TRUE(PumpUntil([&] { return ws->Ping > 0; }));
  // The pong was the first frame from the server. From then on silence counts, and 31 seconds of
  // it end the connection, though the same silence before did no harm.
  RunFor(31);
  EXPECT_FALSE(ws->IsConnected());
  ExpectError("心跳超时");
}

TEST_F(Rpc, ALostConnectionFailsWhatIsWaitingAndComesBack) {
  ws->AutoReconnect = true;
  int connections = 0;
  // Subscribed before `Connect()` so that the first connection counts too: 1 at the start, 2 after
  // the drop, 3 after the kill.
  ws->OnConnected.Subscribe(ws, [&] { ++connections; });
  Connect();
  Ask("A.InFlight");
  peer.Drop();
  ASSERT_TRUE(PumpUntil([&] { return connections == 2; }));
  EXPECT_THAT(outcomes, ElementsAre("与服务器的连接已断开 (net)"));

  std::string reason;
  ws->OnServerKill.Subscribe(ws, [&](const std::string& text) { reason = text; });
  peer.Send(R"({"T":"Kill","R":"bye"})");
  EXPECT_TRUE(PumpUntil([&] { return connections == 3; }));
  EXPECT_EQ(reason, "bye");
}

TEST_F(Rpc, OfflineARequestFailsAtOnceAndStartsAConnection) {
  Ask("A.Early");
  // Checked before any frame has run: without a connection the request fails within the call and
  // is not kept for later.
  EXPECT_EQ(outcomes.size(), 1u);
  ASSERT_TRUE(PumpUntil([&] { return ws->IsConnected(); }));
  Ask("A.Abandoned");
  // Disabling the client settles the request that still waits, so its callback is not left
  // hanging.
  ws->SetEnabled(false);
  Step(2);
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(Rpc, RefusesASecureAddress) {
  ws->URL = "wss://127.0.0.1/";
  ws->Connect();
  EXPECT_FALSE(ws->Enabled());
  ExpectError("URL错误");
}

}  // namespace
}  // namespace barricade
