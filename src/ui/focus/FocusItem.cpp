/*
 * Lets one element take part in arrow-key navigation. Enabling it starts a routine that announces
 * it to the FocusManager, waits, finds its root and registers it; disabling stops that routine and
 * withdraws the item. On an arrow key, Get tries the explicit neighbour and then a search that
 * scores the listed candidates by distance, direction and kinship. A confirm release ends in
 * DoPointerClick, which sends the click and then holds the first focus.
 */
#include "ui/focus/FocusItem.h"

#include "engine/reflect/Type.h"
#include "engine/scene/World.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/ScrollView.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/ScrollFollowing.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

Vec3 UnitOf(FocusDirType dir) {
  // Indexed by the enum's value, so the order here must stay that of FocusDirType.
  const std::array<Vec3, 4> units{-axis::Right, axis::Right, axis::Up, -axis::Up};
  return units.at(static_cast<size_t>(dir));
}

}  // namespace

REGISTER_COMPONENT(FocusItem);

void FocusItem::Describe(Type<FocusItem>& type) {
  type.Requires<AnchoredRect>()
      .Field("ForceFirstFocus", &FocusItem::ForceFirstFocus)
      .Field("FirstFocus", &FocusItem::FirstFocus)
      .Field("TraceFirstFocus", &FocusItem::TraceFirstFocus)
      .Field("Root", &FocusItem::Root)
      .Field("Target", &FocusItem::Target)
      .Field("OffsetPos", &FocusItem::OffsetPos)
      .Field("ForceFocusPos", &FocusItem::ForceFocusPos)
      .Field("IsShowEffect", &FocusItem::IsShowEffect)
      .Field("UseLerpEffect", &FocusItem::UseLerpEffect)
      .Field("IgnoreAlpha", &FocusItem::IgnoreAlpha)
      .Field("FollowScrolling", &FocusItem::FollowScrolling)
      .Field("IsPurchase", &FocusItem::IsPurchase)
      .Field("DisWeight", &FocusItem::DisWeight)
      .Field("AngleWeight", &FocusItem::AngleWeight)
      .Field("RootWeight", &FocusItem::RootWeight)
      .Field("Dot", &FocusItem::Dot)
      .Field("isActive", &FocusItem::isActive);
  DescribeDirections(type, &FocusItem::disabled, "Disable", "");
  DescribeDirections(type, &FocusItem::neighbours, "", "");
}

bool FocusItem::IsActive() const {
  if (!Object().IsActive() || !Enabled() || !isActive) return false;
  const Ref<Image> image = Object().Get<Image>();
  const bool greyed = image && (!image->raycastTarget || QuibGrey::IsGrey(*image));
  // A list scrolls only by its focus, so there a greyed button has to take it too.
  if (greyed && !(FollowScrolling && Object().GetInParent<ScrollView>())) return false;
  const Ref<CanvasGroup> group = Object().Get<CanvasGroup>();
  // A missing image or group does not count as transparent, so an element without either passes.
  return IgnoreAlpha || ((!image || image->Alpha() > 0) && (!group || group->alpha > 0));
}

Vec3 FocusItem::GetFocusPos(bool ignorePos) const {
  const AnchoredRect& rect = ignorePos ? *Object().Get<AnchoredRect>() : PointedRect();
  return rect.WorldCenter() + Vec3(OffsetPos, 0);
}

AnchoredRect& FocusItem::PointedRect() const {
  return ForceFocusPos && ForceFocusPos->Object().IsActive() ? *ForceFocusPos : *Object().Get<AnchoredRect>();
}

Ref<FocusItem> FocusItem::Get(FocusDirType dir, const FocusItems& list) {
  // These exits come before ReleaseFirst, so a blocked arrow leaves the first focus held.
  if (list.empty() || disabled[dir]) return this;
  const Ref<FocusItem> next = Neighbour(dir) ? Neighbour(dir) : Find(dir, list);
  ReleaseFirst();
  return next ? next : this;
}

Ref<FocusItem> FocusItem::Find(FocusDirType dir, const FocusItems& list) {
  return FollowScrolling ? SearchAcrossLists(*this, UnitOf(dir), list) : Search(UnitOf(dir), list);
}

Ref<FocusItem> FocusItem::Neighbour(FocusDirType dir) {
  return neighbours[dir] && neighbours[dir]->IsActive() ? neighbours[dir] : nullptr;
}

