#include "shell/guide/BlockClick.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/tween/Tween.h"
#include "shell/guide/ModPlot.h"
#include "ui/mesh/DarkHole.h"

namespace barricade {
namespace {

// The hole closes in on the target from one multiple of its size to another.
constexpr float OpenFactor = 5;
constexpr float ClosedFactor = 1.5f;
constexpr float CloseTime = 0.3f;
// A longer side gets no wider a rim than this one, or the hole would light the target's neighbours too.
constexpr float LongestGrowingSide = 96;

}  // namespace

REGISTER_COMPONENT(BlockClick);

void BlockClick::Describe(Type<BlockClick>& type) {
  type.Requires<AnchoredRect>()
      .Field("top", &BlockClick::top)
      .Field("bottom", &BlockClick::bottom)
      .Field("left", &BlockClick::left)
      .Field("right", &BlockClick::right)
      .Field("target", &BlockClick::target)
      .Field("darkMask", &BlockClick::darkMask);
}

void BlockClick::OnEnable() {
  PlaceBlockers();
  holeFactor_ = OpenFactor;
  tween::Kill(this);
  tween::Value(this, OpenFactor, ClosedFactor, CloseTime, [this](float factor) { holeFactor_ = factor; }).InRealTime();
}

void BlockClick::OnLateUpdate() {
  PlaceBlockers();
  if (darkMask) PlaceHole();
}

void BlockClick::OnDisable() {
  const Ref<ModPlot> layer = ModPlot::Ins();
  if (!darkMask || !layer || !layer->darkHole) return;
  // The hole is the scene's one: a guide view that takes over from this one in the same frame may have placed it.
  const auto othersHold = [this](const Ref<BlockClick>& other) {
    return other.Get() != this && other->darkMask && other->IsActiveAndEnabled();
  };
  if (std::ranges::none_of(layer->Object().GetAllInChildren<BlockClick>(), othersHold))
    layer->darkHole->Object().SetActive(false);
}

void BlockClick::PlaceBlockers() {
  const Vec2 room = (Object().Get<AnchoredRect>()->Size() - target->Size()) / 2.0f;
  const Vec2 at = target->Object().LocalPosition();
  top->SetHeight(room.y - at.y);
  bottom->SetHeight(room.y + at.y);
  left->SetWidth(room.x + at.x);
  right->SetWidth(room.x - at.x);
}

void BlockClick::PlaceHole() const {
  const Vec2 size = target->Size() + glm::min(target->Size(), Vec2(LongestGrowingSide)) * (holeFactor_ - 1);
  const AnchoredRect& frame = *Object().Get<AnchoredRect>();
  const Vec2 pixelsPerUnit = frame.ScreenRect().size / frame.Size();
  DarkHole& hole = *ModPlot::Ins()->darkHole;
  hole.Object().SetActive(true);
  hole.SetByWorld(target->WorldCenter(), size * pixelsPerUnit);
}

}  // namespace barricade
