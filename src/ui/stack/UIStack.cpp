/*
 * Keeps the open views as pages of groups, bottom first; the last group in that order is the top.
 * Opening pauses or covers the present top, builds a group from the pool, puts it on the stack and
 * then sends its opening hooks. Closing takes the group off the stack, sends its closing hooks and
 * gives its views back to the pool. Hooks may open or close views meanwhile, so the top is looked
 * up afresh after them, and shared pointers keep groups and pages alive.
 */
#include "ui/stack/UIStack.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Canvas.h"

namespace barricade {
namespace {

void RequireAll(const UIStack::Templates& templates) {
  // Runs before anything is paused or spawned, so a missing template leaves the stack unchanged.
  if (std::ranges::any_of(templates, std::logical_not())) throw ContentError("A view's template is missing");
}

}  // namespace

REGISTER_COMPONENT(UIStack);

void UIStack::Describe(Type<UIStack>& type) {
  type.Base<UIPool>()
      .Field("CreateGroupObject", &UIStack::CreateGroupObject)
      .Field("CreateCanvasPerObject", &UIStack::CreateCanvasPerObject)
      .Field("CanvasSortOffset", &UIStack::CanvasSortOffset);
}

void UIStack::OnCreate() { ThisCanvas = Object().Get<Canvas>(); }

std::shared_ptr<UIGroup> UIStack::Overlay(const Templates& templates, const Arguments& args) {
  RequireAll(templates);
  PauseTopGroup();
  std::shared_ptr<UIGroup> group = BuildGroup(templates);
  PauseTopGroup();  // a hook may have opened another meanwhile
  if (Pages.empty()) Pages.push_back(std::make_shared<UIPage>());
  Enter(group, args);
  return group;
}

std::shared_ptr<UIGroup> UIStack::Cover(const Templates& templates, bool /*destroyBefore*/, const Arguments& args) {
  RequireAll(templates);
  CoverTopPage();
  std::shared_ptr<UIGroup> group = BuildGroup(templates);
  CoverTopPage();  // likewise
  Pages.push_back(std::make_shared<UIPage>());
  Enter(group, args);
  return group;
}

void UIStack::Back(bool destroy) {
  const std::shared_ptr<UIGroup> top = TopGroup();
  if (!top) {
    Log::Error("没有任何界面可以回退");
    return;
  }
  Leave(top, destroy);
  ResumeTop();
}

void UIStack::BackTo(std::shared_ptr<UIGroup> group, bool destroy) {
  if (!TopGroup()) {
    Log::Error("fail");
    return;
  }
  // With A, B and C open, going back to A closes C and then B, and B is not resumed in between. A
  // null group, or one that is not open, is never met, so everything closes.
  for (auto top = TopGroup(); top && top != group; top = TopGroup()) Leave(top, destroy);
  ResumeTop();
}

void UIStack::BackSpecified(std::shared_ptr<UIGroup> group, bool destroy) {
  if (!group) return;
  // Closing the top exposes another group, which Back resumes. Closing one further down leaves the
  // top as it is, so only the canvas order is renewed.
  if (group == TopGroup()) return Back(destroy);
  Leave(group, destroy);
  UpdateCanvasOrder();
}

void UIStack::Raise(const std::shared_ptr<UIGroup>& group) {
  if (!group || !Contains(*group) || group == TopGroup()) return;
  const auto from =
      std::ranges::find_if(Pages, [&](const auto& page) { return std::ranges::count(page->groups, group) > 0; });
  // Read now, because dropping empty pages may erase this page and invalidate `from`.
  const bool hidden = (*from)->IsCovered();
  std::erase((*from)->groups, group);
  // A page remains, since the group was not the top and so another one is open.
  DropEmptyPages();
  PauseTopGroup();
  Pages.back()->groups.push_back(group);
  // A group can owe two resumes: one for its covered page and one for a group that lay over it
  // there.
  if (hidden) group->SendDeCover();
  group->SendDeOverlay();
  UpdateCanvasOrder();
}

// Null when there is no stack above the object or no open group holds it, as with a view spawned
// without going on the stack.
std::shared_ptr<UIGroup> UIStack::GroupOf(const SceneObject& object) {
  const Ref<UIStack> stack = object.GetInParent<UIStack>();
  if (!stack) return nullptr;
  for (const auto& group : stack->Groups()) {
    if (group->Holds(object)) return group;
  }
  return nullptr;
}

bool UIStack::CloseGroupOf(const SceneObject& object) {
  const std::shared_ptr<UIGroup> group = GroupOf(object);
  if (group) group->BackThis();
  return group != nullptr;
}

void UIStack::UpdateCanvasOrder() {
  if (!CreateCanvasPerObject || Pages.empty()) return;
  // From an order of 100 with an offset of 10, three active views get 100, 110 and 120. An
  // inactive view uses up no number, and covered pages are not renumbered.
  int order = ThisCanvas->EffectiveOrder();
  for (const auto& group : Pages.back()->groups) {
    for (const UIItem& item : group->items) {
      if (!item.InstanceCanvas || !item.Instance->ActiveSelf()) continue;
      item.InstanceCanvas->overrideSorting = true;
      item.InstanceCanvas->sortingLayer = ThisCanvas->EffectiveLayer();
      item.InstanceCanvas->sortingOrder = order;
      order += CanvasSortOffset;
    }
  }
}

std::shared_ptr<UIGroup> UIStack::TopGroup() const {
  const std::vector<std::shared_ptr<UIGroup>> groups = Groups();
  return groups.empty() ? nullptr : groups.back();
}

// Returns a copy, so a caller can go through it while groups open or close.
std::vector<std::shared_ptr<UIGroup>> UIStack::Groups() const {
  std::vector<std::shared_ptr<UIGroup>> groups;
  for (const auto& page : Pages) groups.insert(groups.end(), page->groups.begin(), page->groups.end());
  return groups;
}

bool UIStack::Contains(const UIGroup& group) const {
  return std::ranges::any_of(Groups(), [&](const auto& open) { return open.get() == &group; });
}

std::shared_ptr<UIGroup> UIStack::BuildGroup(const Templates& templates) {
  auto group = std::make_shared<UIGroup>();
  // Needed before Spawn, which goes through the stack. The group is not on a page yet, so IsOpen()
  // is false during OnUISpawned.
  group->Stack = this;
  if (CreateGroupObject) group->container = AnchoredRect::Create("Group", Object(), Anchor::Stretch)->Object();
  for (const Ref<SceneObject>& source : templates) group->items.push_back({source});
  group->Spawn();
  OnUIGroupCreated(*group);
  return group;
}

UIItem UIStack::SpawnItem(Ref<SceneObject> source, const Ref<SceneObject>& container) {
  const Ref<SceneObject> view = Spawn(source);
  // The container fills the stack's rectangle, so the view stays where it is.
  if (container) view->SetParent(container, Keep::Local);
  const Ref<Canvas> canvas = CreateCanvasPerObject ? view->GetOrAdd<Canvas>() : nullptr;
  // The behaviours are collected once, so a component added later gets no stack notices.
  return {source, view, canvas, view->GetAll<IUIStackBehaviour>()};
}

void UIStack::Enter(const std::shared_ptr<UIGroup>& group, const Arguments& args) {
  // On the stack before the hooks, so that a view can close itself from OnUIShow.
  Pages.back()->groups.push_back(group);
  UpdateCanvasOrder();
  group->SendEnterStack(args);
}

// An emptied page stays until the hooks have run, so that a view they open takes the closed one's place.
void UIStack::Leave(const std::shared_ptr<UIGroup>& group, bool destroy) {
  // Off the stack before the hooks, so CloseThis called from OnUIClose finds no group and does
  // nothing.
  for (const auto& page : Pages) std::erase(page->groups, group);
  group->SendLeaveStack();
  group->Despawn(destroy);
  DropEmptyPages();
}

void UIStack::PauseTopGroup() {
  // The last page is checked itself, because TopGroup would pass over an empty one and answer a
  // group from the page below.
  if (!Pages.empty() && !Pages.back()->groups.empty()) TopGroup()->SendBeenOverlay();
}

void UIStack::CoverTopPage() {
  DropEmptyPages();
  // The extra shared pointer keeps the page alive if a hook removes it from the stack.
  if (!Pages.empty()) std::shared_ptr(Pages.back())->SendBeenCover();
}

void UIStack::DropEmptyPages() {
  // Walks a copy, because pages are removed during the loop.
  for (const auto& page : std::vector(Pages)) {
    if (page->groups.empty()) RemoveAnyInStack(Pages, page);
  }
}

void UIStack::ResumeTop() {
  // Uncovers before lifting the overlay; either step sends nothing unless its pause came earlier.
  if (!Pages.empty()) std::shared_ptr(Pages.back())->SendDeCover();
  if (const std::shared_ptr<UIGroup> top = TopGroup()) top->SendDeOverlay();
  UpdateCanvasOrder();
}

}  // namespace barricade
