// The client of the account service: its four posts, its pages, the stored credentials and the last login.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/json/Json.h"

namespace barricade {

// Gets {"type", "appid", "openid", "token"}, or nothing after a failure, whose toast has been shown.
using LoginCallback = std::function<void(const std::optional<JObject>&)>;

class TLPassLogin {
 public:
  static constexpr const char* TLPASS_NAME = "tarlo";
  static constexpr const char* TLPASS_VERSION = "1000000";
  static constexpr const char* TLPASS_USERNAME = "TLPass_Username";
  static constexpr const char* TLPASS_PASSWORD = "TLPass_Password";
  static constexpr const char* TLPASS_USERAGREE = "TLPass_UserAgree";
  // Reserved: the preferences may hold it.
  static constexpr const char* TLPASS_APPID = "TLPass_AppID";
  static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

  static void SetAppID(const std::string& appID);

  // Answers at once, with nothing, unless a name and a password are stored.
  static void AutoLogin(LoginCallback cb);
  static void Login(const std::string& username, const std::string& password, LoginCallback cb);
  // These two show the wait tip, and leave it to `cb` to hide it.
  static void Register(const std::string& username, const std::string& password, LoginCallback cb);
  static void QuickLogin(LoginCallback cb);
  // The real-name step. Shows and hides the wait tip.
  static void BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb);

  // The addresses of the licence and of the password reset.
  static std::string UserAgreement();
  static std::string FindPassword();
  static void OpenUserCenter();
  // In the browser; on a TV as a QR code.
  static void OpenPage(const std::string& url);

  static std::string Username();
  static std::string Password();
  static bool UserAgree();
  static void SetUserAgree(bool agreed);

  // Of the last successful reply.
  static const std::string& OpenID();
  static const std::string& Token();
  static bool isBindCard();
};

}  // namespace barricade
