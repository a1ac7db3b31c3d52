// Components of which there is one that everybody may reach.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace barricade {

// The engine's slot for the registered `T`.
template <class T>
Ref<T>& InstanceSlot() {
  struct Slot {
    Ref<T> instance;
  };
  return Global<Slot>().instance;
}

// The registered `T`, made on first use on an object of that name which outlives scene changes.
template <class T>
Ref<T> AutoInstance(const char* objectName) {
  Ref<T>& slot = InstanceSlot<T>();
  if (!slot) {
    const Ref<SceneObject> host = SceneObject::Create(objectName);
    host->KeepAcrossScenes();
    slot = host->Add<T>();
  }
  return slot;
}

// `T` is the deriving class, which calls these two hooks if it overrides them.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  // The last one created, unless it was destroyed. Nothing is made on demand.
  static Ref<T> Ins() { return InstanceSlot<T>(); }

 protected:
  void OnCreate() override {
    InstanceSlot<T>() = dynamic_cast<T&>(*this);
    Base::OnCreate();
  }

  void OnDestroy() override {
    Base::OnDestroy();
    if (InstanceSlot<T>() == this) InstanceSlot<T>() = nullptr;
  }
};

}  // namespace barricade
