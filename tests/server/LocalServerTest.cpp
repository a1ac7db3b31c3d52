/*
 * Tests the local server through real HTTP requests to its own port. The helpers range from form
 * posts and deflated API calls down to raw bytes on a socket, and an API reply holds its result
 * under "P" or an error under "E". The tests follow orders, redeem codes, account tokens, patch
 * offers and malformed input, mostly as sequences in which each check depends on the state left by
 * the requests before it.
 */
#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <unistd.h>

#include "core/security/MD5Util.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"
#include "engine/text/Deflate.h"
#include "support/EngineTest.h"

namespace barricade {
namespace {

using testing::HasSubstr;

class Server : public EngineTest {
 protected:
  // Blocks until the request is over, so callers can read its text or status at once.
  static WebRequestPtr Finished(WebRequestPtr request) {
    request->Wait();
    return request;
  }

  JObject Post(const std::string& path, const WebForm& form) {
    return JObject::OptParse(Finished(WebRequest::Post(server.Origin() + path, form))->Text());
  }

  WebRequestPtr PostBytes(const std::string& path, std::string body) {
    return Finished(WebRequest::PostBytes(server.Origin() + path, std::move(body)));
  }

  JObject Call(const std::string& name, const JObject& payload) {
    // The payload is wrapped as {"P": ...} and deflated into the body, whereas the update check
    // below sends P as a form field holding JSON text.
    return JObject::OptParse(PostBytes("/api/" + name, Deflate(JObject{{"P", payload}}.ToString()))->Text());
  }

  JObject CheckUpdate(int patchVersion) {
    return Post("/api/update/check", {{"P", JObject{{"patchVersion", patchVersion}}.ToString()}})["P"].AsObject();
  }

  // The start of the reply to bytes that need not be HTTP.
  std::string SendRaw(const std::string& bytes) {
    // The port follows the last colon, as the scheme of the origin has one too.
    const auto port = static_cast<uint16_t>(std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1)));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The server may hang up before it has read everything, and without the flag the signal for
    // that would end the test process.
    send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Tells the server that no more bytes will come, so a request cut short ends there. The other
    // direction stays open for the reply.
    shutdown(peer, SHUT_WR);
    // Enough for the status line's code, as in "HTTP/1.1 400 ". MSG_WAITALL waits for all 32 bytes
    // or the end of the stream, and a shorter reply leaves zero bytes behind it.
    std::string reply(32, 0);
    recv(peer, reply.data(), reply.size(), MSG_WAITALL);
    close(peer);
    return reply;
  }

  // Declared before the server, whose initialiser uses it. The server is also destroyed first,
  // while the engine and folder of the base still exist.
  std::filesystem::path dataDir = folder.Path() / "server";
  LocalServer server{dataDir, engine->ShippedDir()};
};

TEST_F(Server, HandsAnOrderOnlyToItsBuyerOnlyPaidAndOnlyOnce) {
  const auto collect = [&](const char* device) {
    return Call("order/getpayresult", {{"udid", device}})["P"].ToString();
  };
  const JObject order = Call("order/createorder", {{"udid", "buyer"}, {"id", 1}, {"count", 2}})["P"].AsObject();
  const WebForm payment{{"orderId", order["orderId"].AsString()}};
  EXPECT_EQ(collect("buyer"), "[]");
  Post("/sandbox/pay", payment);
  EXPECT_EQ(collect("stranger"), "[]");
  EXPECT_EQ(collect("buyer"), R"([{"payload":[{"diamond":60}],"count":2}])");
  // Paying a collected order a second time must not bring it back.
  Post("/sandbox/pay", payment);
  EXPECT_EQ(collect("buyer"), "[]");
  // An unknown product and a negative count are both refused with an error.
  EXPECT_TRUE(Call("order/createorder", {{"udid", "buyer"}, {"id", 99}, {"count", 1}})["E"].IsString());
  EXPECT_TRUE(Call("order/createorder", {{"udid", "buyer"}, {"id", 1}, {"count", -1}})["E"].IsString());
}

