/*
 * Keeps handlers in a map of modules, each a map of methods, and finds them by an action split at
 * its point. A component's handlers carry an owner that is tested at each lookup, so the routes of
 * a dead component stay in the map but are not returned.
 */
#include "client/rpc/RPCRouter.h"

#include "engine/reflect/Type.h"

namespace barricade {

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq cb) {
  rpcMap[module][method] = {std::move(cb), std::nullopt};
}

void RPCRouter::Register(const std::string& action, OnRPCReq cb) {
  const std::vector<std::string_view> parts = Split(action, '.');
  if (parts.size() != 2) throw std::invalid_argument("RPC action should be Module.Method");
  Register(std::string(parts[0]), std::string(parts[1]), std::move(cb));
}

void RPCRouter::Register(const std::string& module, Component& obj) {
  for (const MethodInfo& method : obj.GetType().methods) {
    if (method.parameters.size() != 1 || method.parameters[0]->id != typeid(RPCReq)) continue;
    // Holds the method by reference, so the type's description must outlive the route.
    const auto call = [target = Ref<Component>(obj), &method](const RPCReq& req) {
      method.Invoke(*target, Arguments{req});
    };
    rpcMap[module][method.name] = {call, Owner(obj)};
  }
}

OnRPCReq RPCRouter::Get(const std::string& action) const {
  const std::vector<std::string_view> parts = Split(action, '.');
  // "Shop.Buy" looks up Shop, then Buy. An action without exactly two parts finds nothing, where
  // Register would throw.
  const auto module = parts.size() == 2 ? rpcMap.find(std::string(parts[0])) : rpcMap.end();
  if (module == rpcMap.end()) return nullptr;
  const auto found = module->second.find(std::string(parts[1]));
  if (found == module->second.end()) return nullptr;
  const auto& [handler, owner] = found->second;
  return owner && !*owner ? nullptr : handler;
}

}  // namespace barricade
