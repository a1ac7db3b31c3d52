/*
 * Runs a request queue over one WebSocket. Req queues, and CheckToSend lets the next entry out
 * only while no request awaits its answer; ReqNow goes straight to Send. An answer, a time-out and
 * a lost connection all end in InvokeResp, which forgets the request, calls back and moves the
 * queue on. Incoming text passes through HandleMessage and Dispatch to the router, a pending
 * request or the heartbeat. However a connection ends, HandleClose fails what is in flight and may
 * plan another attempt.
 */
#include "client/rpc/WsClient.h"

#include "core/security/AESUtil.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

// Wraps round, which the difference of two readings survives.
uint32_t Milliseconds() { return static_cast<uint32_t>(static_cast<int64_t>(Time::RealNow() * 1000)); }

std::string Summary(std::string_view direction, const RPCReq& req) {
  return fmt::format("[WS] {} {} P:{}", direction, req.Action, req.Param ? req.Param->ToString() : "");
}

std::string Summary(std::string_view direction, const RPCResp& resp) {
  return fmt::format("{} -> E:{} R:{}", Summary(direction, resp.Req), resp.Error.value_or(""),
                     resp.Ret.IsValid() ? resp.Ret.ToString() : "");
}

// Stops an exception from a callback or handler here, so that the steps after the call, such as
// moving the queue on, still run.
void CallLoggingFailure(std::string_view failure, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", failure, error.what());
  }
}

}  // namespace

REGISTER_COMPONENT(WsClient);

void WsClient::Describe(Type<WsClient>& type) {
  type.Field("URL", &WsClient::URL)
      .Field("EncryptKey", &WsClient::EncryptKey)
      .Field("EncryptIV", &WsClient::EncryptIV)
      .Field("AutoReconnect", &WsClient::AutoReconnect)
      .Field("AutoPing", &WsClient::AutoPing)
      .Field("WriteLog", &WsClient::WriteLog);
}

Ref<WsClient> WsClient::Create() { return SceneObject::Create("WsClient")->Add<WsClient>(); }

void WsClient::Connect() {
  if (socket) return;
  reconnect_.Stop();
  if (!ToLower(URL).starts_with("ws://") || !WebSocket::IsValidAddress(URL)) {
    Log::Error("[WS] URL错误:{}", URL);
    // Disabling also keeps HandleClose from planning another attempt at the same bad address.
    return SetEnabled(false);
  }
  ++connTry;
  SetEnabled(true);
  socket = std::make_unique<WebSocket>(URL, SocketHandlers());
}

void WsClient::Close() {
  if (!socket) return;
  // Raised before the socket closes, so that its own closed event is ignored and cannot wind the
  // connection up a second time.
  ++generation_;
  socket->Close();
  closing_ = std::move(socket);
  closeDue_ = true;
  // Not from the update, which a disabled component no longer gets.
  Invoke([this] { HandleClose(); }, 0);
}

void WsClient::Req(const std::string& action, std::optional<JObject> param, OnRPCResp cb) {
  reqQueue.push_back({++nowReqID, action, std::move(param), std::move(cb)});
  CheckToSend();
}

void WsClient::ReqNow(const std::string& action, std::optional<JObject> param, OnRPCResp cb) {
  Send({++nowReqID, action, std::move(param), std::move(cb)});
}

void WsClient::OnUpdate() {
  HandleClose();
  if (!IsConnected()) return;
  const double now = Time::RealNow();
  // Any message counts as a sign of life, not just a Pong. Until the first one arrives `lastRecv`
  // is empty and this check rests.
  if (lastRecv && now - *lastRecv >= PING_TIMEOUT) {
    Log::Error("[WS] 心跳超时，连接断开");
    return Close();
  }
  if (AutoPing && now - lastPing >= PING_INTERVAL) {
    lastPing = now;
    SendJson({{"T", "Ping"}, {"P", static_cast<int>(Milliseconds())}});
  }
  // A request sent at second 100 fails in the first frame at or after second 130.
  FailRequestsSentBy(now - REQ_TIMEOUT, ERR_TIMEOUT);
}

void WsClient::OnDisable() {
  reconnect_.Stop();
  connTry = 0;
  Close();
}

WebSocket::Handlers WsClient::SocketHandlers() {
  // Handlers remember the generation their socket was made in. Once Close raises it from 4 to 5,
  // events of a socket made under 4 are dropped.
  const auto heard = [this, generation = generation_] { return IsAlive() && generation == generation_; };
  return {.opened =
              [this, heard] {
                if (heard()) HandleOpen();
              },
          .message =
              [this, heard](const std::string& text) {
                if (heard()) HandleMessage(text);
              },
          .closed =
              [this, heard](const std::string&) {
                if (!heard()) return;
                // Moved rather than destroyed, as this socket is the one calling. HandleClose also
                // plans a new attempt only when `socket` is empty.
                closing_ = std::move(socket);
                closeDue_ = true;
                HandleClose();
              }};
}

void WsClient::HandleOpen() {
  // Goes first, so that listeners hear `OnClosed` for the old connection before `OnConnected` for
  // the new one.
  HandleClose();
  Trace("[WS] 已连接到服务器");
  connTry = 0;
  OnConnected.Raise();
}