TEST_F(Server, KeepsAnOrderForAGameThatAcknowledgesUntilItsBuyerDoes) {
  const JObject order = Call("order/createorder", {{"udid", "buyer"}, {"id", 1}, {"count", 1}})["P"].AsObject();
  const std::string id = order["orderId"].AsString();
  Post("/sandbox/pay", {{"orderId", id}});
  // With the acknowledge flag an order is handed out along with its id and stays until it is
  // acknowledged. Without it, as in the test above, handing it out is the end of it.
  const auto collect = [&] { return Call("order/getpayresult", {{"udid", "buyer"}, {"acknowledge", true}})["P"]; };
  const auto acknowledge = [&](const char* device, const JToken& ids) {
    return Call("order/acknowledge", {{"udid", device}, {"orderIds", ids}});
  };
  const std::string handed = fmt::format(R"([{{"payload":[{{"diamond":60}}],"count":1,"orderId":"{}"}}])", id);
  // As when the game was killed, or the reply lost, before the game had saved what it granted.
  EXPECT_EQ(collect().ToString(), handed);
  EXPECT_EQ(collect().ToString(), handed);
  // The ids must be an array of strings, so a bare string, an array with a number and an object
  // are each refused.
  for (const JToken& ids : {JToken(id), JToken(JArray{1}), JToken(JObject())}) {
    EXPECT_TRUE(acknowledge("buyer", ids)["E"].IsString()) << ids.ToString();
  }
  // A stranger is told true as well, but the order stays for its buyer.
  EXPECT_EQ(acknowledge("stranger", JArray{id})["P"], JToken(true));
  EXPECT_EQ(collect().ToString(), handed);
  acknowledge("buyer", JArray{id});
  EXPECT_EQ(collect().ToString(), "[]");
}

TEST_F(Server, TakesACodeOncePerDevice) {
  // The second row shows that one device's use does not spend the code for another, the third that
  // the same device cannot use it twice.
  for (const auto& [device, accepted] : {std::pair{"a", true}, {"b", true}, {"a", false}}) {
    EXPECT_EQ(Call("client/useredeemcode", {{"uid", device}, {"code", "SUPPLYDROP"}})["P"].IsArray(), accepted);
  }
}

TEST_F(Server, AcceptsOnlyAnAccountsLatestToken) {
  const auto visit = [&] { return Post("/ucenter/user/login_with_visitor", {{"device", "pad"}})["data"]; };
  const auto bind = [&](const std::string& token) {
    return Post("/ucenter/user/bind_card", {{"cardname", "n"}, {"cardid", "1"}, {"token", token}})["code"].AsInt();
  };
  const JToken first = visit();
  // The same device gets the same account but a fresh token, which makes the first one stale.
  const JToken second = visit();
  EXPECT_EQ(first["open_id"], second["open_id"]);
  for (const std::string& token : {first["token"].AsString(), std::string(), std::string("' OR 1=1 --")}) {
    EXPECT_NE(bind(token), 0);
  }
  EXPECT_EQ(bind(second["token"].AsString()), 0);
  // The data decodes to {}, which holds no token.
  EXPECT_EQ(Finished(WebRequest::Get(server.Origin() + "/user/my.html?data=%7B%7D"))->Status(), 403);
}

