/*
 * Carries a component through creation, switching on and off, and its end. The flags say how
 * things should stand; RefreshRunning compares them with `running_` and calls a hook only on a
 * difference. Routines and delayed calls both start through Run but are kept in separate lists, so
 * that one kind can be stopped without the other.
 */
#include "engine/scene/Component.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Routine CallLater(std::function<void()> call, float delay) {
  co_await Seconds(delay);
  call();
}

Routine CallRepeatedly(std::function<void()> call, float delay, float interval) {
  co_await Seconds(delay);
  while (true) {
    Guarded(call);
    co_await Seconds(interval);
  }
}

void StopAll(std::vector<RoutineHandle>& handles) {
  // The list is emptied before anything stops, so the loop does not depend on it any more.
  for (const RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

}  // namespace

Component::~Component() = default;

const TypeInfo& Component::GetType() const {
  const TypeInfo* registered = TypeInfo::Find(typeid(*this));
  // An unregistered class gets the description of Component itself.
  return registered ? *registered : TypeOf<Component>();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return object_->IsActive() ? Run(std::move(routine), routines_) : RoutineHandle();
}

void Component::StopAllRoutines() { StopAll(routines_); }

RoutineHandle Component::Invoke(std::function<void()> call, float delay) {
  return Run(CallLater(std::move(call), delay), invokes_);
}

RoutineHandle Component::InvokeRepeating(std::function<void()> call, float delay, float interval) {
  return Run(CallRepeatedly(std::move(call), delay, interval), invokes_);
}

void Component::CancelInvokes() { StopAll(invokes_); }

RoutineHandle Component::Run(Routine routine, std::vector<RoutineHandle>& list) {
  // Keeps OnDestroy from starting routines that would outlive the component.
  if (finished_) return {};
  std::erase_if(list, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  const std::shared_ptr<RoutineTask> task = Global<Scheduler>().Add(std::move(routine));
  // Listed before its first step, so that even this step can stop it through StopAllRoutines.
  list.emplace_back(task);
  Scheduler::Resume(*task);
  return RoutineHandle(task);
}

void Component::CreateIfDue() {
  if (created_ || finished_ || !object_->IsActive()) return;
  // Set before the hook, so a hook that leads back here does not run twice.
  created_ = true;
  Guarded([this] { OnCreate(); });
}

// Hooks may switch objects and components on and off as they like, so every change comes through here and looks
// only at how things stand now.
void Component::RefreshRunning() {
  const bool shouldRun = created_ && !finished_ && enabled_ && object_->IsActive();
  if (shouldRun == running_) return;
  // Also set first: a hook that calls SetEnabled comes back in here and must find the new state.
  running_ = shouldRun;
  if (running_) World::Current().Enlist(*this);
  Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  // With `finished_` set this can only switch off, so OnDisable comes before OnDestroy.
  RefreshRunning();
  StopAllRoutines();
  CancelInvokes();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
