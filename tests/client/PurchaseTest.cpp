/*
 * Follows a purchase from order to goods. `Purchase` drives the desktop client through its payment
 * sheet, while `Store` plays the host or the server and answers the client itself. In both, the
 * totals in `ports` tell what was granted and what was saved, and a restart or a repeated reply
 * shows whether an order is lost or granted twice. One table-driven test between them splits
 * delivered goods without a client. What a start reads, such as resources and the server's
 * address, has to be in place before `StartClient()`.
 */
#include "ClientTest.h"
#include "client/host/BuildSettings.h"
#include "client/native/NativeModule.h"
#include "client/purchase/IAPModule.h"
#include "core/localization/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Deflate.h"

namespace barricade {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves both as a bundled resource and, wrapped in "P", as a server's reply, so it has to stay a
// bare array.
constexpr const char* OneProduct =
    R"([{"id":1,"name":"Pack","payload":[{"diamond":5}],"info":{},"usPrice":0.5,"cnPrice":3,"googlePlayID":"pack","order":1}])";

class Purchase : public DesktopClientTest {
 protected:
  Purchase() { StartOnDesktop(); }

  // Stops with the payment sheet open; the caller then pays or cancels, and only after that does
  // `outcome` hold the goods as JSON or "failed". The callback adds the goods to `ports->diamonds`
  // itself, so goods handed to it count in the totals just like those granted at a start.
  void OrderFirstProduct(bool isOnline = false) {
    const auto onGoods = [this](const std::optional<JArray>& goods) {
      outcome = goods ? goods->ToString() : "failed";
      // A failed order has no goods, and the empty array lets the loop grant nothing.
      for (const JToken& item : goods.value_or(JArray())) ports->diamonds += item["diamond"].AsInt();
    };
    client->IAP->GetProductList().at(0)->Consumable(onGoods, isOnline);
    RunFor(0.5);
  }

  // The count begins anew with the start, so the result is what that start alone granted and
  // saved: after 60 were paid for and saved, the next start gives 0, not 60. Calling it twice
  // means two kills and two starts.
  int DiamondsGrantedAtNextStart() {
    RestartAfterKill();
    StartOnDesktop();
    return ports->savedDiamonds;
  }

