/*
 * Carries notices from pages and groups down to the behaviours recorded for each view. The flags
 * for overlaid and covered remember the last notice, which keeps pauses and resumes paired even
 * when a hook calls back into the stack. Spawning and despawning go through the stack, which is
 * also the pool.
 */
#include "ui/stack/UIGroup.h"

#include <algorithm>

#include "ui/stack/UIStack.h"

namespace barricade {
namespace {

template <class Notice>
void Send(const UIItem& item, Notice notice) {
  // The reference is tested just before its call, since an earlier hook may have destroyed the
  // component.
  for (const Ref<IUIStackBehaviour>& behaviour : item.UiStackBehaviours) {
    if (behaviour) Guarded([&] { notice(*behaviour); });
  }
}

}  // namespace

void UIItem::SendEnterStack(const Arguments& args) const {
  Send(*this, [&](IUIStackBehaviour& behaviour) {
    behaviour.OnUIShow(args);
    // Crosses from the interface to the component side of the same object; a behaviour that is not
    // a Component makes the cast throw.
    auto& component = dynamic_cast<Component&>(behaviour);
    if (const MethodInfo* method = component.GetType().FindMethod("OnUIShowArgs")) method->Invoke(component, args);
  });
}

void UIItem::SendLeaveStack() const { Send(*this, std::mem_fn(&IUIStackBehaviour::OnUIClose)); }

void UIItem::SendPause(bool cover) const {
  Send(*this, [cover](IUIStackBehaviour& behaviour) { behaviour.OnUIPause(cover); });
}

void UIItem::SendResume(bool fromCover) const {
  Send(*this, [fromCover](IUIStackBehaviour& behaviour) { behaviour.OnUIResume(fromCover); });
}

void UIGroup::BackThis() {
  // The shared pointer keeps the group alive while the stack lets go of it.
  if (IsOpen()) Stack->BackSpecified(shared_from_this(), true);
}

bool UIGroup::IsOpen() const { return Stack && Stack->Contains(*this); }

bool UIGroup::Holds(const SceneObject& object) const {
  return std::ranges::any_of(items,
                             [&](const UIItem& item) { return item.Instance && object.IsInside(*item.Instance); });
}

void UIGroup::Spawn() {
  // Until now an item holds only its source; it is replaced whole, with instance, canvas and
  // behaviours.
  for (UIItem& item : items) item = Stack->SpawnItem(item.source, container);
}

void UIGroup::Despawn(bool destroy) {
  if (!Stack) return;
  for (const UIItem& item : items) Stack->Despawn(item.Instance, destroy);
  // Comes after the views, so that parked ones have already moved out to the pool.
  if (container) container->Destroy();
}

void UIGroup::SendEnterStack(const Arguments& args) {
  for (const UIItem& item : items) {
    // An earlier view may have closed the group from its hook.
    if (IsOpen()) item.SendEnterStack(args);
  }
}

void UIGroup::SendLeaveStack() {
  for (const UIItem& item : items) item.SendLeaveStack();
}

void UIGroup::SendBeenOverlay() {
  // The flag changes before the notices go out, so a hook that leads back here sends nothing
  // twice.
  if (std::exchange(overlaid_, true)) return;
  for (const UIItem& item : items) item.SendPause(false);
}

void UIGroup::SendDeOverlay() {
  if (!std::exchange(overlaid_, false)) return;
  for (const UIItem& item : items) item.SendResume(false);
}

void UIGroup::SendDeCover() {
  // All the views are active before the first one hears of it.
  for (const UIItem& item : items) {
    if (item.Instance) item.Instance->SetActive(true);
  }
  for (const UIItem& item : std::vector(items)) item.SendResume(true);
}

void UIPage::SendBeenCover() {
  if (!std::exchange(covered_, true)) {
    for (const UIItem& item : Items()) item.SendPause(true);
  }
  // Also runs when the page was covered already, to hide views added since.
  SetViewsActive(false);
}

void UIPage::SendDeCover() {
  if (!std::exchange(covered_, false)) return;
  SetViewsActive(true);
  for (const UIItem& item : Items()) item.SendResume(true);
}

// A copy, because hooks may open and close views.
std::vector<UIItem> UIPage::Items() const {
  std::vector<UIItem> items;
  for (const auto& group : groups) items.insert(items.end(), group->items.begin(), group->items.end());
  return items;
}

void UIPage::SetViewsActive(bool active) const {
  for (const UIItem& item : Items()) {
    if (item.Instance) item.Instance->SetActive(active);
  }
}

}  // namespace barricade
