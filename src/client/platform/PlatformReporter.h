// The running side of ZunoGameCenter: stamps the session, uploads the event log and sends the heartbeat.
#pragma once

#include "client/platform/EventLog.h"
#include "client/platform/ZunoGameCenter.h"
#include "engine/scene/Component.h"

namespace barricade {

class PlatformReporter : public Component {
 public:
  // Seconds without a stamp after which a session counts as closed.
  static constexpr int SESSION_INTERVAL = 30;
  static constexpr int LOG_SEND_INTERVAL = 5;
  static constexpr float StampInterval = 5;

  PlatformReporter();

  // Goes on with the stored session or begins a new one, and announces the configuration.
  void Resume();
  void SetAccount(const std::string& uid, const std::string& name);
  void SetValid();
  void AddLog(const JObject& event) { log_.Add(event); }

  std::shared_ptr<const ZunoGameConfig> AppConfig;
  std::string CurUid;
  JObject Config;

 private:
  void OnUpdate() override;
  void OnAppPause(bool paused) override;

  void BeginSession();
  void StampSession() const;
  void SaveParam() const;
  void CheckSendLogs();
  void CheckHeartbeat();
  bool SendLogs();
  bool AddIdentity(const JObject& body) const;
  void OnUploadReply(const ApiReply& reply);
  void TakeSettings(const JObject& settings);

  EventLog log_;
  bool isValid = false;
  std::string sessionID;
  int64_t sessionStart = 0;
  int hbInterval = 0;

  // The two that start high are due in the first frame.
  float heartbeatTimer = 0;
  float checkSendLogTimer = 100;
  float setAliveTimer = 100;
  int64_t lastSendLog = 0;
};

}  // namespace barricade
