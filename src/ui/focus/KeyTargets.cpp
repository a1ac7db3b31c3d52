/*
 * Keeps the manager's lists of key targets in step with what is enabled: a component appends
 * itself when enabled and is erased when disabled, so the newest stands last. A key that reaches a
 * target becomes a click on the target's object.
 */
#include "ui/focus/KeyTargets.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Pointer.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

// The list is passed as a pointer to member, so one function serves all four kinds. It must not
// create a manager, since components are also disabled while the engine ends.
template <class T>
void Leave(std::vector<Ref<T>> FocusManager::*list, T* item) {
  if (const Ref<FocusManager> manager = FocusManager::Existing()) std::erase((*manager).*list, item);
}

}  // namespace

REGISTER_COMPONENT(FocusCancelItem);
REGISTER_COMPONENT(FocusMenuItem);
REGISTER_COMPONENT(FocusHomeItem);
REGISTER_COMPONENT(FocusShieldCancelItem);
REGISTER_COMPONENT(EnableOnFocusable);
REGISTER_COMPONENT(DisableOnFocusable);

void FocusCancelItem::Describe(Type<FocusCancelItem>& type) { type.Field("Root", &FocusCancelItem::Root); }

void FocusCancelItem::OnBackUp() {
  if (FocusManager::Ins()->ClickEnable) Pointer::SendClick(Object());
}

void FocusCancelItem::OnEnable() {
  FocusManager::Ins()->CancelItems.push_back(this);
  StartRoutine(FindRootLater());
}

void FocusCancelItem::OnDisable() { Leave(&FocusManager::CancelItems, this); }

void FocusCancelItem::FindRoot() {
  // Keeps a root that was set beforehand; otherwise the search may add one to the view.
  if (!Root) Root = FocusRoot::Of(Object());
}

Routine FocusCancelItem::FindRootLater() {
  // Until these two frames have passed, `Root` can still be null.
  co_await NextFrame();
  co_await NextFrame();
  FindRoot();
}

void FocusMenuItem::OnMenu() { Pointer::SendClick(Object()); }
void FocusMenuItem::OnEnable() { FocusManager::Ins()->MenuItems.push_back(this); }
void FocusMenuItem::OnDisable() { Leave(&FocusManager::MenuItems, this); }

void FocusHomeItem::OnHome() { Pointer::SendClick(Object()); }
void FocusHomeItem::OnEnable() { FocusManager::Ins()->HomeItems.push_back(this); }
void FocusHomeItem::OnDisable() { Leave(&FocusManager::HomeItems, this); }

void FocusShieldCancelItem::OnEnable() { FocusManager::Ins()->ShieldCancelItems.push_back(this); }
void FocusShieldCancelItem::OnDisable() { Leave(&FocusManager::ShieldCancelItems, this); }

// Read only at this moment, so switching navigation later does not by itself update an object
// already shown.
void EnableOnFocusable::OnEnable() { Object().SetActive(FocusManager::Ins()->Enable()); }
void DisableOnFocusable::OnEnable() { Object().SetActive(!FocusManager::Ins()->Enable()); }

}  // namespace barricade
