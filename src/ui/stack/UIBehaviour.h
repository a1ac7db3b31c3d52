// The hooks through which a view hears of its pool and its stack, and the base classes of views.
#pragma once

#include "core/util/Singleton.h"
#include "engine/reflect/TypeInfo.h"

namespace barricade {

class IUIPoolBehaviour {
 public:
  virtual ~IUIPoolBehaviour() = default;

  virtual void OnUISpawned() = 0;
  virtual void OnUIDespawn() = 0;
};

// Only components on a view's root are told. One that describes a method "OnUIShowArgs" also gets the open arguments
// spread over that method's parameters, right after `OnUIShow`: see ShowArgs.h.
class IUIStackBehaviour {
 public:
  virtual ~IUIStackBehaviour() = default;

  virtual void OnUIShow(const Arguments& args) = 0;
  virtual void OnUIClose() = 0;
  // `cover`: the whole page is hidden, not merely overlaid.
  virtual void OnUIPause(bool cover) = 0;
  virtual void OnUIResume(bool fromCover) = 0;
};

class UIBehaviour : public Component, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  // After `type.Base<UIBehaviour>()`, templates can bind "CloseThis".
  static void Describe(Type<UIBehaviour>& type);

  void OnUISpawned() override {}
  void OnUIDespawn() override {}
  void OnUIShow(const Arguments& /*args*/) override {}
  void OnUIClose() override {}
  void OnUIPause(bool /*cover*/) override {}
  void OnUIResume(bool /*fromCover*/) override {}

  // Closes and destroys the group that this view was opened with, wherever it lies; nothing when it is closed
  // already. The way to close after a delay or a reply, when another view may be on top.
  void CloseThis();
  bool IsOpen() const;
};

// A view that others reach through `Ins()` while it is shown. An override of either hook must call this one.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  static Ref<T> Ins() { return InstanceSlot<T>(); }

  void OnUIShow(const Arguments& /*args*/) override { InstanceSlot<T>() = static_cast<T*>(this); }

  void OnUIClose() override {
    if (Ins().Get() == this) InstanceSlot<T>() = nullptr;
  }
};

}  // namespace barricade