Ref<FocusItem> FocusItem::Search(Vec3 dir, const FocusItems& list) const {
  Ref<FocusItem> best;
  float bestScore = 0;
  for (const Ref<FocusItem>& candidate : list) {
    if (!candidate || candidate == this || !candidate->IsActive()) continue;
    // A score of 0 never wins, and on a tie the earlier item in the list stays.
    if (const float score = Score(*candidate, dir); score > bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

float FocusItem::BestScore(const FocusItem& candidate) const {
  float best = 0;
  for (const FocusDirType dir : {FocusDirType::Left, FocusDirType::Right, FocusDirType::Up, FocusDirType::Down})
    best = std::max(best, Score(candidate, UnitOf(dir)));
  return best;
}

float FocusItem::Score(const FocusItem& candidate, Vec3 dir) const {
  const Vec3 way = candidate.GetFocusPos(true) - GetFocusPos(true);
  const float dot = glm::dot(Normalized(way), dir);
  // At the default Dot of 0.2, candidates up to about 78 degrees off the key's direction pass.
  if (dot <= MinimumDot()) return 0;
  if (way == Vec3(0)) {
    Log::Error("找到完全重合的点，跳过{}", candidate.Object().name);
    return 0;
  }
  const float nearness = DisWeight / glm::length(way);
  const float alignment = dot > 0.99f ? AlignmentBonus(candidate, nearness) : 0;
  // With default weights, a candidate straight ahead at a distance of 0.5 scores 2 + 1 = 3, or
  // 1503 as a sibling, while one at 2 with a dot of 0.8 scores 1.3.
  return nearness + AngleWeight * dot + alignment + (candidate.Root == Root ? RootWeight : 0);
}

float FocusItem::AlignmentBonus(const FocusItem& candidate, float nearness) const {
  // Nearness is DisWeight over distance, so at a weight of 1 this admits distances below about
  // 0.91.
  return nearness > 1.1f ? FamilyBonus(candidate) : 0;
}

float FocusItem::FamilyBonus(const FocusItem& candidate) const {
  const Ref<SceneObject> parent = candidate.Object().Parent();
  return parent == Object().Parent() || parent == &Object() ? 1500 : 0;
}

void FocusItem::OnFocused() { AnnounceFocus(FocusManager::Ins()->ClickEnable); }

// The selection is cleared and the list scrolled even when the event is withheld.
void FocusItem::AnnounceFocus(bool raiseEvent) {
  if (raiseEvent) OnGetFocus.Raise();
  Pointer::ClearSelection();
  if (FollowScrolling) ScrollIntoView(*this);
}

void FocusItem::OnLostFocuse() {
  if (FocusManager::Ins()->ClickEnable) OnLoseFocus.Raise();
}

bool FocusItem::MayClick() const { return IsShowEffect && FocusManager::Ins()->ClickEnable; }

void FocusItem::DoPointerClick() {
  if (MayClick()) Pointer::SendClick(Object());
  // Opens the gate and holds the first focus even if no click was sent.
  FocusManager::Ins()->CanUpdate = true;
  HoldFirst();
}

void FocusItem::HoldFirst() { FocusManager::Ins()->Held(*this); }

void FocusItem::ReleaseFirst() { FocusManager::Ins()->Released(*this); }

std::string FocusItem::EncodeString() const {
  std::string names;
  Ref<SceneObject> object = Object();
  // Prepending each parent gives Ok in Row in Panel under the root Shop the name ShopPanelRowOk;
  // beyond three levels only the root's name counts.
  for (int depth = 0; object && depth < 3; ++depth, object = object->Parent()) names.insert(0, object->name);
  return Root ? Root->Object().name + names : names;
}

void FocusItem::OnCreate() {
  if (!Target) Target = Object().GetOrAdd<AnchoredRect>();
  World::Current().OnSceneLoaded.Subscribe(this, [this] {
    if (IsActive()) OnEnable();
  });
}

void FocusItem::OnEnable() {
  // A loaded scene calls this again for items already enabled, and two routines must not run side
  // by side.
  registration_.Stop();
  registration_ = StartRoutine(Register());
}

void FocusItem::OnDisable() {
  registration_.Stop();
  const Ref<FocusManager> manager = FocusManager::Existing();
  if (!manager) return;
  manager->Arrived(*this);
  // Hidden before it could register, it must not leave the gate closed for good.
  if (std::exchange(registering_, false) && manager->Enable()) manager->CanUpdate = true;
  // Notes where the item stood, which a later pick needs to find its heir, before UnRegister drops
  // it from its scope.
  manager->Leave(*this);
  manager->UnRegister(Root, this);
}

void FocusItem::FindRoot() {
  // A root that was set or found before is kept, even if the item has moved to another parent
  // since.
  if (!Root) Root = FocusRoot::Of(Object());
}

Routine FocusItem::Register() {
  registering_ = true;
  FocusManager::Ins()->CanUpdate = false;
  FocusManager::Ins()->Arrive(this);
  co_await NextFrame();
  co_await NextFrame();
  registering_ = false;
  FindRoot();
  // The callback runs once the item is listed; a manager that is not enabled does neither.
  FocusManager::Ins()->Register(Root, this, [] { FocusManager::Ins()->CanUpdate = true; });
  // The focus moves in the late update of the next frame, after the list is renewed.
  co_await NextFrame();
  FocusManager::Ins()->Arrived(*this);
}

}  // namespace barricade
