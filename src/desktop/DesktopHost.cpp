/*
 * Answers the calls that a game makes to its host by looking the method name up in two tables:
 * queries, which return a value, and commands, which return nothing and report through callbacks
 * or events. The constructor fills both tables. CallStatic covers the start, handing out class
 * names, function names and the one instance that Call accepts. The listener arrives with
 * setCallback, which must come before any command that sends an event. The open sheet is shared
 * state: ads, orders and the back key all look at it first, and it tests as empty once the sheet
 * has destroyed itself.
 */
#include "desktop/DesktopHost.h"

#include <sys/utsname.h>

#include "core/http/HttpManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Engine.h"
#include "engine/host/HostFunctions.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"

namespace barricade {
namespace {

constexpr std::string_view Package = "barricade.desktop";
constexpr std::string_view NativeClass = "barricade.desktop.Native";
constexpr std::string_view CallbackInterface = "barricade.desktop.Callback";
constexpr std::string_view Channel = "desktop";
// The one handle given out by "ins"; Call refuses any other.
constexpr HostObject Instance{1};

// Throws when the argument is missing or is not text, so a malformed call stops before the command
// does any work.
const std::string& TextAt(const HostArgs& args, size_t index) { return std::get<std::string>(args.at(index)); }

JObject JsonAt(const HostArgs& args, size_t index) { return JObject::OptParse(TextAt(args, index)); }

JObject Status(bool status) { return {{"Status", status}}; }

// Marked as not returning, so that CallStatic may end with it and Call may use the iterator after
// it without another check.
[[noreturn]] void ThrowUnknown(std::string_view method) {
  throw std::invalid_argument(fmt::format("The desktop host has no method {}", method));
}

std::string DeviceInfo() {
  utsname system{};
  uname(&system);
  return JObject{{"os", system.sysname},
                 {"machine", system.machine},
                 {"language", Device::Current().language},
                 {"screen", fmt::format("{}x{}", Screen::Width(), Screen::Height())}}
      .ToString();
}

// An order of the platform says where to report its payment. Any other is the store's affair alone.
void Pay(const JObject& order, const std::function<void(const std::optional<JObject>&)>& reply) {
  if (!order.Contains("orderId")) return reply(Status(true));
  // The callback holds its own copy of `reply`, because the answer may come after Pay has
  // returned. An empty error text means success; a failure is passed on as nothing, not as a false
  // status.
  HttpManager::SimplePost(order.Get("ext.payUrl").OptString(), {{"orderId", order["orderId"].OptString()}},
                          [reply](const std::string& error, const WebRequest&) {
                            if (!error.empty()) Log::Warning("[Host] The payment failed: {}", error);
                            reply(error.empty() ? std::optional(Status(true)) : std::nullopt);
                          });
}

}  // namespace

// The settings are read first, since init, the price list and the orders draw on them. No name is
// registered by two of the groups below, so their order is free; a repeated name would silently
// replace the earlier entry in its table.
DesktopHost::DesktopHost(bool focusNavigation)
    : settings_(JObject::Parse(Resources::Require<TextAsset>("DesktopHost")->text).value()) {
  AddDeviceFunctions();
  AddAccountFunctions();
  AddAdFunctions();
  AddStoreFunctions();
  AddLoggedFunctions();
  // With focus navigation also listening, one press of Return could act both on the focused button
  // and through Confirm.
  if (!focusNavigation) Engine::Current().On(Phase::Pointer).Subscribe(this, &DesktopHost::ConfirmByKey);
}

HostValue DesktopHost::CallStatic(std::string_view className, std::string_view method, const HostArgs& args) {
  const bool activity = className == PackageId().append(HostActivitySuffix);
  const bool native = className == NativeClass;
  if (activity && method == "loadAll") return {};
  // A query number other than the two known ones falls through to the throw at the end.
  if ((activity || native) && method == "getV") {
    const int query = std::get<int>(args.at(0));
    if (query == HostNativeClassQuery) return std::string(NativeClass);
    if (query == HostCallbackInterfaceQuery) return std::string(CallbackInterface);
  }
  if (native && method == "getFunc") return std::string(HostFunctionName(std::get<int>(args.at(0))));
  if (native && method == "ins") return Instance;
  ThrowUnknown(fmt::format("{}.{}", className, method));
}

HostValue DesktopHost::Call(HostObject object, std::string_view method, const HostArgs& args) {
  if (object.handle != Instance.handle) ThrowUnknown(method);
  // Queries are looked up first and ignore the arguments. A name present in both tables would
  // therefore never reach its command.
  if (const auto query = queries_.find(method); query != queries_.end()) return query->second();
  const auto command = commands_.find(method);
  if (command == commands_.end()) ThrowUnknown(method);
  command->second(args);
  return {};
}

std::string DesktopHost::PackageId() const { return std::string(Package); }

std::string DesktopHost::UniqueDeviceId() const { return Device::Current().UniqueIdentifier(); }

void DesktopHost::AddDeviceFunctions() {
  queries_["getChannelName"] = queries_["getPkgType"] = [] { return std::string(Channel); };
  queries_["getDeviceID"] = [this] { return UniqueDeviceId(); };
  queries_["getDeviceInfo"] = DeviceInfo;
  // A later call replaces the listener. Replies made before that keep the one they started with.
  commands_["setCallback"] = [this](const HostArgs& args) { listener_ = std::get<HostProxy>(args.at(0)).listener; };
  commands_["init"] = [this](const HostArgs& args) { ReplyTo(args.at(0))(JObject{{"Config", settings_["Config"]}}); };
  commands_["quit"] = [this](const HostArgs&) { AskToQuit(); };
  commands_["openWebView"] = [](const HostArgs& args) { Device::Current().OpenUrl(TextAt(args, 0)); };
  commands_["cameraScan"] = [this](const HostArgs& args) { ReplyTo(args.at(0))(Status(false)); };
}

// The desktop has no accounts of its own: whoever sits at it is a visitor.
void DesktopHost::AddAccountFunctions() {
  commands_["login"] = [this](const HostArgs& args) {
    ReplyTo(args.at(1))(JObject{{"type", Channel}, {"openid", UniqueDeviceId()}});
  };
  // An event carries no callback id and goes straight to the current listener, so setCallback must
  // have run before.
  commands_["logout"] = [this](const HostArgs&) { listener_->onEvent("User.Logout", "{}"); };
  commands_["connectSNS"] = [this](const HostArgs& args) { ReplyTo(args.at(1))(Status(false)); };
}

void DesktopHost::AddAdFunctions() {
  // The same test that ShowAd makes, so a game that asks first is not turned away for an open
  // sheet.
  queries_["isVideoAdsReady"] = [this] { return !sheet_; };
  commands_["showVideoAds"] = [this](const HostArgs& args) {
    // The second argument is the callback for the start and the third the one for the end. The
    // first is not read.
    ShowAd("Host/VideoSheet", ReplyTo(args.at(1)), ReplyTo(args.at(2)));
  };
  commands_["showInterAds"] = [this](const HostArgs& args) {
    ShowAd("Host/InterstitialSheet", ReplyTo(args.at(1)), ReplyTo(args.at(2)));
  };
}

// The sandbox store keeps no receipts, so there is nothing to restore and no subscription runs.
void DesktopHost::AddStoreFunctions() {
  commands_["updatePrice"] = [this](const HostArgs& args) { SendPrices(JsonAt(args, 0)); };
  commands_["order"] = [this](const HostArgs& args) { Order(JsonAt(args, 0), ReplyTo(args.at(1))); };
  // Nothing stands for failure and reaches the listener as an empty text.
  commands_["restore"] = [this](const HostArgs& args) { ReplyTo(args.at(1))(std::nullopt); };
  commands_["checkSubscription"] = [this](const HostArgs& args) {
    ReplyTo(args.at(1))(JObject{{"IsAvailable", false}});
  };
}

void DesktopHost::AddLoggedFunctions() {
  // These only write a log line. No callback id among their arguments is answered.
  for (const std::string_view name : {"reportEvent",
                                      "openUserCenter",
                                      "review",
                                      "moreGame",
                                      "initAds",
                                      "showBannerAds",
                                      "hideBannerAds",
                                      "showNativeAds",
                                      "hideNativeAds",
                                      "showFloatAds",
                                      "hideFloatAds",
                                      "showBoxAds",
                                      "hideBoxAds",
                                      "initLeaderboard",
                                      "showLeaderboard",
                                      "reportLeaderboard",
                                      "share",
                                      "vibrator",
                                      "localNotification",
                                      "cleanNotification",
                                      "home"}) {
    // The table's key and the captured name are both views. They stay valid because the names are
    // string literals; a name built at run time would have to be stored elsewhere.
    commands_[name] = [name](const HostArgs& args) {
      const auto* subject = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
      Log::Info("[Host] {} {}", name, subject ? *subject : "");
    };
  }
}

// The listener is captured now, not looked up when the answer comes, because the id means
// something only to the listener that gave it out. The shared pointer also keeps that listener
// alive until then. A negative id asks for no answer, so with -1 the reply does nothing.
DesktopHost::Reply DesktopHost::ReplyTo(const HostValue& callback) const {
  return [listener = listener_, id = std::get<int>(callback)](const std::optional<JObject>& answer) {
    if (listener && id >= 0) listener->onCallback(id, answer ? answer->ToString() : "");
  };
}

void DesktopHost::ConfirmByKey() {
  if (sheet_ && Input::KeyDown(Key::Return)) sheet_->Confirm();
}

// As on a phone, the back key goes first to whatever lies over the game.
void DesktopHost::AskToQuit() {
  // A second press while the quit sheet is open thus closes it and the game goes on.
  if (sheet_) return sheet_->Back();
  sheet_ = HostSheet::Open("Host/QuitSheet", [](bool quit) {
    if (quit) Engine::Current().RequestQuit();
  });
}

void DesktopHost::ShowAd(const std::string& sheet, const Reply& start, const Reply& finish) {
  // A refused ad reports only its end, with a false status; `start` is not called.
  if (sheet_) return finish(Status(false));
  sheet_ = HostSheet::Open(sheet, [finish](bool watched) { finish(Status(watched)); });
  // An empty object rather than nothing, since nothing would mean that the ad failed to start.
  start(JObject());
}

// Walks the configured prices and keeps those whose id is a key of `products`. With prices for A
// and B and a request for A and C, only A is sent; C is left out without an error.
void DesktopHost::SendPrices(const JObject& products) const {
  const JObject prices;
  for (const auto& [storeId, price] : settings_["StorePrices"].OptObject()) {
    if (products.Contains(storeId)) prices.Set(storeId, price);
  }
  listener_->onEvent("IAP.Update", prices.ToString());
}

void DesktopHost::Order(const JObject& order, const Reply& reply) {
  if (sheet_) return reply(std::nullopt);
  // A restart of the game takes the buyer away. The new client must then collect the goods by itself.
  const Reply tell = [self = Ref<DesktopHost>(this), buyer = listener_, reply](const std::optional<JObject>& receipt) {
    reply(receipt);
    // A listener other than `buyer` means that setCallback has run again since the order began, so
    // the reply above went to the old client. Only a successful order is announced. `self` is
    // tested because the payment may finish after the host is gone.
    if (receipt && self && self->listener_ != buyer) self->listener_->onEvent("IAP.Result", "{}");
  };
  // The sheet outlives this call, so it takes copies of the order and of `tell`. Refusing the
  // offer counts as a failed order and sends no payment.
  sheet_ =
      HostSheet::Open("Host/PurchaseSheet", [order, tell](bool pay) { pay ? Pay(order, tell) : tell(std::nullopt); });
  // The configured price wins. Without one, a `usPrice` of 4.99 is shown as "$4.99".
  const JToken storePrice = settings_["StorePrices"].OptObject()[order["storeID"].OptString()];
  sheet_.As<PurchaseSheet>()->SetOffer(order["name"].OptString(), order["desc"].OptString(),
                                       storePrice.OptString("$" + order["usPrice"].OptString()));
}

}  // namespace barricade
