// Requests, responses and pushes in both directions over one WebSocket, with heartbeats, time-outs and reconnection.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "client/rpc/RPCRouter.h"
#include "engine/net/WebSocket.h"

namespace barricade {

// All times are real seconds.
class WsClient : public Component {
 public:
  static constexpr const char* ERR_OFFLINE = "与服务器的连接已断开";
  static constexpr const char* ERR_TIMEOUT = "请求超时";
  static constexpr double PING_INTERVAL = 1;
  static constexpr double PING_TIMEOUT = 30;
  static constexpr double REQ_TIMEOUT = 30;
  // The pause before another attempt grows from the first to the second after so many failures in a row.
  static constexpr double RECON_INTERVAL = 1;
  static constexpr double RECON_INTERVAL2 = 30;
  static constexpr int RECON_TRY = 30;

  static void Describe(Type<WsClient>& type);
  static Ref<WsClient> Create();

  void Connect();
  // Requests in flight fail, and `OnClosed` is raised, in the next frame.
  void Close();
  bool IsConnected() const { return socket && socket->IsOpen(); }

  // These wait while a request is in flight. Offline, a request fails at once and a push is dropped.
  void Req(const std::string& action, std::optional<JObject> param, OnRPCResp cb);
  void Push(const std::string& action, std::optional<JObject> param) { Req(action, std::move(param), nullptr); }
  // These jump the queue.
  void ReqNow(const std::string& action, std::optional<JObject> param, OnRPCResp cb);
  void PushNow(const std::string& action, std::optional<JObject> param) { ReqNow(action, std::move(param), nullptr); }

  // Must start with "ws://".
  std::string URL;
  // Frames are enciphered when both are set.
  std::string EncryptKey;
  std::string EncryptIV;
  bool AutoReconnect = false;
  bool AutoPing = false;
  bool WriteLog = false;

  RPCRouter Router;
  Event<> OnConnected;
  Event<> OnClosed;
  Event<const std::string&> OnServerKill;
  // The last round trip, in milliseconds.
  int Ping = 0;

 private:
  void OnCreate() override { Object().KeepAcrossScenes(); }
  void OnUpdate() override;
  void OnDisable() override;

  WebSocket::Handlers SocketHandlers();
  void HandleOpen();
  void HandleClose();
  Routine ConnectAfter(double seconds);

  void CheckToSend();
  void Send(RPCReq req);
  void SendJson(const JObject& frame);
  void FailRequestsSentBy(double time, const char* error);
  void InvokeResp(const RPCResp& resp);

  void HandleMessage(const std::string& text);
  void Dispatch(const JObject& frame);
  void HandleRequest(RPCReq req, bool wantsResponse);
  void HandleResponse(const JObject& frame);
  void HandleKill(const std::string& reason);

  bool Enciphered() const { return !EncryptKey.empty() && !EncryptIV.empty(); }
  void Trace(std::string_view line) const;

  std::deque<RPCReq> reqQueue;
  std::map<int, RPCReq> sendingReq;
  std::unique_ptr<WebSocket> socket;
  int nowReqID = 0;
  int connTry = 0;
  double lastPing = 0;
  std::optional<double> lastRecv;

  // Kept after `Close` so that its last frames still go out. Only the socket of the present generation is heard.
  std::unique_ptr<WebSocket> closing_;
  int generation_ = 0;
  bool closeDue_ = false;
  RoutineHandle reconnect_;
};

}  // namespace barricade
