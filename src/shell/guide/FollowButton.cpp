/*
 * Every late update makes sure of a button, lays the target over it and switches the content on or
 * off. Find narrows the top group's controls down with Matches, and Adopt ties the choice to this
 * component and locks the list around it. Followed tests the adopted button anew at each call, so
 * one that is inactive or covered counts as none without being forgotten.
 */
#include "shell/guide/FollowButton.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/ScrollView.h"
#include "shell/layers/ModMenu.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/KeyTargets.h"
#include "ui/focus/ScrollFollowing.h"

namespace barricade {
namespace {

std::vector<Ref<Control>> ButtonsOnTop() {
  std::vector<Ref<Control>> buttons;
  const std::shared_ptr<UIGroup> top = ModMenu::Ins()->TopGroup();
  if (!top) return buttons;
  for (const UIItem& view : top->items)
    std::ranges::copy(view.Instance->GetAllInChildren<Control>(), std::back_inserter(buttons));
  return buttons;
}

// The object itself counts too, and the climb ends at the root.
bool IsWithin(const SceneObject& object, const std::string& name) {
  return object.name == name || (object.Parent() && IsWithin(*object.Parent(), name));
}

}  // namespace

REGISTER_COMPONENT(FollowButton);

void FollowButton::Describe(Type<FollowButton>& type) {
  type.Field("handler", &FollowButton::handler)
      .Field("within", &FollowButton::within)
      .Field("target", &FollowButton::target)
      .Field("content", &FollowButton::content)
      .Field("onPressed", &FollowButton::onPressed)
      .Method("Press", &FollowButton::Press);
}

Ref<Control> FollowButton::Followed() const {
  const std::shared_ptr<UIGroup> top = ModMenu::Ins()->TopGroup();
  return button_ && button_->Object().IsActive() && top && top->Holds(button_->Object()) ? button_ : nullptr;
}

Ref<Control> FollowButton::Shown() const {
  const std::shared_ptr<UIGroup> own = UIStack::GroupOf(Object());
  // A guide that is in no group has nothing to lie under, so it counts as the top one.
  return !own || own == own->Stack->TopGroup() ? Followed() : nullptr;
}

void FollowButton::Press() const {
  if (const Ref<Control> button = Followed()) Pointer::SendClick(button->Object());
}

void FollowButton::OnLateUpdate() {
  // A place on the screen means something only once: later another view may be there.
  if (!Followed() && (!button_ || !handler.empty())) {
    if (const Ref<Control> found = Find()) Adopt(*found);
  }
  // Goes by Followed, not Shown, so the target keeps its place while the content is hidden and is
  // right when it comes back.
  if (const Ref<Control> button = Followed()) Cover(button->Frame());
  content->SetActive(static_cast<bool>(Shown()));
}

bool FollowButton::Matches(const Control& button) const {
  if (!within.empty() && !IsWithin(button.Object(), within)) return false;
  if (handler == WayOut) return static_cast<bool>(button.Object().Get<FocusCancelItem>());
  return handler.empty() || std::ranges::count(button.BoundHandlers().list, handler, &Handler::name) > 0;
}

Ref<Control> FollowButton::Find() const {
  std::vector<Ref<Control>> buttons = ButtonsOnTop();
  std::erase_if(buttons, [this](const Ref<Control>& button) { return !Matches(*button); });
  if (buttons.empty()) return nullptr;
  // With a handler the order of the group's views decides, not the distance.
  if (!handler.empty()) return buttons.front();
  // Measured from where the target was laid out. That holds because without a handler the search
  // stops at the first find, before Cover has moved the target.
  return std::ranges::min(buttons, {}, [place = Vec2(target->WorldCenter())](const Ref<Control>& button) {
    return glm::distance(Vec2(button->Frame().WorldCenter()), place);
  });
}

void FollowButton::Adopt(Control& button) {
  button_ = button;
  // Other kinds of control can be followed as well, but only a Button raises onPressed.
  if (auto* plain = dynamic_cast<Button*>(&button)) plain->onClick.Subscribe(this, [this] { onPressed.Raise(); });
  if (const Ref<FocusItem> item = button.Object().Get<FocusItem>()) ScrollIntoView(*item);
  LockList(button.Object().GetInParent<ScrollView>());
}

void FollowButton::LockList(Ref<ScrollView> list) {
  // The old list must get its axes back before new ones are read. If the same vertical list were
  // locked twice without this, the second pass would save false for it, and it could never scroll
  // again.
  UnlockList();
  lockedList_ = list;
  if (!list) return;
  listHorizontal_ = std::exchange(list->horizontal, false);
  listVertical_ = std::exchange(list->vertical, false);
}

void FollowButton::UnlockList() {
  if (!lockedList_) return;
  lockedList_->horizontal = listHorizontal_;
  lockedList_->vertical = listVertical_;
}

void FollowButton::Cover(const AnchoredRect& rect) const {
  const SceneObject& space = *target->Object().Parent();
  // Corners 0 and 2 lie opposite each other. If they come out at (10, 20) and (110, 60) in the
  // parent's space, the target becomes 100 by 40 around (60, 40).
  const std::array<Vec3, 4> corners = rect.WorldCorners();
  const Vec2 low = space.InverseTransformPoint(corners[0]);
  const Vec2 high = space.InverseTransformPoint(corners[2]);
  target->SetSize(glm::abs(high - low));
  target->Object().SetLocalPosition(Vec3((low + high) / 2.0f, 0));
}

}  // namespace barricade
