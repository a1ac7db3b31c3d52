/*
 * Starts the game-service client under the game's identity and hands analytics events to the host.
 * `Init` wraps the version code in a `GameIdentity`, starts `ZunoGameCenter` with it and reports
 * the device as the first account. `Event` goes to the host through `NativeModule`, while accounts
 * and validity go to `ZunoGameCenter`.
 */
#include "client/platform/AnalytcsModule.h"

#include "client/host/Client.h"
#include "client/host/Defines.h"
#include "client/native/NativeModule.h"
#include "client/platform/ZunoGameCenter.h"
#include "core/update/UpdateManager.h"

namespace barricade {
namespace {

// Holds on to no client, because the game-service client also works in the frames between two of them.
class GameIdentity : public ZunoGameConfig {
 public:
  explicit GameIdentity(int versionCode) : versionCode_(versionCode) {}

  std::string AppID() const override { return Defines::ZUNO_GAME_CENTER_APPID(); }
  std::string UDID() const override { return NativeModule::GetDeviceID(); }
  std::string PkgType() const override { return NativeModule::GetPkgType(); }
  JObject DeviceInfo() const override { return NativeModule::GetDeviceInfo(); }
  std::string PkgVersion() const override {
    // Version code 12 with patch 3 gives "12.3"; the patch number is read anew at each call.
    return fmt::format("{}.{}", versionCode_, UpdateManager::Ins()->PatchVersionCode());
  }

 private:
  int versionCode_;
};

}  // namespace

void AnalytcsModule::Init(std::function<void()> cb) {
  NativeModule::RequestTracking(nullptr);
  ZunoGameCenter::Init(std::make_shared<GameIdentity>(client_.Config.VersionCode));
  // Must follow `ZunoGameCenter::Init`, which creates the reporter that takes the account.
  SetAccount(NativeModule::GetDeviceID(), "none");
  cb();
}

void AnalytcsModule::Event(const std::string& id, std::string_view /*label*/, std::span<const StatParam> param) {
  HostMap map;
  for (const auto& [key, value] : param) map.emplace_back(key, value);
  NativeModule::ReportEvent(id, map);
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
  ZunoGameCenter::SetAccount(id, name);
}

void AnalytcsModule::SetValid() { ZunoGameCenter::SetValid(); }

}  // namespace barricade
