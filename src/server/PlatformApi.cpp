/*
 * Answers event reports, shop orders and redeem codes from three tables and three JSON files.
 * Calls under "/api/" carry compressed JSON with the payload under "P", and the result goes back
 * under "P" too. An order moves from open to paid to delivered: CreateOrder opens it, Pay marks it
 * paid, and GetPayResult or Acknowledge delivers it. Each of these updates names the state it
 * expects, so repeating one cannot move an order back.
 */
#include "server/PlatformApi.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/text/Deflate.h"
#include "server/Secrets.h"

namespace barricade {
namespace {

constexpr size_t MaxInflatedBytes = 1 << 20;
constexpr int HeartbeatSeconds = 300;
constexpr int MaxOrderCount = 99;
constexpr int OrderIdBytes = 16;
// More than a game ever has waiting at once.
constexpr int MaxAcknowledged = 100;
constexpr const char* PayPath = "/sandbox/pay";

using Call = std::function<JToken(const JObject& payload, const ServerRequest& request)>;

// value() throws if the file is not valid JSON, so broken content stops the construction instead
// of surfacing in a later call.
JToken ReadJson(const std::filesystem::path& file) { return JToken::Parse(ReadFile(file)).value(); }

JObject PayloadOf(const ServerRequest& request) {
  // The server's body limit applies to the compressed bytes, and a small body can inflate to a
  // huge text, so the result has a limit of its own, 1 MiB.
  const std::optional<std::string> text = Inflate(request.body, MaxInflatedBytes);
  const std::optional<JObject> payload = JObject::OptParse(text.value_or(""))["P"].GetObject();
  if (!payload) throw Refusal("Malformed request");
  return *payload;
}

HttpServer::Handler Enveloped(Call call) {
  const auto answer = [call = std::move(call)](const ServerRequest& request) {
    return JObject{{"P", call(PayloadOf(request), request)}};
  };
  return JsonHandler(answer, JObject(), "E");
}

}  // namespace

PlatformApi::PlatformApi(Routes& routes, Database& database, const std::filesystem::path& content)
    : database_(database),
      remoteConfig_(ReadJson(content / "RemoteConfig.json").AsObject()),
      products_(ReadJson(content / "Products.json").AsArray()),
      redeemCodes_(ReadJson(content / "RedeemCodes.json").AsObject()) {
  database_.Run("CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, event TEXT)");
  database_.Run(
      "CREATE TABLE IF NOT EXISTS orders(id TEXT PRIMARY KEY, device TEXT, goods TEXT, count TEXT, state TEXT)");
  database_.Run("CREATE TABLE IF NOT EXISTS redemptions(device TEXT, code TEXT, PRIMARY KEY(device, code))");

  // The reference to routes is used only during the constructor. The stored calls capture this, so
  // this object must outlive the use of the routes.
  const auto serve = [&](const std::string& name, Call call) {
    routes.Post("/api/" + name, Enveloped(std::move(call)));
  };
  serve("report/upload", [this](auto& payload, auto&) { return Upload(payload); });
  serve("report/alive", [](auto&, auto&) { return JToken(true); });
  // Nobody answers feedback here, so nothing is ever unread.
  serve("feedback/redpoint", [](auto&, auto&) { return JToken(false); });
  serve("order/getlist", [this](auto&, auto&) { return products_; });
  serve("order/createorder", [this](auto& payload, auto& request) { return CreateOrder(payload, request.origin); });
  serve("order/getpayresult", [this](auto& payload, auto&) { return GetPayResult(payload); });
  serve("order/acknowledge", [this](auto& payload, auto&) { return Acknowledge(payload); });
  serve("client/useredeemcode", [this](auto& payload, auto&) { return UseRedeemCode(payload); });
  routes.Post(PayPath, [this](const ServerRequest& request) { return Pay(request); });
  routes.GetFile("/feedback", content / "Pages/Feedback.html", HtmlType);
}

JToken PlatformApi::Upload(const JObject& payload) {
  const std::optional<JArray> logs = payload["logs"].GetArray();
  // The whole list is checked before anything is written, so one entry that is not an object
  // refuses the batch.
  if (!logs || !std::ranges::all_of(*logs, &JToken::IsObject)) throw Refusal("The logs are not a list of events");
  database_.Transaction([&] {
    for (const JToken& event : *logs) database_.Run("INSERT INTO events(event) VALUES(?)", {event.ToString()});
    // Keeps the newest 10000 ids: with a highest id of 10250, rows up to 250 go. On an empty table
    // MAX gives NULL, the comparison is not true and nothing is deleted.
    database_.Run("DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - 10000");
  });
  return JObject{{"hbTime", HeartbeatSeconds}, {"config", remoteConfig_}};
}

JToken PlatformApi::CreateOrder(const JObject& payload, const std::string& origin) {
  const auto product = std::ranges::find(products_, payload["id"], [](const JToken& listed) { return listed["id"]; });
  const int count = payload["count"].OptInt();
  if (product == products_.end() || count < 1 || count > MaxOrderCount) throw Refusal("That is not for sale");
  const std::string orderId = Secrets::RandomHex(OrderIdBytes);
  // The goods are copied into the order as JSON text, so a later change to the product list does
  // not alter what was bought.
  database_.Run("INSERT INTO orders VALUES(?, ?, ?, ?, 'open')",
                {orderId, RequireText(payload, "udid"), (*product)["payload"].ToString(), std::to_string(count)});
  return JObject{{"orderId", orderId},
                 {"usPrice", (*product)["usPrice"]},
                 {"cnPrice", (*product)["cnPrice"]},
                 {"ext", JObject{{"payUrl", origin + PayPath}}}};
}

// A game that asks to acknowledge gets each order with its id, and the order stays paid until it does; one that does
// not, as older games, has the orders delivered as they are handed over.
JToken PlatformApi::GetPayResult(const JObject& payload) {
  const std::string device = RequireText(payload, "udid");
  const bool acknowledging = payload["acknowledge"].OptBool();
  // The first query only reads, so asking again returns the same orders until they are
  // acknowledged. The second marks and returns them in one statement, so no order is handed out
  // twice. Both list the columns in the same order, which lets one conversion below serve them.
  const auto paid =
      acknowledging ? database_.Run("SELECT goods, count, id FROM orders WHERE device = ? AND state = 'paid'", {device})
                    : database_.Run(
                          "UPDATE orders SET state = 'delivered' WHERE device = ? AND state = 'paid' "
                          "RETURNING goods, count, id",
                          {device});
  return JArray::From(paid, [acknowledging](const Database::Row& order) {
    // The count is a text column that CreateOrder filled from a checked number from 1 to 99, so
    // stoi can read it.
    const JObject handed{{"payload", JArray::OptParse(order[0])}, {"count", std::stoi(order[1])}};
    if (acknowledging) handed.Set("orderId", order[2]);
    return handed;
  });
}

// The game granted these orders and saved what it granted. Only the buyer's device can close its orders.
JToken PlatformApi::Acknowledge(const JObject& payload) {
  const std::string device = RequireText(payload, "udid");
  const std::optional<JArray> ids = payload["orderIds"].GetArray();
  if (!ids || ids->Count() > MaxAcknowledged || !std::ranges::all_of(*ids, &JToken::IsString)) {
    throw Refusal("The orders are not a list of ids");
  }
  // The transaction closes all the listed orders or none. An id that is unknown, delivered already
  // or another device's matches no row and is no error, so a game that lost the reply can send the
  // same list again.
  database_.Transaction([&] {
    for (const JToken& id : *ids) {
      database_.Run("UPDATE orders SET state = 'delivered' WHERE id = ? AND device = ? AND state = 'paid'",
                    {id.AsString(), device});
    }
  });
  return JToken(true);
}

JToken PlatformApi::UseRedeemCode(const JObject& payload) {
  // Spaces around the code and its case do not matter: " gift7 " becomes "GIFT7". The keys in
  // RedeemCodes.json must therefore be in capitals to be found.
  const std::string code = ToUpper(Trim(RequireText(payload, "code")));
  if (!redeemCodes_.Contains(code)) throw Refusal("That code is not valid");
  // The primary key allows each pair of user and code once, and a repeated pair returns no row.
  // The "uid" goes into the column named device. The code is looked up before this, so an invalid
  // one leaves no row behind.
  const auto added = database_.Run("INSERT OR IGNORE INTO redemptions VALUES(?, ?) RETURNING code",
                                   {RequireText(payload, "uid"), code});
  if (added.empty()) throw Refusal("You have already used that code");
  return redeemCodes_[code];
}

// Stands where a store would tell the platform of a payment. Only the buyer knows the order's id.
ServerReply PlatformApi::Pay(const ServerRequest& request) {
  // This request is a plain web form outside the "P" envelope. A missing id and an order that is
  // no longer open both end in the 404 below, so paying twice has no second effect.
  const std::string orderId = WebForm::Decode(request.body).Find("orderId").value_or("");
  const auto paid =
      database_.Run("UPDATE orders SET state = 'paid' WHERE id = ? AND state = 'open' RETURNING id", {orderId});
  return paid.empty() ? ServerReply::Error(404, "No such open order") : JsonReply({{"orderId", orderId}});
}

}  // namespace barricade
