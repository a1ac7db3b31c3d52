// The requests and responses that either side of a JSON-RPC connection sends.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/json/Json.h"

namespace barricade {

struct RPCReq;
struct RPCResp;
using OnRPCReq = std::function<void(const RPCReq&)>;
using OnRPCResp = std::function<void(const RPCResp&)>;

// Without `OnResp` it is a push, which is never answered. A handler may keep a copy and answer later.
struct RPCReq {
  // Throws JsonException when the id or the action is missing.
  static RPCReq FromJson(const JObject& frame);
  JObject ToJson() const;

  bool NeedResp() const { return OnResp != nullptr; }
  void Ret(const std::optional<std::string>& error, const JToken& ret) const;
  void RetSuccess(const JToken& ret = {}) const { Ret(std::nullopt, ret); }
  void RetError(const std::string& error, const JToken& ret = {}) const { Ret(error, ret); }

  int ID = 0;
  // "Module.Method".
  std::string Action;
  std::optional<JObject> Param;
  OnRPCResp OnResp;
  double StartTime = 0;
};

struct RPCResp {
  static RPCResp FromJson(const RPCReq& req, const JObject& frame);
  static RPCResp NetError(const RPCReq& req, std::string error);
  JObject ToJson() const;

  bool Success() const { return !Error; }

  RPCReq Req;
  std::optional<std::string> Error;
  JToken Ret;
  std::optional<JObject> Extra;
  // The error arose on this side: offline, or no answer in time.
  bool IsNetErr = false;
};

}  // namespace barricade
