// Passes analytics events to the host, and starts the game-service client with the game's identity.
#pragma once

#include <span>
#include <string>

#include "client/host/BaseModule.h"
#include "client/platform/StatEvent.h"

namespace barricade {

class AnalytcsModule : public BaseModule {
 public:
  using BaseModule::BaseModule;

  void Init(std::function<void()> cb) override;

  // The host has no place for `label`.
  void Event(const std::string& id, std::string_view label, std::span<const StatParam> param);
  void SetAccount(const std::string& id, const std::string& name);
  void SetValid();
};

}  // namespace barricade
