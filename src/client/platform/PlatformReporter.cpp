/*
 * Keeps the play session, queues its events and uploads them, taking settings from the replies.
 * `Resume` runs at `Init` and on each return to the foreground, and settles which session is
 * current. `OnUpdate` then drives three timers: for the session stamp, the uploads and the
 * heartbeat. A reply comes back through `OnUploadReply`, which settles the batch in `log_` and may
 * change the heartbeat interval and `Config`.
 */
#include "client/platform/PlatformReporter.h"

#include <algorithm>

#include "client/platform/PlatformFiles.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/text/Guid.h"

namespace barricade {
namespace {

int64_t Now() { return WallClock::UnixSeconds(); }

JObject ReadObject(std::string_view name) { return JObject::OptParse(PlatformFiles::Read(name)); }

// Adds this frame to the timer, and starts it again when it has reached the interval.
bool Due(float& timer, float interval) {
  // Setting it to 0 drops the excess, so a long frame triggers one run and no catching up.
  timer += Time::RealDelta();
  if (timer < interval) return false;
  timer = 0;
  return true;
}

bool OpensSession(const JToken& event) { return event.OptObject()["type"].GetString() == "open"; }

}  // namespace

PlatformReporter::PlatformReporter() : Config(ReadObject("config")) {
  const JObject param = ReadObject("param");
  hbInterval = param["hbInterval"].OptInt();
  isValid = param["isValid"].OptBool();
}

void PlatformReporter::Resume() {
  const JObject stored = ReadObject("session");
  sessionID = stored["se"].OptString();
  sessionStart = stored["start"].OptLong();
  const int64_t last = stored["last"].OptLong();
  // Nothing stored, a stamp before the start, or a clock now behind the stamp: these begin anew
  // without a close event.
  if (sessionID.empty() || last < sessionStart || Now() < last) {
    BeginSession();
  } else if (last < Now() - SESSION_INTERVAL) {
    // With a last stamp of 1000 the session goes on up to 1030; at 1031 it is closed, dated 1000.
    AddLog({{"type", "close"}, {"sid", sessionID}, {"time", last}});
    BeginSession();
  }
  ZunoGameCenter::OnConfigInited().Raise(Config);
}

void PlatformReporter::SetAccount(const std::string& uid, const std::string& name) {
  // `CurUid` is not stored, so a new run of the program logs a login again even for the same
  // account.
  if (uid == CurUid) return;
  CurUid = uid;
  AddLog({{"type", "login"}, {"time", Now()}, {"sid", sessionID}, {"uid", uid}, {"name", name}});
}

void PlatformReporter::SetValid() {
  // The flag is kept in the param file, so later runs do not log the event again.
  if (isValid) return;
  isValid = true;
  SaveParam();
  AddLog({{"type", "valid"}, {"time", Now()}, {"sid", sessionID}, {"uid", CurUid}});
}

void PlatformReporter::OnUpdate() {
  if (Due(checkSendLogTimer, 1)) CheckSendLogs();
  CheckHeartbeat();
  if (Due(setAliveTimer, StampInterval)) StampSession();
}

void PlatformReporter::OnAppPause(bool paused) {
  if (!paused) Resume();
}

void PlatformReporter::BeginSession() {
  sessionID = ReplaceAll(NewGuid(), "-", "");
  sessionStart = Now();
  StampSession();
  const JObject event{{"type", "open"}, {"sid", sessionID}, {"time", sessionStart}};
  if (!CurUid.empty()) event.Set("uid", CurUid);
  AddLog(event);
}

void PlatformReporter::StampSession() const {
  PlatformFiles::Write("session", JObject{{"se", sessionID}, {"start", sessionStart}, {"last", Now()}}.ToString());
}

void PlatformReporter::SaveParam() const {
  // The file is replaced as a whole, so both values are written whichever has changed.
  const JObject param{{"hbInterval", hbInterval}};
  if (isValid) param.Set("isValid", true);
  PlatformFiles::Write("param", param.ToString());
}

void PlatformReporter::CheckSendLogs() {
  // A clock that was set back must not hold the uploads up until it has caught up again.
  if (std::abs(Now() - lastSendLog) <= LOG_SEND_INTERVAL) return;
  // `lastSendLog` moves only when an upload has started; otherwise the next check, about a second
  // later, tries again.
  if (Device::Current().NetworkReachable() && SendLogs()) lastSendLog = Now();
}

void PlatformReporter::CheckHeartbeat() {
  // The timer restarts before the network check, so a beat that falls due offline is skipped, not
  // made up.
  if (hbInterval <= 0 || !Due(heartbeatTimer, static_cast<float>(hbInterval))) return;
  if (!Device::Current().NetworkReachable()) return;
  ZunoGameCenter::RequestAPI("Report.Alive", {{"sessionId", sessionID}}, nullptr);
}

bool PlatformReporter::SendLogs() {
  const std::optional<JArray> batch = log_.BeginUpload();
  if (!batch) return false;
  const JObject body{{"logs", *batch}, {"time", Now()}};
  // Events name their session by `sid`, so only a batch with an "open" event carries the identity.
  if (std::ranges::any_of(*batch, OpensSession) && !AddIdentity(body)) {
    // Without this the upload would stay in flight, and new events would pile up in the pending
    // list.
    log_.EndUpload(false);
    return false;
  }
  ZunoGameCenter::RequestAPI("Report.Upload", body, [self = Ref<PlatformReporter>(this)](const ApiReply& reply) {
    if (self) self->OnUploadReply(reply);
  });
  return true;
}

bool PlatformReporter::AddIdentity(const JObject& body) const {
  if (AppConfig->AppID().empty()) {
    Log::Error("[ZunoGameCenter] Report failed: AppID is null");
    return false;
  }
  // Adds to the caller's own `body`, which `SendLogs` then sends.
  body.Merge({{"appId", AppConfig->AppID()},
              {"pkgType", AppConfig->PkgType()},
              {"pkgVersion", AppConfig->PkgVersion()},
              {"udid", AppConfig->UDID()},
              {"info", AppConfig->DeviceInfo()}});
  return true;
}

void PlatformReporter::OnUploadReply(const ApiReply& reply) {
  if (reply.netErr) Log::Info("[ZunoGameCenter] Report failed: {}", *reply.netErr);
  if (reply.err) Log::Warning("[ZunoGameCenter] Report error: {}", *reply.err);
  // A batch that the platform refuses would be refused for ever, and hold up all later ones.
  log_.EndUpload(!reply.netErr);
  if (const std::optional<JObject> settings = reply.ret.GetObject()) TakeSettings(*settings);
}

void PlatformReporter::TakeSettings(const JObject& settings) {
  const int interval = settings["hbTime"].OptInt();
  // Stores the new value and compares the old one, so the file is written only on a change.
  if (std::exchange(hbInterval, interval) != interval) SaveParam();
  if (const std::optional<JObject> config = settings["config"].GetObject()) {
    Config = *config;
    PlatformFiles::Write("config", Config.ToString());
  }
  ZunoGameCenter::OnConfigInited().Raise(Config);
}

}  // namespace barricade