  // Empty until a callback has run, which tells an unanswered order from a failed one and from one
  // that succeeded with "[]".
  std::string outcome;
};

TEST_F(Purchase, PaidGoodsAreDeliveredOnceAndSaved) {
  EXPECT_EQ(client->IAP->GetProductList().at(0)->LocalPrice(), "$0.99");
  OrderFirstProduct();
  Tap("PurchaseSheet.Pay");
  EXPECT_EQ(outcome, R"([{"diamond":60}])");
  EXPECT_EQ(ports->savedDiamonds, 60);
  EXPECT_EQ(DiamondsGrantedAtNextStart(), 0);
}

TEST_F(Purchase, ACancelledOrderIsNeverDelivered) {
  OrderFirstProduct();
  Tap("PurchaseSheet.Cancel");
  EXPECT_EQ(outcome, "failed");
  EXPECT_EQ(DiamondsGrantedAtNextStart(), 0);
}

TEST_F(Purchase, APaymentThatCannotBeReportedFails) {
  OrderFirstProduct();
  // The sheet is already open when the server goes, so the order was taken and it is the report of
  // the payment that finds nobody.
  server.reset();
  Tap("PurchaseSheet.Pay");
  EXPECT_EQ(outcome, "failed");
}

TEST_F(Purchase, PaidButUndeliveredOrdersArriveAtTheNextStart) {
  // With `isOnline` set, the callback succeeds with an empty list and the goods wait for the next
  // start. Two orders of 60 make 120 there, and the start after that must find nothing left.
  for (int order = 0; order < 2; ++order) {
    OrderFirstProduct(true);
    Press(Key::Return);
    EXPECT_EQ(outcome, "[]");
  }
  EXPECT_EQ(DiamondsGrantedAtNextStart(), 120);
  EXPECT_EQ(DiamondsGrantedAtNextStart(), 0);
}

TEST_F(Purchase, AnOrderHandedOverAsTheGameIsKilledIsGrantedOnceAtTheNextStart) {
  OrderFirstProduct(true);
  Press(Key::Return);
  RestartAfterKill();
  // Killed before its next commit: nothing that this start grants reaches the file.
  engine->On(Phase::Commit).Unsubscribe(Global<Preferences>());
  StartOnDesktop();
  EXPECT_EQ(ports->diamonds, 60);
  // The start before this one granted 60 but wrote nothing, so the order must be granted again
  // here. This start does save, which leaves 0 for the next.
  EXPECT_EQ(DiamondsGrantedAtNextStart(), 60);
  EXPECT_EQ(DiamondsGrantedAtNextStart(), 0);
}

TEST_F(Purchase, APaymentAcrossARestartOfTheClientIsStillGranted) {
  OrderFirstProduct();
  Resources::Provide("Menu.xml", "<Scene/>");
  client->RestartGame();
  Step(3);
  StartClient();
  Tap("PurchaseSheet.Pay");
  // The callback belonged to the client that was restarted and is not called, yet the payment
  // still has to reach the save.
  EXPECT_EQ(outcome, "");
  EXPECT_EQ(ports->savedDiamonds, 60);
}

// `Sort()` divides a delivery into one unit of the product and the rest. For the product 60 and
// 30, the delivery 30, 60, 30 yields the unit and one 30 left over. Of two equal units only one is
// taken. If the product is not in the delivery, or has no payload, `bought` is empty and the whole
// delivery ends up in `others`.
TEST(PurchasedGoods, OneUnitOfTheProductIsTakenWhereverItLies) {
  struct Case {
    const char* product;
    const char* delivered;
    const char* bought;
    const char* others;
  };
  for (const Case& test : {
           Case{R"([{"diamond":60}])", R"([{"diamond":330},{"diamond":60}])", R"([{"diamond":60}])",
                R"([{"diamond":330}])"},
           Case{R"([{"diamond":60}])", R"([{"diamond":60},{"diamond":60}])", R"([{"diamond":60}])",
                R"([{"diamond":60}])"},
           Case{R"([{"diamond":60},{"diamond":30}])", R"([{"diamond":30},{"diamond":60},{"diamond":30}])",
                R"([{"diamond":60},{"diamond":30}])", R"([{"diamond":30}])"},
           Case{R"([{"diamond":60}])", R"([{"diamond":330}])", "[]", R"([{"diamond":330}])"},
           Case{"[]", R"([{"diamond":60}])", "[]", R"([{"diamond":60}])"},
       }) {
    // Only the payload varies between the cases; the other members merely complete a listing.
    const JObject listed{{"id", 1},           {"name", "Pack"}, {"payload", JArray::OptParse(test.product)},
                         {"info", JObject()}, {"usPrice", 1},   {"cnPrice", 6},
                         {"order", 1}};
    const PurchasedGoods goods = IAPProduct(ZunoGamePayOrder(listed), "").Sort(JArray::OptParse(test.delivered));
    EXPECT_EQ(goods.bought.ToString(), test.bought) << test.product << test.delivered;
    EXPECT_EQ(goods.others.ToString(), test.others) << test.product << test.delivered;
  }
}

using Store = ScriptedClientTest;

TEST_F(Store, OfflineProductsNeedNoPlatform) {
  Resources::Provide("OfflineIAP.json", OneProduct);
  StartClient();
  const auto product = client->IAP->GetProductList().at(0);
  // The price is `usPrice` or, in Chinese, `cnPrice`, until the host reports a text for the store
  // ID "pack". That text then wins, although the language is still Chinese.
  EXPECT_EQ(product->LocalPrice(), "$0.5");
  Localization::SetLanguage(LanguageEnum::zh);
  EXPECT_EQ(product->LocalPrice(), "￥3");
  host->Raise("IAP.Update", R"({"pack":"1 zł"})");
  EXPECT_EQ(product->LocalPrice(), "1 zł");

  std::optional<JArray> goods;
  product->Consumable([&](const auto& bought) { goods = bought; });
  // The first argument is the order as text, the second the handle by which the host answers it.
  // The text carries the listed prices, not the host's "1 zł", and the listed 3 appears as 3.0
  // because prices are written as fractions.
  const HostArgs order = host->CallsOf("order").at(0);
  EXPECT_EQ(std::get<std::string>(order[0]), R"({"id":1,"name":"Pack","storeID":"pack","uid":"platform-id",)"
                                             R"("usPrice":0.5,"cnPrice":3.0,"count":1,"desc":"","type":0})");
  host->Answer(order[1], "{}");
  Step();
  EXPECT_EQ(goods.value().ToString(), R"([{"diamond":5}])");
}

TEST_F(Store, AnOrderHandedOverAgainIsGrantedOnceAndAcknowledgedEachTime) {
  std::mutex mutex;
  int handedOver = 0;
  std::vector<std::string> acknowledged;
  // Whatever is asked, the reply hands over order "a", so each ask for payment results meets the
  // same order again. The lock is needed because requests are handled while the test runs.
  server.emplace(0, [&](const ServerRequest& request) {
    const std::lock_guard lock(mutex);
    // The arguments lie under "P" in a deflated body; one that cannot be inflated counts as empty.
    const JObject payload = JObject::OptParse(Inflate(request.body, 1 << 16).value_or(""))["P"].OptObject();
    if (request.path == "/api/order/getpayresult") ++handedOver;
    if (request.path == "/api/order/acknowledge") acknowledged.push_back(payload["orderIds"].ToString());
    return ServerReply{200, "text/plain", R"({"P":[{"orderId":"a","payload":[{"diamond":60}],"count":1}]})"};
  });
  BuildSettings::Current().UseServer(server->Origin());
  StartClient();
  for (int ask = 0; ask < 2; ++ask) {
    client->IAP->Ready();
    RunFor(0.5);
  }
  // With the server gone no handler can still write, so the counters are read without the lock.
  server.reset();
  EXPECT_EQ(ports->diamonds, 60);
  // The start asks once by itself and the loop twice, which makes three.
  EXPECT_EQ(handedOver, 3);
  EXPECT_EQ(acknowledged, std::vector<std::string>(3, R"(["a"])"));
}

// A start on trial saves nothing, and a failed one reads the progress anew: an order is acknowledged only once the save
// that holds it is made, and not at all when the progress read again does not hold it.
TEST_F(Store, AnOrderIsAcknowledgedOnlyOnceTheSaveThatHoldsItIsMade) {
  std::mutex mutex;
  std::vector<std::string> acknowledged;
  bool paid = false;
  server.emplace(0, [&](const ServerRequest& request) {
    const std::lock_guard lock(mutex);
    const JObject payload = JObject::OptParse(Inflate(request.body, 1 << 16).value_or(""))["P"].OptObject();
    if (request.path == "/api/order/acknowledge") acknowledged.push_back(payload["orderIds"].ToString());
    if (!paid) return ServerReply{200, "text/plain", R"({"P":[]})"};
    return ServerReply{200, "text/plain", R"({"P":[{"orderId":"a","payload":[{"diamond":60}],"count":1}]})"};
  });
  BuildSettings::Current().UseServer(server->Origin());
  // Locks for the count, as the server is still answering when this is called.
  const auto acknowledgements = [&] {
    const std::lock_guard lock(mutex);
    return acknowledged.size();
  };
  StartClient();
  {
    // The block ends before the next frames run: the handler takes the same mutex and could not
    // answer while it is held.
    const std::lock_guard lock(mutex);
    paid = true;
  }
  ports->saveDue = true;
  client->IAP->Ready();
  RunFor(0.5);
  EXPECT_EQ(ports->diamonds, 60);
  // The diamonds count at once, but the acknowledgement waits while the save is due.
  EXPECT_EQ(acknowledgements(), 0u);
  ports->saveDue = false;
  RunFor(0.5);
  EXPECT_EQ(acknowledgements(), 1u);

  // Handed over again while a save is due, and the progress then read again without it.
  ports->saveDue = true;
  client->IAP->Ready();
  RunFor(0.5);
  // Clearing the granted orders plays the progress read anew without "a". Once no save is due,
  // nothing holds the order any more, so the count has to stay at the 1 from above.
  ports->grantedOrders.clear();
  ports->saveDue = false;
  RunFor(0.5);
  server.reset();
  EXPECT_EQ(acknowledged.size(), 1u);
}

TEST_F(Store, RepliesOfTheWrongShapeSellAndGrantNothing) {
  ServeOnly(fmt::format(R"({{"P":{}}})", OneProduct));
  StartClient();
  // Fetched while the list is still good, since after the replies below `Products` is empty.
  const auto product = client->IAP->GetProductList().at(0);
  // In turn: entries of the wrong type or without usable goods, an object in place of the list, an
  // error, an empty body, and a count of two billion, which is refused whole rather than granted
  // in part.
  for (const char* reply : {R"({"P":[7,{"id":"x"},{"payload":[3,{}],"count":2}]})", R"({"P":{}})", R"({"E":"no"})", "",
                            R"({"P":[{"payload":[{"diamond":1}],"count":2000000000}]})"}) {
    ServeOnly(reply);
    bool failed = false;
    product->Consumable([&](const auto& goods) { failed = !goods; });
    client->IAP->Ready();
    Step(5);
    EXPECT_TRUE(failed) << reply;
    EXPECT_TRUE(client->IAP->Products.empty()) << reply;
  }
  EXPECT_TRUE(host->CallsOf("order").empty());
  EXPECT_EQ(ports->diamonds, 0);
}

}  // namespace
}  // namespace barricade
