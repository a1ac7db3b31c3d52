// The host application on a desktop: placeholder ads, a sandbox store, and a log line for what has no counterpart here.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/json/Json.h"
#include "desktop/HostSheet.h"
#include "engine/host/HostRuntime.h"

namespace barricade {

// One sheet is open at a time; an ad or an order that arrives meanwhile fails at once.
class DesktopHost : public HostRuntime, public Tracked {
 public:
  // With focus navigation on, that presses the sheets' buttons, and the host leaves the Return key alone.
  explicit DesktopHost(bool focusNavigation = false);

  HostValue CallStatic(std::string_view className, std::string_view method, const HostArgs& args) override;
  HostValue Call(HostObject object, std::string_view method, const HostArgs& args) override;
  std::string PackageId() const override;
  std::string UniqueDeviceId() const override;

 private:
  // Answers one callback, through the proxy that handed its id out. Nothing stands for failure.
  using Reply = std::function<void(const std::optional<JObject>&)>;

  void AddDeviceFunctions();
  void AddAccountFunctions();
  void AddAdFunctions();
  void AddStoreFunctions();
  void AddLoggedFunctions();

  Reply ReplyTo(const HostValue& callback) const;
  void ConfirmByKey();
  void AskToQuit();
  void ShowAd(const std::string& sheet, const Reply& start, const Reply& finish);
  void SendPrices(const JObject& products) const;
  void Order(const JObject& order, const Reply& reply);

  JObject settings_;
  std::map<std::string_view, std::function<void(const HostArgs&)>> commands_;
  std::map<std::string_view, std::function<HostValue()>> queries_;
  std::shared_ptr<HostListener> listener_;
  Ref<HostSheet> sheet_;
};

}  // namespace barricade
