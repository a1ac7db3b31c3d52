/*
 * Decides what the back key will do as it goes down, and does it as it comes up. Press stores
 * either an object to click or the wish to quit, and Release carries out what was stored and
 * clears it.
 */
#include "shell/layers/BackKey.h"

#include "client/host/Client.h"
#include "client/native/NativeModule.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "shell/common/WaitTip.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/KeyTargets.h"
#include "ui/stack/UIStack.h"

namespace barricade {

namespace {

bool IsWayOut(const SceneObject& object) {
  // A MenuBackBtn decides alone: with its flag off the object is no way out, even if it also has a
  // FocusCancelItem.
  const Ref<MenuBackBtn> back = object.Get<MenuBackBtn>();
  return back ? back->respondToEscapeKey : static_cast<bool>(object.Get<FocusCancelItem>());
}

Ref<SceneObject> TopWayOut() {
  Ref<SceneObject> top;
  for (const SurveyedControl& surveyed : SurveyControls()) {
    // Later matches replace earlier ones, so the last reachable way out in the survey's order
    // counts as the top one.
    if (surveyed.reachableAt && IsWayOut(surveyed.control->Object())) top = surveyed.control->Object();
  }
  return top;
}

bool NothingIsOpen() { return !Timer::IsDialogShow() && !Timer::IsPlotShow() && !WaitTip::Ins()->Object().IsActive(); }

}  // namespace

REGISTER_COMPONENT(BackKey);
REGISTER_COMPONENT(MenuBackBtn);

void BackKey::OnUpdate() {
  if (FocusInputListener::IsBackDown()) Press();
  if (FocusInputListener::IsBackUp()) Release();
}

void BackKey::Press() {
  const Ref<SceneObject> wayOut = TopWayOut();
  // With focus navigation on, a FocusCancelItem is not clicked from here. The test for quitting
  // below uses the local wayOut, not the emptied member, so such a press does not count as finding
  // nothing.
  const bool leftToFocus = wayOut && wayOut->Get<FocusCancelItem>() && FocusManager::Ins()->Enable();
  wayOut_ = leftToFocus ? nullptr : wayOut;
  goesToHost_ = !wayOut && Client::IsInited() && (NothingIsOpen() || HostIsInFront());
}

void BackKey::Release() {
  if (const Ref<SceneObject> wayOut = std::exchange(wayOut_, nullptr)) Pointer::SendClick(*wayOut);
  if (std::exchange(goesToHost_, false)) NativeModule::Quit();
}

bool BackKey::HostIsInFront() const {
  const Ref<SceneObject> front = Pointer::Raycast(Screen::Size() * 0.5f);
  return front && !front->IsInside(Object());
}

void MenuBackBtn::Describe(Type<MenuBackBtn>& type) {
  type.Field("respondToEscapeKey", &MenuBackBtn::respondToEscapeKey);
}

void MenuBackBtn::OnPointerClick(const PointerEvent& /*event*/) { UIStack::CloseGroupOf(Object()); }

}  // namespace barricade
