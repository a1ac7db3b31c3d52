/*
 * Moves the pointer's rectangle after the focused item in each late update, and resizes it as well
 * when fitItem is set.
 */
#include "ui/focus/FocusFinger.h"

#include "engine/reflect/Type.h"

namespace barricade {
namespace {

// The share of the remaining way that would be covered in a second.
constexpr float GlideRate = 15;

}  // namespace

REGISTER_COMPONENT(FocusFinger);

void FocusFinger::Describe(Type<FocusFinger>& type) {
  type.Field("traContent", &FocusFinger::traContent).Field("fitItem", &FocusFinger::fitItem);
}

void FocusFinger::SetData(Ref<FocusItem> item) {
  Object().SetActive(true);
  _item = std::move(item);
}

void FocusFinger::OnLateUpdate() {
  traContent->Object().SetActive(_item && _item->Object().IsActive());
  if (!_item) return;
  // Reading the flag also sets it again, so a jump lasts one update with a share of 1; a glide
  // with a delta of 0.02 covers 0.3 of what is left.
  const float share = std::exchange(_item->UseLerpEffect, true) ? Time::RealDelta() * GlideRate : 1;
  SetPositionDir(Lerp(traContent->Object().Position(), _item->GetFocusPos(false), share));
  if (!fitItem) return;
  const AnchoredRect& rect = _item->PointedRect();
  const Vec2 scale = Vec2(rect.Object().WorldScale()) / Vec2(Object().WorldScale());
  traContent->SetSize(Lerp(traContent->Size(), rect.Size() * glm::abs(scale), share));
}

}  // namespace barricade
