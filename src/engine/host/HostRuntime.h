// The one way to the application that embeds the game: methods called by class and name, with typed arguments.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// What the host calls back, always on the main thread. The contents are JSON texts.
class HostListener {
 public:
  virtual ~HostListener() = default;

  virtual void onCallback(int id, const std::string& content) = 0;
  virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

// A listener that poses as one of the host's own interfaces.
struct HostProxy {
  std::string interfaceName;
  std::shared_ptr<HostListener> listener;
};

// An object that lives on the host's side; only the host knows what the number means.
struct HostObject {
  int handle = 0;
};

using HostMap = std::vector<std::pair<std::string, std::variant<std::string, double>>>;
using HostValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, HostMap, HostObject, HostProxy>;
using HostArgs = std::vector<HostValue>;

// A call throws when the host has no such class or method, or when the arguments do not fit it.
class HostRuntime {
 public:
  virtual ~HostRuntime() = default;

  // The host of the running engine. `Current` throws when none is installed.
  static void Install(std::shared_ptr<HostRuntime> host);
  static HostRuntime& Current();

  virtual HostValue CallStatic(std::string_view className, std::string_view method, const HostArgs& args) = 0;
  virtual HostValue Call(HostObject object, std::string_view method, const HostArgs& args) = 0;

  virtual std::string PackageId() const = 0;
  // The platform's own id for this device, for when the host application offers none.
  virtual std::string UniqueDeviceId() const = 0;
};

}  // namespace engine
