// A host application that does what a test tells it, and records what the game asked of it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/HostRuntime.h"

namespace engine {

// Left alone, it answers "init" with `config`, has a video ready, and ends every ad at once as watched.
//
//   const auto host = ScriptedHost::Install();
//   Client::Create()->Init();
//   RunUntil(Client::IsInited);
class ScriptedHost : public HostRuntime {
 public:
  struct Request {
    std::string function;
    HostArgs args;
  };

  static std::shared_ptr<ScriptedHost> Install();

  HostValue CallStatic(std::string_view className, std::string_view method, const HostArgs& args) override;
  HostValue Call(HostObject object, std::string_view method, const HostArgs& args) override;
  std::string PackageId() const override { return "test.scripted"; }
  std::string UniqueDeviceId() const override { return "platform-id"; }

  // `callback` is the argument that holds the callback's id.
  void Answer(const HostValue& callback, const std::string& json) const;
  void Raise(const std::string& event, const std::string& json) const;
  // The arguments of each call of that function so far.
  std::vector<HostArgs> CallsOf(std::string_view function) const;

  std::string config = "{}";
  bool videoReady = true;
  bool videoWatched = true;
  // By function name, in place of the usual behaviour.
  std::map<std::string, std::function<HostValue(const HostArgs&)>, std::less<>> script;
  std::vector<Request> calls;

 private:
  std::shared_ptr<HostListener> listener_;
};

}  // namespace engine
