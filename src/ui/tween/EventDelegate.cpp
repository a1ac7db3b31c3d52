/*
 * Calls either a wrapped function or a component's method found by name. `Set` stores the target
 * and forgets any earlier lookup; `Cache` then looks the method up when `Execute` or `parameters`
 * first needs it. Arguments are read from their components at the moment of the call. The list
 * functions compare entries by what they call, which lets a running entry change the list it is
 * in.
 */
#include "ui/tween/EventDelegate.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace barricade {
namespace {

template <class Items, class TypeOfItem>
std::string TypeNames(const Items& items, TypeOfItem typeOf) {
  std::string names;
  for (const auto& item : items) names += (names.empty() ? "" : ", ") + ShortTypeName(typeOf(item));
  return names.empty() ? "no arguments" : names;
}

}  // namespace

void EventDelegate::Parameter::Describe(Type<Parameter>& type) {
  type.Field("obj", &Parameter::obj)
      .Field("field", &Parameter::field)
      .Shorthand<PropertyReference>("value", [](Parameter& parameter, const PropertyReference& member) {
        parameter = {member.mTarget, member.mName};
      });
}

std::any EventDelegate::Parameter::value() const {
  if (!obj) return {};
  const std::any member = PropertyReference(obj, field).Get();
  // Without a readable member of that name the component itself becomes the argument, which suits
  // methods that take a component.
  return member.has_value() ? member : std::any(obj);
}

void EventDelegate::Describe(Type<EventDelegate>& type) {
  type.Field("mTarget", &EventDelegate::mTarget)
      .Field("mMethodName", &EventDelegate::mMethodName)
      .Field("mParameters", &EventDelegate::mParameters)
      .Field("oneShot", &EventDelegate::oneShot)
      .Shorthand<PropertyReference>("call", [](EventDelegate& entry, const PropertyReference& method) {
        entry.Set(method.mTarget, method.mName);
      });
}

void EventDelegate::Set(Ref<Component> target, std::string name) {
  mTarget = std::move(target);
  mMethodName = std::move(name);
  mParameters.clear();
  mRawDelegate = nullptr;
  mMethod = nullptr;
  mCached = false;
}

void EventDelegate::Set(Callback callback) {
  Clear();
  // Shared, so that copies of the entry hold the same pointer and compare equal; a `std::function`
  // cannot be compared with another.
  if (callback) mRawDelegate = std::make_shared<const Callback>(std::move(callback));
}

std::vector<EventDelegate::Parameter>& EventDelegate::parameters() {
  Cache();
  return mParameters;
}

bool EventDelegate::Execute() {
  // The local copy keeps the function alive while it runs, even if it clears or resets this very
  // entry.
  if (const auto callback = mRawDelegate) {
    (*callback)();
    return true;
  }
  Cache();
  if (!mMethod || !mTarget) return false;
  Arguments arguments;
  for (const Parameter& parameter : mParameters) arguments.push_back(parameter.value());
  try {
    mMethod->Invoke(*mTarget, arguments);
  } catch (const ArgumentError& error) {
    LogWrongArguments(error, arguments);
  }
  // Also true after wrong arguments were logged: there was a method to call.
  return true;
}

bool EventDelegate::operator==(const EventDelegate& other) const {
  // Parameters and `oneShot` do not count, so `Add` turns away an entry that differs only in
  // those.
  return mRawDelegate == other.mRawDelegate && mTarget == other.mTarget && mMethodName == other.mMethodName;
}

std::string EventDelegate::ToString() const {
  if (mTarget) return mTarget->GetType().name + "/" + (mMethodName.empty() ? "[delegate]" : mMethodName);
  return mRawDelegate ? "[delegate]" : "";
}

void EventDelegate::Execute(List& list) {
  for (size_t index = 0; index < list.size();) {
    // Looked up in the list's own entry before it is copied; otherwise the result would be lost
    // with the copy, and a failed lookup would be logged again on every run.
    list[index].Cache();
    // Runs a copy, since the call may erase the entry or make the vector reallocate.
    EventDelegate entry = list[index];
    entry.Execute();
    // The entry has gone from its place, so the index stays: if the first of two entries removes
    // itself, the second is now at 0 and runs next.
    if (index >= list.size() || list[index] != entry) continue;
    if (entry.oneShot) {
      list.erase(list.begin() + index);
    } else {
      ++index;
    }
  }
}

bool EventDelegate::IsValid(const List& list) { return std::ranges::any_of(list, &EventDelegate::isValid); }

void EventDelegate::Add(List& list, EventDelegate entry, bool oneShot) {
  if (std::ranges::find(list, entry) != list.end()) return;
  entry.oneShot = oneShot;
  list.push_back(std::move(entry));
}

bool EventDelegate::Remove(List& list, const EventDelegate& entry) {
  const auto found = std::ranges::find(list, entry);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void EventDelegate::Cache() {
  // Marked before anything is checked, so a failed lookup is not repeated until `Set` clears the
  // mark.
  if (std::exchange(mCached, true) || !mTarget || mMethodName.empty()) return;
  const TypeInfo& type = mTarget->GetType();
  const MethodInfo* method = type.FindMethod(mMethodName);
  if (!method) return Log::Error("Could not find method '{}' on {}", mMethodName, type.name);
  if (!method->returnsVoid) return Log::Error("{}.{} must have a 'void' return type.", type.name, mMethodName);
  mMethod = method;
  // A count that does not fit discards the given parameters altogether: one given for a method of
  // two leaves two blank ones, each passing an empty argument.
  if (mParameters.size() != method->parameters.size()) mParameters.assign(method->parameters.size(), {});
}

void EventDelegate::LogWrongArguments(const ArgumentError& error, const Arguments& received) const {
  Log::Error("Error calling {}: {}\n  Expected: {}\n  Received: {}", ToString(), error.what(),
             TypeNames(mMethod->parameters, [](const ValueType* parameter) { return parameter->id; }),
             TypeNames(received, [](const std::any& argument) { return std::type_index(argument.type()); }));
}

}  // namespace barricade