// Winds up the last connection if that is still due. A new one may already be on its way.
void WsClient::HandleClose() {
  // Several paths lead here for one closing; the first does the work and the rest return.
  if (!std::exchange(closeDue_, false)) return;
  Trace(lastRecv ? "[WS] 连接已断开" : "[WS] 连接失败");
  lastPing = 0;
  lastRecv.reset();
  FailRequestsSentBy(Time::RealNow(), ERR_OFFLINE);
  OnClosed.Raise();
  // Tested after the event, since a listener may have disabled the client or connected again.
  if (!IsActiveAndEnabled() || !AutoReconnect || socket) return;
  // `connTry` counts attempts since the last success: failures 1 to 29 wait 1 second, and from the
  // 30th on the wait is 30.
  reconnect_ = StartRoutine(ConnectAfter(connTry < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2));
}

Routine WsClient::ConnectAfter(double seconds) {
  co_await RealSeconds(seconds);
  Connect();
}

void WsClient::CheckToSend() {
  // Pushes never enter `sendingReq`, so the loop runs on past them. Of push, request, push, the
  // first two go out and the last waits for the answer.
  while (sendingReq.empty() && !reqQueue.empty()) {
    RPCReq req = std::move(reqQueue.front());
    reqQueue.pop_front();
    Send(std::move(req));
  }
}

void WsClient::Send(RPCReq req) {
  req.StartTime = Time::RealNow();
  if (req.NeedResp()) sendingReq[req.ID] = req;
  if (!IsConnected()) {
    // A request gets its error at once, while a push ends quietly in InvokeResp. Connecting
    // afterwards serves later sends; this one is not repeated.
    InvokeResp(RPCResp::NetError(req, ERR_OFFLINE));
    return Connect();
  }
  if (!req.NeedResp()) Trace(Summary(">>", req));
  SendJson(req.ToJson());
}

void WsClient::SendJson(const JObject& frame) {
  if (!IsConnected()) return;
  const std::string text = frame.ToString();
  socket->Send(Enciphered() ? AESUtil::Encrypt(text, EncryptKey, EncryptIV) : text);
}

void WsClient::FailRequestsSentBy(double time, const char* error) {
  // Walks a copy, because callbacks can add and remove requests. The `contains` test skips those
  // that ended in the meantime.
  for (const auto& [id, req] : std::map(sendingReq)) {
    if (req.StartTime <= time && sendingReq.contains(id)) InvokeResp(RPCResp::NetError(req, error));
  }
}

void WsClient::InvokeResp(const RPCResp& resp) {
  // Erased before the callback, so that a request made inside it is not held back by this one. The
  // response has its own copy of the request.
  sendingReq.erase(resp.Req.ID);
  if (!resp.Req.NeedResp()) return;
  if (WriteLog) Log::Write(resp.Success() ? Log::Level::Info : Log::Level::Error, Summary(">>", resp));
  CallLoggingFailure("RPC回调发生异常", [&] { resp.Req.OnResp(resp); });
  CheckToSend();
}

void WsClient::HandleMessage(const std::string& text) {
  lastRecv = Time::RealNow();
  try {
    const std::string plain = Enciphered() ? AESUtil::Decrypt(text, EncryptKey, EncryptIV) : text;
    // Text that is no JSON object becomes an empty one, whose missing type throws and is logged
    // below.
    Dispatch(JObject::Parse(plain).value_or(JObject()));
  } catch (const std::exception& error) {
    Log::Error("[WS] 收到数据格式异常：{}: {}", text, error.what());
  }
}

void WsClient::Dispatch(const JObject& frame) {
  const std::string type = frame["T"].AsString();
  if (type == "Ping") SendJson({{"T", "Pong"}, {"P", frame["P"].AsInt()}});
  // Unsigned subtraction bridges the wrap: sent at 4294967290 and back at 4 gives 10 ms.
  if (type == "Pong") Ping = static_cast<int>(Milliseconds() - static_cast<uint32_t>(frame["P"].AsInt()));
  if (type == "Req" || type == "Push") HandleRequest(RPCReq::FromJson(frame), type == "Req");
  if (type == "Resp") HandleResponse(frame);
  if (type == "Kill") HandleKill(frame["R"].OptString());
}

void WsClient::HandleRequest(RPCReq req, bool wantsResponse) {
  if (wantsResponse) {
    // A handler may answer after the client is gone, so the reference is tested before use.
    req.OnResp = [self = Ref<WsClient>(this)](const RPCResp& resp) {
      if (!self) return;
      self->Trace(Summary("<<", resp));
      self->SendJson(resp.ToJson());
    };
  } else {
    Trace(Summary("<<", req));
  }
  const OnRPCReq handler = Router.Get(req.Action);
  if (!handler) return req.RetError("RPC请求不支持");
  CallLoggingFailure("RPC处理发生异常", [&] { handler(req); });
}

void WsClient::HandleResponse(const JObject& frame) {
  const int id = frame["ID"].AsInt();
  const auto pending = sendingReq.find(id);
  if (pending == sendingReq.end()) return Log::Error("收到未知请求ID {0} 的回复", id);
  InvokeResp(RPCResp::FromJson(pending->second, frame));
}

void WsClient::HandleKill(const std::string& reason) {
  Trace("服务器要求断开连接：" + reason);
  // Raised before closing, so that listeners know the reason by the time `OnClosed` comes.
  OnServerKill.Raise(reason);
  Close();
}

void WsClient::Trace(std::string_view line) const {
  if (WriteLog) Log::Info("{}", line);
}

}  // namespace barricade
