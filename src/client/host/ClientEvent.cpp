#include "client/host/ClientEvent.h"

#include "client/host/Client.h"
#include "client/host/EventModule.h"

namespace barricade {
namespace {

struct EventIds {
  int EvtID = 0;
};

Ref<EventModule> Bus() { return Client::Ins() ? Client::Ins()->Event : nullptr; }

}  // namespace

ClientEvent::ClientEvent() : ID(++Global<EventIds>().EvtID) {}

void ClientEvent::Register(Owner owner, Listener listener) const {
  if (const auto bus = Bus()) bus->Register(*this, std::move(owner), std::move(listener));
}

void ClientEvent::Remove(const Owner& owner) const {
  if (const auto bus = Bus()) bus->Remove(*this, owner);
}

void ClientEvent::RemoveAll() const {
  if (const auto bus = Bus()) bus->RemoveAll(*this);
}

void ClientEvent::Trigger(const Args& args) const {
  if (const auto bus = Bus()) bus->Trigger(*this, args);
}

}  // namespace barricade
