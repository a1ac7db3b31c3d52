// A game-wide event. Its listeners live in the running client: with no client, every operation does nothing.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace barricade {

class ClientEvent {
 public:
  using Args = std::vector<std::any>;
  using Listener = std::function<void(const ClientEvent& evt, const Args& args)>;

  ClientEvent();

  // The listener ends with its owner.
  void Register(Owner owner, Listener listener) const;

  // For a method that takes the event's arguments in their own types, or only the first few, or none:
  //   EventManage::HeroDeadOrRevival().Register(this, &HeroIcon::OnHeroDead);  // void OnHeroDead(int, bool)
  template <class T, class Class, class... Params>
  void Register(T* owner, void (Class::*method)(Params...)) const {
    Register(owner, [owner, method](const ClientEvent&, const Args& args) {
      [&]<size_t... Index>(std::index_sequence<Index...>) {
        (owner->*method)(std::any_cast<std::decay_t<Params>>(args.at(Index))...);
      }
      (std::index_sequence_for<Params...>());
    });
  }

  // Takes out the listener that this owner registered last.
  void Remove(const Owner& owner) const;
  void RemoveAll() const;
  // A listener that throws is logged, and those after it miss this trigger.
  void Trigger(const Args& args = {}) const;

  const int ID;
};

}  // namespace barricade
