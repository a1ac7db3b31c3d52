#include "client/host/Client.h"

#include "client/Ports.h"
#include "client/account/LoginModule.h"
#include "client/ads/AdsModule.h"
#include "client/host/AsyncExt.h"
#include "client/host/EventModule.h"
#include "client/host/StartChain.h"
#include "client/host/WordFilterModule.h"
#include "client/native/NativeModule.h"
#include "client/native/NotificationModule.h"
#include "client/platform/AnalytcsModule.h"
#include "client/purchase/IAPModule.h"
#include "core/resources/StartTrial.h"
#include "engine/scene/World.h"
#include "ui/stack/UIMod.h"

namespace barricade {
namespace {

// The menu scene brings a UI root of its own, so the old one must go although it outlives scene changes.
void DestroyUiRoot() {
  const Ref<UIMod> layer = ClientPorts::IsInstalled() ? ClientPorts::Get().MenuLayer() : nullptr;
  for (const Ref<SceneObject>& root : World::Current().Roots()) {
    if (layer && layer->Object().IsInside(*root)) root->Destroy();
  }
}

}  // namespace

Ref<Client> Client::Create() {
  auto client = std::make_unique<Client>();
  Global<Ref<Client>>() = client.get();
  const Ref<SceneObject> object = SceneObject::Create("Client");
  object->KeepAcrossScenes();
  object->Attach(std::move(client));
  return Ins();
}

Ref<Client> Client::Ins() { return Global<Ref<Client>>(); }

bool Client::IsInited() { return Ins() && Ins()->Inited; }

void Client::Init(std::function<void()> cb) {
  Log::Info("客户端开始初始化");
  AddModules();
  // A module may go on in a later frame, from a host's answer or a reply, so each way on is a step of the start.
  const auto start = [](const std::unique_ptr<BaseModule>& module, std::function<void()> next) {
    module->Init(StartChain::Then(std::move(next)));
  };
  AsyncExt::ForEachAsync(modList, start, [this, cb = std::move(cb)] {
    for (const auto& module : modList) module->Ready();
    Log::Info("客户端初始化结束");
    if (cb) cb();
    Inited = true;
  });
}

void Client::RestartGame() {
  Global<StartTrial>().Abandon();
  StartAgain();
}

void Client::StartAgain() {
  StartChain::Abandon();
  Global<StartTrial>().Prepare();
  for (const Ref<SceneObject>& root : World::Current().Roots()) {
    if (!root->IsKeptAcrossScenes()) root->Destroy();
  }
  DestroyUiRoot();
  if (Ins()) Ins()->Destroy();
  World::Current().LoadScene("Menu");
}

void Client::Destroy() { Object().Destroy(); }

void Client::OnAppPause(bool paused) {
  if (!IsInited()) return;
  if (paused) {
    Notification->Register();
  } else {
    Notification->Clean();
  }
}

void Client::OnDestroy() {
  for (const auto& module : modList) module->Destroy();
}

template <class T>
void Client::AddModule(Ref<T>& mod) {
  auto module = std::make_unique<T>(*this);
  mod = module.get();
  modList.push_back(std::move(module));
}

void Client::AddModules() {
  AddModule(Native);
  AddModule(Event);
  AddModule(Ads);
  AddModule(Analytcs);
  AddModule(Login);
  AddModule(IAP);
  AddModule(Notification);
  AddModule(WordFilter);
}

}  // namespace barricade
