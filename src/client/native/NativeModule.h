// The bridge to the host application, which supplies ads, payments, notifications and what is known of the device.
#pragma once

#include <string>
#include <string_view>

#include "client/host/BaseModule.h"
#include "client/native/NativeDelegate.h"
#include "engine/host/HostRuntime.h"

namespace barricade {

// The host outlives a restart, so only what awaits an answer needs a module. A function that the host lacks throws.
class NativeModule : public BaseModule {
 public:
  explicit NativeModule(Client& client);

  // Continues when the host has answered "init".
  void Init(std::function<void()> cb) override;

  void RegisterEvent(const std::string& evt, Owner owner, HostCallback cb);
  void RemoveEvent(const std::string& evt, const Owner& owner);
  void OnEvent(const std::string& evt, const std::string& content);

  // Finds the host object on first use.
  static HostObject GetJavaIns();
  // The host's name for the method that serves a function.
  static std::string getFunc(std::string_view name);

  static void ReportEvent(const std::string& actionId, const HostMap& parameters);
  static void RequestTracking(const HostCallback& cb);
  static std::string GetChannelName();
  static std::string GetPkgType();
  // Stored on first use, so it stays the same whatever the host says later.
  static std::string GetDeviceID();
  static JObject GetDeviceInfo();
  // A TV shows the address as a QR code instead.
  void OpenNativeView(const std::string& url);

  void Login(const JObject& ext, HostCallback cb);
  static void Logout();
  static void OpenUserCenter();
  void ConnectSNS(const std::string& snsName, HostCallback cb);

  void Order(const JObject& info, HostCallback cb);
  void Restore(const JObject& info, HostCallback cb);
  void CheckSubscription(const JObject& info, HostCallback cb);
  static void UpdatePrice(const JObject& info);

  static void InitAds();
  static bool IsVideoAdsReady(const std::string& placement);
  void ShowVideoAds(const std::string& placement, HostCallback start, HostCallback finish);
  void ShowInterAds(const std::string& placement, HostCallback start, HostCallback finish);
  static void ShowBannerAds(const std::string& placement);
  static void HideBannerAds();
  static void ShowNativeAds(const std::string& placement, const std::string& info);
  static void HideNativeAds();
  static void ShowFloatAds(const std::string& placement, const std::string& info);
  static void HideFloatAds();
  static void ShowBoxAds(const std::string& placement, const std::string& info);
  static void HideBoxAds();

  static void InitLeaderboard();
  static void ShowLeaderboard(const std::string& id);
  static void ReportLeaderboard(const std::string& id, const std::string& score);

  static void LocalNotification(const std::string& title, const std::string& message, int64_t time, bool isRepeatDay);
  static void CleanNotification();

  static void Quit();
  static void Home();
  static void Review();
  static void MoreGame();
  static void Share(const std::string& text, const std::string& imagePath, const std::string& url);
  static void Vibrator(int duration, int amplitude);
  void CameraScan(HostCallback cb);

 private:
  int Wrap(HostCallback cb) { return nativeDelegate.WrapCallback(std::move(cb)); }

  NativeDelegate nativeDelegate;
};

}  // namespace barricade
