// The client of the game-service platform: play sessions, the event log, remote configuration and all calls to it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/json/Json.h"
#include "engine/base/Event.h"

namespace barricade {

// Who the game is, to the platform.
class ZunoGameConfig {
 public:
  virtual ~ZunoGameConfig() = default;

  virtual std::string AppID() const = 0;
  virtual std::string UDID() const = 0;
  virtual std::string PkgType() const = 0;
  virtual std::string PkgVersion() const = 0;
  virtual JObject DeviceInfo() const = 0;
};

// One outcome: a transport error, the platform's error, or else the result. After an error `ret` is a none-token.
struct ApiReply {
  std::optional<std::string> netErr;
  std::optional<std::string> err;
  JToken ret;
};

// Its state outlives a restart of the client.
class ZunoGameCenter {
 public:
  // Starts or resumes the session, and raises `OnConfigInited` with the stored configuration.
  static void Init(std::shared_ptr<const ZunoGameConfig> config);

  // These three need `Init`.
  static void SetAccount(const std::string& uid, const std::string& name);
  static void SetValid();
  static void AddLog(const JObject& event);

  // Null before `Init`.
  static std::shared_ptr<const ZunoGameConfig> AppConfig();
  static std::string CurUid();
  static JObject Config();
  static Event<const JObject&>& OnConfigInited();

  // Sends the call `a`, such as "Order.GetList", and answers once in a later frame. `cb` may be empty.
  static void RequestAPI(const std::string& a, const JObject& p, std::function<void(const ApiReply&)> cb);
  // Whether the feedback page holds an unread answer for the current account.
  static void CheckFeedbackRedPoint(std::function<void(bool)> cb);
  static std::string FeedBackURL();
  static std::string CheckUpdateURL();
};

}  // namespace barricade
