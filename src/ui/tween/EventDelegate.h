// A callback that a template can hold: a component's method by name, with arguments read from other components
// when it runs. It can also wrap a plain function.
//
//   <onFinished call="Chest.Open" oneShot="true"><mParameters value="#Count:Slider.value"/></onFinished>
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "ui/tween/PropertyReference.h"

namespace barricade {

class EventDelegate {
 public:
  using Callback = std::function<void()>;
  using List = std::vector<EventDelegate>;

  struct Parameter {
    static void Describe(Type<Parameter>& type);
    // The named member of `obj`, or else `obj` itself; empty without one.
    std::any value() const;

    Ref<Component> obj;
    std::string field;
  };

  static void Describe(Type<EventDelegate>& type);

  EventDelegate() = default;
  explicit EventDelegate(Callback callback) { Set(std::move(callback)); }
  EventDelegate(Ref<Component> target, std::string name) { Set(std::move(target), std::move(name)); }

  // All three keep `oneShot` and forget everything else.
  void Set(Ref<Component> target, std::string name);
  void Set(Callback callback);
  void Clear() { Set(nullptr, ""); }

  const Ref<Component>& target() const { return mTarget; }
  const std::string& methodName() const { return mMethodName; }
  // One for each parameter of the method.
  std::vector<Parameter>& parameters();

  bool isValid() const { return mRawDelegate || (mTarget && !mMethodName.empty()); }
  bool isEnabled() const { return mRawDelegate || (mTarget && mTarget->Enabled()); }

  // False when there is nothing to call. Wrong arguments are logged; what the method throws passes through.
  bool Execute();

  // The same method of the same component, or copies of one wrapped function.
  bool operator==(const EventDelegate& other) const;
  std::string ToString() const;

  // In order, dropping one-shot entries. Entries may change the list.
  static void Execute(List& list);
  static bool IsValid(const List& list);
  static void Set(List& list, EventDelegate entry) { list = {std::move(entry)}; }
  // Both do nothing when the list has an equal entry.
  static void Add(List& list, EventDelegate entry, bool oneShot);
  static void Add(List& list, const EventDelegate& entry) { Add(list, entry, entry.oneShot); }
  // The first equal entry; false when there is none.
  static bool Remove(List& list, const EventDelegate& entry);

  bool oneShot = false;

 private:
  void Cache();
  void LogWrongArguments(const ArgumentError& error, const Arguments& received) const;

  Ref<Component> mTarget;
  std::string mMethodName;
  std::vector<Parameter> mParameters;
  std::shared_ptr<const Callback> mRawDelegate;
  bool mCached = false;
  const MethodInfo* mMethod = nullptr;
};

}  // namespace barricade
