/*
 * Turns the text of an event attribute into a list of bound methods and calls them when the event
 * is raised. Targets, methods and written arguments are all resolved while parsing, so a mistake
 * in a template fails there and not at the first click. After cloning, Remap leads targets and
 * arguments over to the copies.
 */
#include "engine/reflect/Handlers.h"

#include "engine/reflect/Value.h"

namespace engine {
namespace {

Ref<Component> FindTarget(const FieldText& text, std::string_view object, std::string_view className) {
  Ref<SceneObject> at = object.empty() ? text.scope : &text.Part(object).Object();
  // A named object is tried alone, in a single pass; without a name the search climbs from the
  // scope to the root.
  for (; at; at = object.empty() ? at->Parent() : nullptr) {
    if (Ref<Component> found = at->GetByClassName(className)) return found;
  }
  text.Fail(fmt::format("there is no {} for the handler \"{}\"", className, text.text));
}

Arguments ParseArguments(const FieldText& list, const MethodInfo& method) {
  const std::vector<FieldText> items = list.Items();
  if (items.size() != method.parameters.size()) {
    list.Fail(fmt::format("{} takes {} arguments", method.name, method.parameters.size()));
  }
  Arguments arguments;
  for (const ValueType* type : method.parameters) {
    if (!type->parse) list.Fail(fmt::format("the arguments of {} cannot be written in a template", method.name));
    // The number of arguments parsed so far is also the index of the next item.
    arguments.push_back(type->parse(items[arguments.size()]));
  }
  return arguments;
}

// [#Object:]Class.Method[(arguments)]
Handler ParseHandler(const FieldText& text) {
  const size_t bracket = text.text.find('(');
  const std::string_view head = text.text.substr(0, bracket);
  const size_t colon = head.find(':');
  // Without a colon this is npos + 1, which wraps to 0 and keeps the whole head. The names below
  // are views into handler.name, so it must not change while they are in use.
  Handler handler{.name = std::string(head.substr(colon + 1))};
  const std::vector<std::string_view> names = Split(handler.name, '.');
  if (names.size() != 2 || (bracket != head.npos && !text.text.ends_with(')'))) text.FailExpecting("Class.Method");

  handler.target = FindTarget(text, colon == head.npos ? "" : head.substr(0, colon), names[0]);
  handler.method = handler.target->GetType().FindMethod(names[1]);
  if (!handler.method) text.Fail(fmt::format("{} has no handler \"{}\"", names[0], names[1]));
  if (bracket != head.npos) {
    // Leaves out both brackets: in "Shop.Buy(3)" the bracket is at 8 of 11 characters, so this
    // takes 11 - 8 - 2 = 1 character from 9, the "3".
    const std::string_view list = text.text.substr(bracket + 1, text.text.size() - bracket - 2);
    handler.arguments = ParseArguments(text.Part(list), *handler.method);
  }
  return handler;
}

}  // namespace

Handlers Handlers::Parse(const FieldText& text) {
  Handlers handlers;
  for (const std::string_view item : Split(text.text, ';')) {
    if (!Trim(item).empty()) handlers.list.push_back(ParseHandler(text.Part(Trim(item))));
  }
  return handlers;
}

void Handlers::Remap(const CloneMap& map) {
  for (Handler& handler : list) {
    Codec<Ref<Component>>::Remap(handler.target, map);
    // Counts the arguments and not the parameters, as a method bound without arguments has none
    // stored.
    for (size_t i = 0; i < handler.arguments.size(); ++i) {
      if (const auto remap = handler.method->parameters[i]->remap) remap(handler.arguments[i], map);
    }
  }
}

void Handlers::Call(const Arguments& eventArguments) const {
  // Runs over a copy, since a handler may change the list or destroy its owner.
  for (const Handler& handler : std::vector(list)) {
    // Also true for a method without parameters (0 == 0), which is how it can be bound to an event
    // that carries arguments: they are dropped.
    const bool hasItsOwn = handler.arguments.size() == handler.method->parameters.size();
    if (!handler.target) continue;
    Guarded([&] { handler.method->Invoke(*handler.target, hasItsOwn ? handler.arguments : eventArguments); });
  }
}

}  // namespace engine
