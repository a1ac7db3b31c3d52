// Keeps the listeners of all client events.
#pragma once

#include <map>
#include <vector>

#include "client/host/BaseModule.h"
#include "client/host/ClientEvent.h"

namespace barricade {

class EventModule : public BaseModule {
 public:
  using BaseModule::BaseModule;

  void Register(const ClientEvent& evt, Owner owner, ClientEvent::Listener listener);
  void Remove(const ClientEvent& evt, const Owner& owner);
  void RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID); }
  void RemoveAll() { evtMap.clear(); }
  // Calls the listeners as they were when it began, but none whose owner has died.
  void Trigger(const ClientEvent& evt, const ClientEvent::Args& args);

 private:
  struct Registration {
    Owner owner;
    ClientEvent::Listener listener;
  };

  std::map<int, std::vector<Registration>> evtMap;
};

}  // namespace barricade
