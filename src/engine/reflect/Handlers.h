// Methods that a template binds to a widget's event.
//
//   onClick="TeamDialog.Close"             the nearest TeamDialog on this object or an ancestor
//   onClick="#Sound:ClickSound.Play"       the ClickSound on the object "#Sound"
//   onClick="Shop.Buy(3); Shop.Refresh"    with arguments, and several in a row
//
// A method bound without arguments gets the event's own if it takes any.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

struct FieldText;

struct Handler {
  // "Class.Method", as the template wrote it.
  std::string name;
  Ref<Component> target;
  const MethodInfo* method = nullptr;
  Arguments arguments;
};

struct Handlers {
  static Handlers Parse(const FieldText& text);
  void Remap(const CloneMap& map);

  // Skips a handler whose target is gone. One that throws is logged without stopping the others.
  void Call(const Arguments& eventArguments = {}) const;

  std::vector<Handler> list;
};

// An event that templates can bind handlers to and code can subscribe to. Describe it as a field:
//   type.Field("onClick", &Button::onClick);
// A clone takes over the handlers, but not the subscriptions.
template <class... Args>
struct BoundEvent : Event<Args...> {
  static BoundEvent Parse(const FieldText& text) { return {{}, Handlers::Parse(text)}; }

  void Remap(const CloneMap& map) {
    *this = BoundEvent{{}, std::move(handlers)};
    handlers.Remap(map);
  }

  // The handlers first, then the subscribers.
  void Raise(Args... args) const {
    if (!handlers.list.empty()) handlers.Call({std::any(args)...});
    Event<Args...>::Raise(args...);
  }

  Handlers handlers;
};

}  // namespace engine
