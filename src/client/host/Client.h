// The long-lived owner of the configuration and of the modules through which the game reaches the outside world.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/host/BaseModule.h"
#include "client/host/ClientConfig.h"
#include "engine/scene/Component.h"

namespace barricade {

class AdsModule;
class AnalytcsModule;
class EventModule;
class IAPModule;
class LoginModule;
class NativeModule;
class NotificationModule;
class WordFilterModule;

class Client : public Component {
 public:
  // Throws when the configuration is missing or cannot be deciphered.
  static Ref<Client> Create();
  static Ref<Client> Ins();
  static bool IsInited();

  // Starts the modules one after another, which takes at least a frame. `Inited` turns true only after `cb`. Each
  // module goes on through a step of the start under way (StartChain), so what a module's start, a `Ready` or `cb`
  // throws, in whatever frame, fails the start, and the steps after it do not run.
  void Init(std::function<void()> cb = nullptr);
  // Ends the scene, the UI root and this client with the frame, and runs the start-up again from the menu scene, with
  // the downloaded files as they are now. A start on trial is broken off, and made again.
  void RestartGame();
  // The same with or without a client, as after a start that failed before the client was made. The start on trial,
  // if any, has been judged.
  static void StartAgain();
  void Destroy();

  bool Inited = false;
  ClientConfig Config = ClientConfig::Load();

  // Empty until `Init`.
  Ref<NativeModule> Native;
  Ref<EventModule> Event;
  Ref<AdsModule> Ads;
  Ref<AnalytcsModule> Analytcs;
  Ref<LoginModule> Login;
  Ref<IAPModule> IAP;
  Ref<NotificationModule> Notification;
  Ref<WordFilterModule> WordFilter;

 private:
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  void AddModules();
  template <class T>
  void AddModule(Ref<T>& mod);

  std::vector<std::unique_ptr<BaseModule>> modList;
};

}  // namespace barricade
