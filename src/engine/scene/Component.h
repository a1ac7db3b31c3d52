// The base of all behaviour that sits on a scene object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
class Type;
class TypeInfo;

// A class that templates may name has `static void Describe(Type<X>&)` if it has fields or handlers, and
// `REGISTER_COMPONENT(X);` in its source file: see reflect/Type.h.
class Component : public Tracked {
 public:
  ~Component() override;

  // Not yet there in the constructor.
  SceneObject& Object() const { return *object_; }
  const TypeInfo& GetType() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }

  // Runs the first step at once. Deactivating or destroying the object stops the routine; merely disabling the
  // component does not. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls in scaled time, which go on while the object is inactive and end with the component.
  RoutineHandle Invoke(std::function<void()> call, float delay);
  RoutineHandle InvokeRepeating(std::function<void()> call, float delay, float interval);
  void CancelInvokes();

 protected:
  // When the object first becomes active, with all template fields set, even if the component is disabled. When a
  // whole tree becomes active, all its creation hooks run, parents first, before any `OnEnable`.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update, and before the frame in which it was enabled is drawn.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only if `OnCreate` ran. References into the dying tree still hold here.
  virtual void OnDestroy() {}

  // These two reach the components of active objects, in the order of the hierarchy.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  // These three also reach components of inactive objects, but not while a template is being built or cloned.
  // The object itself got another parent.
  virtual void OnParentChanged(Keep /*keep*/) {}
  // The object or one of its ancestors got another parent.
  virtual void OnAncestryChanged() {}
  // A direct child came, went or changed its place.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend class World;

  // Override these as usual. The defaults take the component off the frame's lists, so it costs nothing.
  virtual void OnUpdate() { update_.wanted = false; }
  virtual void OnLateUpdate() { lateUpdate_.wanted = false; }

  struct Listing {
    bool wanted = true;
    bool listed = false;
  };

  void CreateIfDue();
  void RefreshRunning();
  void Finish();
  RoutineHandle Run(Routine routine, std::vector<RoutineHandle>& list);

  SceneObject* object_ = nullptr;
  std::vector<RoutineHandle> routines_;
  std::vector<RoutineHandle> invokes_;
  Listing update_;
  Listing lateUpdate_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace engine
