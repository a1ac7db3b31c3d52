/*
 * Converts requests and responses to and from JSON frames, where T is the kind, A the action, P
 * the parameters or the result, E the error and EX the extra data.
 */
#include "client/rpc/RPCMessage.h"

namespace barricade {

RPCReq RPCReq::FromJson(const JObject& frame) {
  // `OnResp` starts empty; WsClient sets it when the sender wants an answer.
  return {frame["ID"].AsInt(), frame["A"].AsString(), frame["P"].OptObject(), nullptr};
}

JObject RPCReq::ToJson() const {
  JObject frame{{"T", NeedResp() ? "Req" : "Push"}, {"ID", ID}, {"A", Action}};
  if (Param) frame.Set("P", *Param);
  return frame;
}

void RPCReq::Ret(const std::optional<std::string>& error, const JToken& ret) const {
  // Does nothing for a push, so handlers may answer without checking.
  if (OnResp) OnResp({*this, error, ret, std::nullopt});
}

RPCResp RPCResp::FromJson(const RPCReq& req, const JObject& frame) {
  return {req, frame["E"].GetString(), frame["P"], frame["EX"].GetObject()};
}

RPCResp RPCResp::NetError(const RPCReq& req, std::string error) {
  return {req, std::move(error), {}, std::nullopt, true};
}

JObject RPCResp::ToJson() const {
  JObject frame{{"T", "Resp"}, {"ID", Req.ID}};
  if (Error) frame.Set("E", *Error);
  if (Ret.IsValid()) frame.Set("P", Ret);
  if (Extra) frame.Set("EX", *Extra);
  return frame;
}

}  // namespace barricade
