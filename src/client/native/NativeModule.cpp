/*
 * Reaches the host through a chain of lookups: the activity class gives the name of the native
 * class, and that class gives an instance and the method name for each function, which is then
 * called on the instance. Answers travel the other way, from AndroidDelegate to the module's
 * NativeDelegate, which finds the callback by the number that Wrap handed out. The class name, the
 * instance and the device id are shared by all callers through the global Bridge. Init must come
 * before any call that expects an answer, since it installs the listener.
 */
#include "client/native/NativeModule.h"

#include "client/account/LoginModule.h"
#include "client/account/QRCodeDialog.h"
#include "client/host/Client.h"
#include "client/host/Defines.h"
#include "core/security/PlayerPrefsAES.h"
#include "engine/base/Strings.h"
#include "engine/host/HostFunctions.h"

namespace barricade {
namespace {

constexpr std::string_view NullDeviceId = "00000000-0000-0000-0000-000000000000";

// Each field is filled when first needed, and being empty means that it has still to be asked for.
struct Bridge {
  std::optional<HostObject> ins;
  std::string nativeClass;
  std::string _deviceID;
};

// The host may hold this listener for longer than the module lives, so it keeps only a Ref, and
// what arrives after the delegate has gone is ignored.
class AndroidDelegate : public HostListener {
 public:
  explicit AndroidDelegate(NativeDelegate& target) : target_(target) {}

  void onCallback(int id, const std::string& content) override {
    if (target_) target_->OnCallback(id, content);
  }
  void onEvent(const std::string& evt, const std::string& content) override {
    if (target_) target_->OnEvent(evt, content);
  }

