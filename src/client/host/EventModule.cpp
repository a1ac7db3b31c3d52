/*
 * Files listeners under the event's ID in the order they came, and sweeps out those of dead owners
 * when another registers for the same event.
 */
#include "client/host/EventModule.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace barricade {

void EventModule::Register(const ClientEvent& evt, Owner owner, ClientEvent::Listener listener) {
  std::vector<Registration>& list = evtMap[evt.ID];
  std::erase_if(list, [](const Registration& entry) { return !entry.owner; });
  list.push_back({std::move(owner), std::move(listener)});
}

void EventModule::Remove(const ClientEvent& evt, const Owner& owner) {
  std::vector<Registration>& list = evtMap[evt.ID];
  const auto last = std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) { return entry.owner == owner; });
  // A reverse iterator's base() lies one past its element, hence the step on. Of several entries
  // with one owner, only the newest goes.
  if (last != list.rend()) list.erase(std::next(last).base());
}

void EventModule::Trigger(const ClientEvent& evt, const ClientEvent::Args& args) {
  // A listener may register or remove others while it runs, which would upset a loop over the live
  // list.
  const std::vector<Registration> snapshot = evtMap[evt.ID];
  Guarded([&] {
    for (const Registration& entry : snapshot) {
      if (entry.owner) entry.listener(evt, args);
    }
  });
}

}  // namespace barricade
