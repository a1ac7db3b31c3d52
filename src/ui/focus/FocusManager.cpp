#include "ui/focus/FocusManager.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/reflect/Type.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusInputListener.h"

namespace barricade {
namespace {

template <class T>
Ref<T> LastOf(const std::vector<Ref<T>>& list) {
  return list.empty() ? nullptr : list.back();
}

}  // namespace

REGISTER_COMPONENT(FocusManager);

Ref<FocusManager> FocusManager::Ins() { return AutoInstance<FocusManager>("FocusManager(AUTO)"); }

Ref<FocusManager> FocusManager::Existing() { return InstanceSlot<FocusManager>(); }

void FocusManager::OnCreate() { Object().GetOrAdd<FocusInputListener>(); }

void FocusManager::SetEnable(bool enable) {
  if (enable && !_Enable) InitFocus();
  _Enable = enable;
}

void FocusManager::InitFocus() {
  OnLoseFocus.Raise();
  CanUpdate = ClickEnable = BackEnable = true;
  if (std::exchange(keysWired_, true)) return;
  WireKeys();
  OnGetFocus.Subscribe(this, [](Ref<FocusItem> item) {
    if (FocusFinger::Ins()) FocusFinger::Ins()->SetData(item);
  });
}

void FocusManager::WireKeys() {
  const auto forward = [this](Event<>& key, auto target, auto method) {
    key.Subscribe(this, [=] {
      if (const auto receiver = target()) std::invoke(method, *receiver);
    });
  };
  const auto focused = [this] { return Settling() ? nullptr : CurrentFocusItem; };
  const auto backTarget = [this] { return BackTarget(); };
  const auto menuTarget = [this] { return LastOf(MenuItems); };
  const auto homeTarget = [this] { return LastOf(HomeItems); };

  FocusInputListener& keys = *FocusInputListener::Ins();
  keys.OnLeft.Subscribe(this, [this] { Move(FocusDirType::Left); });
  keys.OnRight.Subscribe(this, [this] { Move(FocusDirType::Right); });
  keys.OnUp.Subscribe(this, [this] { Move(FocusDirType::Up); });
  keys.OnDown.Subscribe(this, [this] { Move(FocusDirType::Down); });
  forward(keys.OnPointerDown, focused, &FocusItem::OnPointerDown);
  // A press that began on the view beneath ends there without a click.
  keys.OnPointerUp.Subscribe(this, [this] {
    if (!CurrentFocusItem) return;
    Settling() ? CurrentFocusItem->OnPointerDropped() : CurrentFocusItem->OnPointerUp();
  });
  forward(keys.OnPointerDropped, focused, &FocusItem::OnPointerDropped);
  forward(keys.OnBackDown, backTarget, &FocusCancelItem::OnBackDown);
  forward(keys.OnBackUp, backTarget, &FocusCancelItem::OnBackUp);
  forward(keys.OnMenu, menuTarget, &FocusMenuItem::OnMenu);
  forward(keys.OnHome, homeTarget, &FocusHomeItem::OnHome);
}

void FocusManager::Move(FocusDirType dir) {
  if (Settling()) return;
  CurrentFocusItem ? Focus(CurrentFocusItem->Get(dir, CurrentFocusItems())) : OnUpdateList();
}

Ref<FocusCancelItem> FocusManager::BackTarget() {
  Ref<FocusCancelItem> target = LastOf(CancelItems);
  if (!target || ShieldCancelItems.empty()) return target;
  // The scope that the shield keeps is not known yet.
  if (Settling()) return nullptr;
  const FocusContainer* scope = LastFocusContainer();
  return scope && scope->Root == target->Root ? target : nullptr;
}

void FocusManager::Register(Ref<FocusRoot> root, Ref<FocusItem> item, const std::function<void()>& onDone) {
  if (!_Enable) return;
  const auto found = std::ranges::find(Containers, root, &FocusContainer::Root);
  FocusItems& items = found != Containers.end() ? found->Items : Containers.emplace_back(FocusContainer{root}).Items;
  if (item && std::ranges::find(items, item) == items.end()) items.push_back(item);
  if (onDone) onDone();
  StartRoutine(UpdateList());
}

void FocusManager::UnRegister(Ref<FocusRoot> root, Ref<FocusItem> item) {
  if (!_Enable) return;
  if (const auto found = std::ranges::find(Containers, root, &FocusContainer::Root); found != Containers.end()) {
    std::erase(found->Items, item);
    if (found->Items.empty()) Containers.erase(found);
  }
  if (Object().IsActive()) StartRoutine(UpdateList());
}

void FocusManager::Arrive(Ref<FocusItem> item) {
  if (_Enable && std::ranges::find(arriving_, item) == arriving_.end()) arriving_.push_back(std::move(item));
}

void FocusManager::Arrived(const FocusItem& item) { std::erase(arriving_, &item); }

void FocusManager::Leave(FocusItem& item) {
  const FocusPlace place = FocusPlace::Of(item);
  if (!_Enable || !place.root) return;
  Holder* holder = HolderOf(place.root);
  if (holder && holder->item == &item) {
    holder->place = place;
  } else if (!holder && CurrentFocusItem == &item) {
    // The focused item went while its view stays: the next press should do what the player sees in its place.
    Hold(item).place = place;
  }
}

void FocusManager::Held(FocusItem& item) {
  if (_Enable && item.Root) Hold(item);
}

void FocusManager::Released(const FocusItem& item) {
  std::erase_if(holders_, [&](const Holder& holder) {
    return holder.root == item.Root && (holder.item == &item || holder.standIn == &item);
  });
}

std::vector<std::string> FocusManager::FirstFocusItems() const {
  std::vector<std::string> traces;
  for (const Holder& holder : holders_) {
    if (!holder.trace.empty()) traces.push_back(holder.trace);
  }
  return traces;
}

void FocusManager::AddFirstFocus(const std::string& text) {
  if (!text.empty() && !ContainsFirstFocus(text)) holders_.push_back(Holder{.trace = text});
}

void FocusManager::RemoveFirstFocus(const std::string& text) {
  std::erase_if(holders_, [&](const Holder& holder) { return holder.trace == text; });
}

bool FocusManager::ContainsFirstFocus(const std::string& text) const {
  return !text.empty() && std::ranges::find(holders_, text, &Holder::trace) != holders_.end();
}

FocusManager::Holder& FocusManager::Hold(FocusItem& item) {
  const Ref<FocusRoot> root = item.Root ? item.Root : FocusPlace::Of(item).root;
  const Holder* before = HolderOf(root);
  // A press that hides its own button holds the first focus only after it went, from where it stood.
  FocusPlace place = before && before->item == &item ? before->place : FocusPlace::Of(item);
  std::string trace = item.TraceFirstFocus ? item.EncodeString() : "";
  std::erase_if(holders_,
                [&](const Holder& holder) { return holder.root == root || (!trace.empty() && holder.trace == trace); });
  return holders_.emplace_back(Holder{root, &item, std::move(place), nullptr, std::move(trace)});
}

FocusManager::Holder* FocusManager::HolderOf(const Ref<FocusRoot>& root) {
  const auto found = std::ranges::find(holders_, root, &Holder::root);
  return root && found != holders_.end() ? &*found : nullptr;
}

FocusManager::Holder* FocusManager::HolderAmong(const FocusItems& candidates) {
  // A scope that is gone is forgotten, unless its holder is traced to the next instance of its view.
  std::erase_if(holders_, [](const Holder& holder) { return !holder.root && holder.trace.empty(); });
  for (Holder& holder : std::views::reverse(holders_)) {
    if (!holder.root) {
      const auto traced = std::ranges::find_if(candidates, [&](const Ref<FocusItem>& item) {
        return !item->IsPurchase && item->EncodeString() == holder.trace;
      });
      if (traced == candidates.end()) continue;
      holder.root = (*traced)->Root;
      holder.item = *traced;
    }
    if (std::ranges::find(candidates, holder.root, &FocusItem::Root) != candidates.end()) return &holder;
  }
  return nullptr;
}

bool FocusManager::Settling() {
  std::erase(arriving_, nullptr);
  if (!CurrentFocusItem || !CurrentFocusItem->Root) return false;
  const FocusRoot& current = *CurrentFocusItem->Root;
  const FocusContainer* active = LastFocusContainer();
  // A known scope that is not the active one does not become active by one more item.
  const auto mayLead = [&](const Ref<FocusRoot>& scope) {
    return (active && active->Root == scope) ||
           std::ranges::find(Containers, scope, &FocusContainer::Root) == Containers.end();
  };
  return std::ranges::any_of(arriving_, [&](const Ref<FocusItem>& item) {
    // Before it registers, its view may not have a scope of its own yet.
    const Ref<FocusRoot> scope = item->Root ? item->Root : item->Object().GetInParent<FocusRoot>();
    return !scope || (scope != &current && scope->PriorityLevel >= current.PriorityLevel && mayLead(scope));
  });
}

Routine FocusManager::UpdateList() {
  co_await NextFrame();
  OnUpdateList();
}

void FocusManager::Focus(Ref<FocusItem> item) {
  if (item == CurrentFocusItem) return;
  if (CurrentFocusItem) CurrentFocusItem->OnLostFocuse();
  CurrentFocusItem = item;
  if (!item) return OnLoseFocus.Raise();
  item->OnFocused();
  OnGetFocus.Raise(item);
}

Routine FocusManager::FocusLater(Ref<FocusItem> item) {
  for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
  if (!CurrentFocusItem || !item || CurrentFocusItem->Root == item->Root) Focus(item);
}

FocusItems FocusManager::CurrentFocusItems() const {
  return CurrentFocusItem && CurrentFocusItem->Root ? ItemsAround(*CurrentFocusItem->Root, true) : FocusItems();
}

const FocusContainer* FocusManager::LastFocusContainer() {
  for (FocusContainer& container : Containers) std::erase(container.Items, nullptr);
  std::erase_if(Containers, [](const FocusContainer& container) { return !container.Root || container.Items.empty(); });
  const FocusContainer* active = nullptr;
  for (const FocusContainer& container : Containers) {
    if (!active || container.Root->PriorityLevel >= active->Root->PriorityLevel) active = &container;
  }
  return active;
}

FocusItems FocusManager::LastFocusItems() {
  const FocusContainer* scope = LastFocusContainer();
  return scope ? ItemsAround(*scope->Root, scope->Root->PriorityLevel <= 0) : FocusItems();
}

FocusItems FocusManager::ItemsAround(const FocusRoot& root, bool wholeLayer) const {
  FocusItems items;
  for (const auto& [other, theirs] : Containers) {
    const bool joined = wholeLayer && root.RootLayer != 0 && other && other->RootLayer == root.RootLayer;
    if (other == &root || joined) items.insert(items.end(), theirs.begin(), theirs.end());
  }
  return items;
}

void FocusManager::OnLateUpdate() {
  // Items that register one after another open the gate each time one of them is done, so it alone is not enough.
  std::erase(arriving_, nullptr);
  if (!_needUpdate || std::ranges::any_of(arriving_, &FocusItem::IsRegistering)) return;
  _needUpdate = false;
  const Ref<FocusItem> pick = Pick(LastFocusItems());
  // A view that opens by itself, with no click, should also give the focus back to where it was.
  if (CurrentFocusItem && CurrentFocusItem->IsActive() && pick && pick->Root != CurrentFocusItem->Root &&
      !HolderOf(CurrentFocusItem->Root))
    Hold(*CurrentFocusItem);
  if (pick && pick != CurrentFocusItem) pick->UseLerpEffect = false;
  Focus(pick);
}

// What a press moves the focus to, the heir of the button pressed or the first focus of the view it opened, is never a
// purchase, so that OK pressed again never spends what the player did not aim at. The focus comes to a purchase only by
// an arrow, or back to the one that the player pressed.
Ref<FocusItem> FocusManager::Pick(const FocusItems& candidates) {
  const auto firstMarked = [](const FocusItems& among, bool FocusItem::*mark) -> Ref<FocusItem> {
    const auto found = std::ranges::find_if(among, [&](const auto& item) { return item->IsActive() && *item.*mark; });
    return found != among.end() ? *found : nullptr;
  };

  if (candidates.empty()) return nullptr;
  if (const Ref<FocusItem> forced = firstMarked(candidates, &FocusItem::ForceFirstFocus); forced && !forced->IsPurchase)
    return forced;
  Holder* holder = HolderAmong(candidates);
  const bool holderBack = holder && holder->item && holder->item->IsActive() &&
                          std::ranges::find(candidates, holder->item) != candidates.end();
  // The focus stays, unless it only stood in for the holder, which is back.
  if (std::ranges::find(candidates, CurrentFocusItem) != candidates.end() &&
      !(holderBack && holder->standIn == CurrentFocusItem))
    return CurrentFocusItem;
  if (holderBack) return holder->item;

  // The heir of the holder that went, or else the first that the template names; first in the active scope, then in
  // those of its layer. A purchase named first leaves it to what is nearest and spends nothing.
  const FocusContainer* scope = LastFocusContainer();
  const Ref<FocusRoot> active = scope ? scope->Root : nullptr;
  FocusItems own = candidates;
  std::erase_if(own, [&](const Ref<FocusItem>& item) { return item->Root != active; });
  for (const FocusItems* among : std::array<const FocusItems*, 2>{&own, &candidates}) {
    if (Holder* away = HolderAmong(*among)) {
      if (const Ref<FocusItem> heir = HeirOf(away->place, *among)) return away->standIn = heir;
    }
    if (const Ref<FocusItem> named = firstMarked(*among, &FocusItem::FirstFocus)) {
      if (!named->IsPurchase) return named;
      if (const Ref<FocusItem> heir = HeirOf(FocusPlace::Of(*named), *among)) return heir;
    }
  }
  return FirstInOrder(candidates);
}

Ref<FocusItem> FocusManager::FirstInOrder(const FocusItems& candidates) {
  std::vector<Ref<FocusRoot>> roots;
  for (const Ref<FocusItem>& item : candidates) {
    if (item->Root && std::ranges::find(roots, item->Root) == roots.end()) roots.push_back(item->Root);
  }
  // Copies made by code come after the view's own items in the order of registration, but not in the file.
  for (const Ref<FocusRoot>& root : roots) {
    for (const Ref<FocusItem>& item : root->Object().GetAllInChildren<FocusItem>(true)) {
      if (!item->IsPurchase && item->IsActive() && std::ranges::find(candidates, item) != candidates.end()) return item;
    }
  }
  return candidates.front();
}

}  // namespace barricade