TEST_F(Server, OffersChangedAndRemovedFilesAsPatches) {
  EXPECT_EQ(CheckUpdate(0)["Type"].AsInt(), 0);
  ReplaceFile(dataDir / "patches/a", "first");
  ReplaceFile(dataDir / "patches/b", "second");
  // The files form patch level 1, so a game at level 0 is offered them and a game at level 1 gets
  // type 0, nothing to do.
  EXPECT_EQ(CheckUpdate(0)["Type"].AsInt(), 2);
  EXPECT_EQ(CheckUpdate(1)["Type"].AsInt(), 0);

  std::filesystem::remove(dataDir / "patches/b");
  // The removal makes level 2. File b is listed at 2 with an empty checksum, while a keeps level
  // 1.
  const JObject offer = CheckUpdate(1);
  EXPECT_EQ(offer["Type"].AsInt(), 2);
  EXPECT_EQ(offer.Get("Patches.a.Version").AsInt(), 1);
  EXPECT_EQ(offer.Get("Patches.b.Version").AsInt(), 2);
  EXPECT_EQ(offer.Get("Patches.b.MD5").AsString(), "");
  EXPECT_EQ(CheckUpdate(2)["Type"].AsInt(), 0);

  const auto download = [&](const char* name) {
    // The offered URL is itself a format string, with places for the file name and its version.
    return Finished(WebRequest::Get(fmt::format(fmt::runtime(offer["URL"].AsString()), name, 1)));
  };
  EXPECT_EQ(download("a")->Text(), "first");
  EXPECT_EQ(download("../server.db")->Status(), 404);

  // A deleted file that comes back, and a new one, are offered at the next level, by this server and the next.
  ReplaceFile(dataDir / "patches/b", "again");
  ReplaceFile(dataDir / "patches/c", "third");
  EXPECT_EQ(CheckUpdate(2).Get("Patches.b.MD5").AsString(), MD5Util::GetMD5("again"));
  // Opened on the same folder as the running server, and it must come to the same levels: 3 for b
  // and c, and still 1 for the untouched a.
  const LocalServer next(dataDir, engine->ShippedDir());
  const JObject later = JObject::OptParse(Finished(WebRequest::Post(next.Origin() + "/api/update/check",
                                                                    {{"P", R"({"patchVersion":2})"}}))
                                              ->Text())["P"]
                            .AsObject();
  EXPECT_EQ(later["PatchVersion"].AsInt(), 3);
  EXPECT_EQ(later.Get("Patches.b.Version").AsInt(), 3);
  EXPECT_EQ(later.Get("Patches.c.Version").AsInt(), 3);
  EXPECT_EQ(later.Get("Patches.a.Version").AsInt(), 1);
}

TEST_F(Server, AnswersBadRequestsWithAnErrorAndStaysUp) {
  // 20 << 20 is about 21 million bytes of one letter. They deflate to a small body, so the limit
  // on body size does not catch them and the refusal has to come while unpacking or after.
  const std::string bomb = Deflate(R"({"P":{"logs":[],"pad":")" + std::string(20 << 20, 'x') + "\"}}");
  // In order: no data, data that does not inflate, JSON that is not an object, a field of the
  // wrong type, nesting deep enough to exhaust a parser that recurses without limit, and the
  // oversized text.
  for (const std::string& body : {std::string(), std::string("not deflated"), Deflate("[1]"),
                                  Deflate(R"({"P":{"logs":3}})"), Deflate(std::string(100000, '[')), bomb}) {
    EXPECT_THAT(PostBytes("/api/report/upload", body)->Text(), HasSubstr(R"({"E":)"));
  }
  // One byte over the limit is refused by HTTP status and not by an "E" reply.
  EXPECT_EQ(PostBytes("/api/report/upload", std::string(HttpServer::MaxBodyBytes + 1, 'x'))->Status(), 413);
  EXPECT_EQ(PostBytes("/api/nothing", "")->Status(), 404);
  EXPECT_THAT(SendRaw("\x01\x02 nonsense\r\n\r\n"), HasSubstr(" 400 "));
  // Promises 50 bytes and sends three before the sending side closes.
  EXPECT_THAT(SendRaw("POST /api/report/alive HTTP/1.1\r\nContent-Length: 50\r\n\r\ncut"), HasSubstr(" 400 "));
  EXPECT_THAT(SendRaw("GET /" + std::string(100000, 'a')), HasSubstr(" 413 "));

  // An ordinary call still works after all of the above, which is the proof that the server stayed
  // up.
  EXPECT_EQ(Call("feedback/redpoint", {})["P"], JToken(false));
  for (const char* page : {"/feedback?uid=1", "/ucenter/user/license.html", "/ucenter/user/reset_password.html"}) {
    EXPECT_THAT(Finished(WebRequest::Get(server.Origin() + page))->Text(), HasSubstr("<h1>"));
  }
}

}  // namespace
}  // namespace barricade