 private:
  Ref<NativeDelegate> target_;
};

// A value that is not text becomes an empty string, which callers take as "no answer": getFunc
// throws on it, and AskDeviceId falls back.
std::string TextOf(const HostValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

const std::string& NativeClass() {
  std::string& nativeClass = Global<Bridge>().nativeClass;
  if (nativeClass.empty()) {
    HostRuntime& host = HostRuntime::Current();
    const std::string activity = host.PackageId().append(HostActivitySuffix);
    // Must come before the query below. If that yields no text, the name stays empty and the next
    // call goes through both steps again.
    host.CallStatic(activity, "loadAll", {});
    nativeClass = TextOf(host.CallStatic(activity, "getV", {HostNativeClassQuery}));
  }
  return nativeClass;
}

HostValue CallNativeClass(std::string_view method, const HostArgs& args) {
  return HostRuntime::Current().CallStatic(NativeClass(), method, args);
}

// The method name is not kept, so each call asks the host twice: once for the name and once for
// the function itself.
HostValue Call(std::string_view name, const HostArgs& args = {}) {
  const HostObject ins = NativeModule::GetJavaIns();
  return HostRuntime::Current().Call(ins, NativeModule::getFunc(name), args);
}

std::string AskDeviceId() {
  // Spaces go before the test, so an id made up only of spaces counts as empty and the runtime's
  // own id is used.
  const std::string id = ReplaceAll(TextOf(Call("getDeviceID")), " ", "");
  return id.empty() || id == NullDeviceId ? HostRuntime::Current().UniqueDeviceId() : id;
}

}  // namespace

// The client is the runner on which answers are delivered in the next frame.
NativeModule::NativeModule(Client& client) : BaseModule(client), nativeDelegate(client) {}

void NativeModule::Init(std::function<void()> cb) {
  // Subscribed before the host is told to start, so that an update sent during "init" finds its
  // listener.
  RegisterEvent(Defines::ConfigUpdateEvent, this,
                [this](const auto& config) { client_.Config.UpdateThirdConfig(config); });
  const std::string interfaceName = TextOf(CallNativeClass("getV", {HostCallbackInterfaceQuery}));
  // The host names the interface that the proxy has to implement. Without this step the answer to
  // "init" would have no way back, and `cb` would never run.
  Call("setCallback", {HostProxy{interfaceName, std::make_shared<AndroidDelegate>(nativeDelegate)}});
  const auto onAnswer = [this, cb = std::move(cb)](const std::optional<JObject>& answer) {
    // An answer that is not a JSON object is read as an empty one.
    const JObject ret = answer.value_or(JObject());
    client_.Config.UpdateNativeConfig(ret["Config"].OptObject());
    client_.Login->LoginData = ret["LoginData"].GetObject();
    cb();
  };
  Call("init", {Wrap(onAnswer)});
}

void NativeModule::RegisterEvent(const std::string& evt, Owner owner, HostCallback cb) {
  nativeDelegate.RegisterEvent(evt, std::move(owner), std::move(cb));
}

void NativeModule::RemoveEvent(const std::string& evt, const Owner& owner) { nativeDelegate.RemoveEvent(evt, owner); }

// Raises an event from this side by the same path as one from the host, so listeners run before it
// returns.
void NativeModule::OnEvent(const std::string& evt, const std::string& content) { nativeDelegate.OnEvent(evt, content); }

HostObject NativeModule::GetJavaIns() {
  std::optional<HostObject>& ins = Global<Bridge>().ins;
  // Goes by the static route, because Call itself needs the instance. If the host returns anything
  // but an object, std::get throws and `ins` stays empty, so the next call tries again.
  if (!ins) ins = std::get<HostObject>(CallNativeClass(getFunc("ins"), {}));
  return *ins;
}

// Fails in two ways: the name has no id in the table on this side, or the host has no method for
// that id.
std::string NativeModule::getFunc(std::string_view name) {
  const std::optional<int> id = HostFunctionId(name);
  if (!id) throw std::runtime_error(fmt::format("NativeFunc {} not found in dict", name));
  std::string method = TextOf(CallNativeClass("getFunc", {*id}));
  if (method.empty()) throw std::runtime_error(fmt::format("NativeFunc {} not found", name));
  return method;
}

void NativeModule::ReportEvent(const std::string& actionId, const HostMap& parameters) {
  Call("reportEvent", {actionId, parameters});
}

// Does not ask the host. The callback runs before this returns, unlike those that go through Wrap.
void NativeModule::RequestTracking(const HostCallback& cb) {
  if (cb) cb(JObject{{"Status", true}});
}

std::string NativeModule::GetChannelName() { return TextOf(Call("getChannelName")); }

std::string NativeModule::GetPkgType() { return TextOf(Call("getPkgType")); }

std::string NativeModule::GetDeviceID() {
  std::string& id = Global<Bridge>()._deviceID;
  // Looks in memory, then in the saved settings, and last asks the host. On a first run the id is
  // asked for and saved; a later run reads it back and does not ask again.
  if (id.empty()) id = PlayerPrefsAES::GetString(Defines::SettingUDID);
  if (id.empty()) {
    id = AskDeviceId();
    PlayerPrefsAES::SetString(Defines::SettingUDID, id);
  }
  return id;
}

JObject NativeModule::GetDeviceInfo() { return JObject::OptParse(TextOf(Call("getDeviceInfo"))); }

void NativeModule::OpenNativeView(const std::string& url) {
  if (client_.Config.TVMode) return QRCodeDialog::Show(url);
  Call("openWebView", {url});
}

// Objects cross to the host as JSON text and callbacks as their numbers. An empty callback crosses
// as NoCallback.
void NativeModule::Login(const JObject& ext, HostCallback cb) { Call("login", {ext.ToString(), Wrap(std::move(cb))}); }

void NativeModule::Logout() { Call("logout"); }

void NativeModule::OpenUserCenter() { Call("openUserCenter"); }

void NativeModule::ConnectSNS(const std::string& snsName, HostCallback cb) {
  Call("connectSNS", {snsName, Wrap(std::move(cb))});
}

void NativeModule::Order(const JObject& info, HostCallback cb) {
  Call("order", {info.ToString(), Wrap(std::move(cb))});
}

void NativeModule::Restore(const JObject& info, HostCallback cb) {
  Call("restore", {info.ToString(), Wrap(std::move(cb))});
}

void NativeModule::CheckSubscription(const JObject& info, HostCallback cb) {
  Call("checkSubscription", {info.ToString(), Wrap(std::move(cb))});
}

void NativeModule::UpdatePrice(const JObject& info) { Call("updatePrice", {info.ToString()}); }

void NativeModule::InitAds() { Call("initAds"); }

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
  // Unlike TextOf, this throws when the host answers with another type.
  return std::get<bool>(Call("isVideoAdsReady", {placement}));
}

void NativeModule::ShowVideoAds(const std::string& placement, HostCallback start, HostCallback finish) {
  // An id serves for one answer only, so each callback needs its own. If the last id was 4,
  // `start` gets 5 and `finish` 6; with an empty `start`, `finish` gets 5.
  Call("showVideoAds", {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}

void NativeModule::ShowInterAds(const std::string& placement, HostCallback start, HostCallback finish) {
  Call("showInterAds", {placement, Wrap(std::move(start)), Wrap(std::move(finish))});
}

void NativeModule::ShowBannerAds(const std::string& placement) { Call("showBannerAds", {placement}); }

void NativeModule::HideBannerAds() { Call("hideBannerAds"); }

void NativeModule::ShowNativeAds(const std::string& placement, const std::string& info) {
  Call("showNativeAds", {placement, info});
}

void NativeModule::HideNativeAds() { Call("hideNativeAds"); }

void NativeModule::ShowFloatAds(const std::string& placement, const std::string& info) {
  Call("showFloatAds", {placement, info});
}

void NativeModule::HideFloatAds() { Call("hideFloatAds"); }

void NativeModule::ShowBoxAds(const std::string& placement, const std::string& info) {
  Call("showBoxAds", {placement, info});
}

void NativeModule::HideBoxAds() { Call("hideBoxAds"); }

void NativeModule::InitLeaderboard() { Call("initLeaderboard"); }

void NativeModule::ShowLeaderboard(const std::string& id) { Call("showLeaderboard", {id}); }

void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
  Call("reportLeaderboard", {id, score});
}

// NotificationModule passes `time` as milliseconds since the epoch, not as a delay.
void NativeModule::LocalNotification(const std::string& title, const std::string& message, int64_t time,
                                     bool isRepeatDay) {
  Call("localNotification", {title, message, time, isRepeatDay});
}

void NativeModule::CleanNotification() { Call("cleanNotification"); }

// Needs no module, so NativeBackPress can call it directly.
void NativeModule::Quit() { Call("quit"); }

void NativeModule::Home() { Call("home"); }

void NativeModule::Review() { Call("review"); }

void NativeModule::MoreGame() { Call("moreGame"); }

void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
  Call("share", {text, imagePath, url});
}

void NativeModule::Vibrator(int duration, int amplitude) { Call("vibrator", {duration, amplitude}); }

void NativeModule::CameraScan(HostCallback cb) { Call("cameraScan", {Wrap(std::move(cb))}); }

}  // namespace barricade
