/*
 * Fronts the platform with static calls that share one `GameCenterState`. The first `Init` creates
 * the `PlatformReporter` on an object that is kept across scenes; later ones reuse it with a new
 * identity. Session, account and log calls pass to that reporter, while `RequestAPI` turns a call
 * into a compressed HTTP post and its answer into an `ApiReply`, also for the reporter's own
 * requests.
 */
#include "client/platform/ZunoGameCenter.h"

#include "client/host/BuildSettings.h"
#include "client/platform/LegacyPreferences.h"
#include "client/platform/PlatformReporter.h"
#include "core/http/HttpManager.h"
#include "engine/base/Strings.h"
#include "engine/text/Deflate.h"
#include "engine/text/Encoding.h"

namespace barricade {
namespace {

struct GameCenterState {
  Ref<PlatformReporter> reporter;
  // Kept apart from the reporter, so that listeners can subscribe before `Init`.
  Event<const JObject&> onConfigInited;
};

Ref<PlatformReporter>& Reporter() { return Global<GameCenterState>().reporter; }

const std::string& BaseUrl() { return BuildSettings::Current().platformUrl; }

ApiReply ReadReply(const std::string& error, const std::string& text) {
  if (!error.empty()) return {error, std::nullopt, {}};
  const std::optional<JObject> reply = JObject::OptParse(text, std::nullopt);
  if (!reply) return {std::nullopt, "Response format error!", {}};
  // `{"E": "busy"}` gives the error "busy", and `{"P": 5}` gives the result 5.
  if ((*reply)["E"].IsString()) return {std::nullopt, (*reply)["E"].AsString(), {}};
  return {std::nullopt, std::nullopt, (*reply)["P"]};
}

}  // namespace

void ZunoGameCenter::Init(std::shared_ptr<const ZunoGameConfig> config) {
  if (!Reporter()) {
    // Must come first: the reporter reads the migrated files in its constructor.
    MigrateLegacyPreferences();
    const Ref<SceneObject> object = SceneObject::Create("ZunoGameCenter");
    object->KeepAcrossScenes();
    Reporter() = object->Add<PlatformReporter>();
  }
  // Set before `Resume`, which raises `OnConfigInited` to listeners that may ask for `AppConfig`.
  Reporter()->AppConfig = std::move(config);
  Reporter()->Resume();
}

void ZunoGameCenter::SetAccount(const std::string& uid, const std::string& name) { Reporter()->SetAccount(uid, name); }

void ZunoGameCenter::SetValid() { Reporter()->SetValid(); }

void ZunoGameCenter::AddLog(const JObject& event) { Reporter()->AddLog(event); }

std::shared_ptr<const ZunoGameConfig> ZunoGameCenter::AppConfig() {
  return Reporter() ? Reporter()->AppConfig : nullptr;
}

std::string ZunoGameCenter::CurUid() { return Reporter() ? Reporter()->CurUid : std::string(); }

JObject ZunoGameCenter::Config() { return Reporter() ? Reporter()->Config : JObject(); }

Event<const JObject&>& ZunoGameCenter::OnConfigInited() { return Global<GameCenterState>().onConfigInited; }

void ZunoGameCenter::RequestAPI(const std::string& a, const JObject& p, std::function<void(const ApiReply&)> cb) {
  // "Order.GetList" becomes "/api/order/getlist".
  const std::string url = BaseUrl() + "/api/" + ReplaceAll(ToLower(a), ".", "/");
  const WebOptions options{.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}};
  const auto onResponse = [cb = std::move(cb)](const std::string& error, const WebRequest& request) {
    if (cb) Guarded([&] { cb(ReadReply(error, request.Text())); });
  };
  HttpManager::Enqueue(WebRequest::PostBytes(url, Deflate(JObject{{"P", p}}.ToString()), options), onResponse, nullptr,
                       HttpManager::DEFAUT_TIMEOUT);
}

void ZunoGameCenter::CheckFeedbackRedPoint(std::function<void(bool)> cb) {
  // Needs `Init`, which creates the reporter and gives it its `AppConfig`; unlike in `RequestAPI`,
  // `cb` must not be empty.
  const auto& app = Reporter()->AppConfig;
  RequestAPI("Feedback.RedPoint", {{"appId", app->AppID()}, {"udid", app->UDID()}, {"uid", CurUid()}},
             [cb = std::move(cb)](const ApiReply& reply) { cb(reply.ret.OptBool()); });
}

std::string ZunoGameCenter::FeedBackURL() {
  std::string url = BaseUrl() + "/feedback?";
  // Before `Init` the link carries only an empty `uid`.
  if (const auto app = AppConfig()) {
    // Encoded, so that a `&` or `=` in a value cannot split the query.
    url += fmt::format("appId={}&udid={}&", PercentEncode(app->AppID()), PercentEncode(app->UDID()));
  }
  return url + "uid=" + PercentEncode(CurUid());
}

std::string ZunoGameCenter::CheckUpdateURL() { return BaseUrl() + "/api/update/check"; }

}  // namespace barricade
