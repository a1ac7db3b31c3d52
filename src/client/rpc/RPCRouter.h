// The handlers of a server's requests and pushes, by "Module.Method".
#pragma once

#include <map>
#include <string>

#include "client/rpc/RPCMessage.h"
#include "engine/scene/Component.h"

namespace barricade {

class RPCRouter {
 public:
  // Replaces a handler of the same name.
  void Register(const std::string& module, const std::string& method, OnRPCReq cb);
  // Throws unless the action has exactly one point.
  void Register(const std::string& action, OnRPCReq cb);
  // Every method that the component describes and that takes one RPCReq, for as long as the component lives.
  void Register(const std::string& module, Component& obj);

  // Empty when there is no such handler.
  OnRPCReq Get(const std::string& action) const;

  void Remove(const std::string& module, const std::string& method) { rpcMap[module].erase(method); }
  void Remove(const std::string& module) { rpcMap.erase(module); }
  void RemoveAll() { rpcMap.clear(); }

 private:
  struct Route {
    OnRPCReq handler;
    std::optional<Owner> owner;
  };

  std::map<std::string, std::map<std::string, Route>> rpcMap;
};

}  // namespace barricade
