#include "client/ads/TarloAds.h"

#include "client/ads/AdShowTime.h"
#include "client/host/BuildSettings.h"
#include "client/host/Client.h"
#include "client/native/NativeModule.h"
#include "core/http/HttpManager.h"

namespace barricade {
namespace {

constexpr int SuccessCode = 1;

// The reply's data, or else what went wrong.
std::variant<JToken, std::string> ReadReply(const std::string& text) {
  using Result = std::variant<JToken, std::string>;
  const std::optional<JObject> reply = JObject::OptParse(text, std::nullopt);
  if (!reply) return Result(std::string("返回值为空"));
  try {
    return (*reply)["code"].AsInt() == SuccessCode ? Result((*reply)["data"]) : Result((*reply)["msg"].AsString());
  } catch (const JsonException& error) {
    Log::Warning("The ad server's reply is malformed: {}", error.what());
    return Result(std::string(error.what()));
  }
}

}  // namespace

WebForm TarloAds::ViewerForm() {
  return {{"app_id", Client::Ins()->Config.TarloAppID}, {"udid", NativeModule::GetDeviceID()}};
}

void TarloAds::RequestAPI(const WebForm& form, const std::string& path, OnReply onDone) {
  const auto onResponse = [onDone](const std::string& error, const WebRequest& request) {
    if (!error.empty()) {
      Log::Warning("The ad server cannot be reached: {}", error);
      return onDone(false, {}, error);
    }
    const auto reply = ReadReply(request.Text());
    if (const auto* refusal = std::get_if<std::string>(&reply)) return onDone(false, {}, *refusal);
    onDone(true, std::get<JToken>(reply), {});
  };
  HttpManager::SimplePost(BuildSettings::Current().adUrl + path, form, onResponse);
}

bool TarloAds::IsShow() {
  const std::optional<JArray>& adHideTime = Client::Ins()->Config.AdHideTime;
  const std::optional<AdShowTime> window = adHideTime ? AdShowTime::Parse(*adHideTime) : std::nullopt;
  return !window || window->IsShow();
}

void TarloAds::GetAd(OnAd onDone) {
  const auto onReply = [self = Ref<TarloAds>(this), onDone](bool ok, const JToken& data, const std::string& error) {
    if (!self) return;
    const std::optional<std::string> failure = ok ? self->Hold(data) : error;
    if (onDone) onDone(!failure, failure ? nullptr : self->AdInfo, failure.value_or(""));
  };
  RequestAPI(ViewerForm(), "/api/Adv/get_adv", onReply);
}

std::optional<std::string> TarloAds::Hold(const JToken& data) {
  try {
    AdInfo = std::make_shared<TarloAdInfo>(data.AsObject());
    return std::nullopt;
  } catch (const JsonException& error) {
    Log::Warning("The ad is malformed: {}", error.what());
    return error.what();
  }
}

}  // namespace barricade
