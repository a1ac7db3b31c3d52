// What the game may ask of the machine it runs on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// One per engine. Without a window (the driver, tests) nothing here reaches outside the process.
class Device {
 public:
  static Device& Current();

  // Shows an http or https address in the system's browser. Anything else is refused with a warning.
  bool OpenUrl(std::string_view url);

  // The same on every run on this machine, and not traceable to the machine's own identifier: 32 hex digits.
  std::string UniqueIdentifier() const;

  // Whether any network interface is up. Loopback counts, since the local server is reached through it.
  bool NetworkReachable();

  // The system's language as a tag, from LANG: "en", "pt-BR", "zh-TW". "en" when none is set.
  std::string language = LanguageTag(SystemLocale());

  // Frames a second that the window does not exceed; 0 or less leaves the pace to the display.
  int targetFrameRate = 60;
  // Keeps the screen saver away.
  bool neverSleep = false;

  // Installed by the window. It gets only addresses that OpenUrl accepted.
  std::function<bool(const std::string& url)> browser;

  // "zh_TW.UTF-8" gives "zh-TW".
  static std::string LanguageTag(std::string_view locale);

 private:
  static constexpr double NetworkCheckInterval = 5;

  static std::string_view SystemLocale();

  double nextNetworkCheck_ = 0;
  bool reachable_ = false;
};

}  // namespace engine
