/*
 * Answers the game's host calls from a script, or with fixed replies where the script has no
 * entry. The listener received through "setCallback" is the way back into the game, so that call
 * has to come before any Answer or Raise.
 */
#include "support/ScriptedHost.h"

#include "engine/host/HostFunctions.h"

namespace engine {

std::shared_ptr<ScriptedHost> ScriptedHost::Install() {
  auto host = std::make_shared<ScriptedHost>();
  HostRuntime::Install(host);
  return host;
}

HostValue ScriptedHost::CallStatic(std::string_view, std::string_view method, const HostArgs& args) {
  // Static calls consult the same script, but they are not recorded in calls.
  if (const auto scripted = script.find(method); scripted != script.end()) return scripted->second(args);
  if (method == "getV") return std::string("test.scripted.Native");
  if (method == "getFunc") return std::string(HostFunctionName(std::get<int>(args.at(0))));
  return method == "ins" ? HostValue(HostObject{1}) : HostValue();
}

HostValue ScriptedHost::Call(HostObject, std::string_view method, const HostArgs& args) {
  // Recorded before the script is consulted, so scripted functions are listed too.
  calls.push_back({std::string(method), args});
  if (const auto scripted = script.find(method); scripted != script.end()) return scripted->second(args);
  if (method == "isVideoAdsReady") return videoReady;
  if (method == "setCallback") listener_ = std::get<HostProxy>(args.at(0)).listener;
  // The config is pasted in as it stands, so it must be valid JSON: "{}" gives {"Config":{}}.
  if (method == "init") Answer(args.at(0), R"({"Config":)" + config + "}");
  if (method == "showVideoAds" || method == "showInterAds") {
    // Both callbacks run before the call returns, the second one telling whether the ad was
    // watched.
    Answer(args.at(1), "{}");
    Answer(args.at(2), videoWatched ? R"({"Status":true})" : R"({"Status":false})");
  }
  return {};
}

void ScriptedHost::Answer(const HostValue& callback, const std::string& json) const {
  listener_->onCallback(std::get<int>(callback), json);
}

void ScriptedHost::Raise(const std::string& event, const std::string& json) const { listener_->onEvent(event, json); }

std::vector<HostArgs> ScriptedHost::CallsOf(std::string_view function) const {
  std::vector<HostArgs> found;
  for (const Request& call : calls) {
    if (call.function == function) found.push_back(call.args);
  }
  return found;
}

}  // namespace engine
