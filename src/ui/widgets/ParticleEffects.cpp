/*
 * Three independent components adjust how effects are drawn: one offsets sorting orders, one gives
 * a rectangle's world bounds to a clipping material, and one assigns the first of a list of
 * materials. The sorting one records the original orders at creation and adds to those, so sorting
 * every frame does not add up.
 */
#include "ui/widgets/ParticleEffects.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Canvas.h"

namespace barricade {

REGISTER_COMPONENT(UIEffectOrder);
REGISTER_COMPONENT(ParticleMask);
REGISTER_COMPONENT(MulMatParticle);

void UIEffectOrder::Describe(Type<UIEffectOrder>& type) {
  type.Field("addSortingOrder", &UIEffectOrder::addSortingOrder).Field("once", &UIEffectOrder::once);
}

void UIEffectOrder::OnCreate() {
  // Collected once, so renderers added below later are not sorted.
  for (const Ref<Renderer>& renderer : Object().GetAllInChildren<Renderer>())
    renderers.push_back({renderer, renderer->sortingOrder});
  selfCanvas = Object().Get<Canvas>();
  if (selfCanvas) selfCanvasOriginOrder = selfCanvas->sortingOrder;
}

void UIEffectOrder::OnLateUpdate() {
  // The search starts at the parent, or the object's own canvas could serve as its own base.
  const Ref<Canvas> canvas = Object().Parent() ? Object().Parent()->GetInParent<Canvas>() : nullptr;
  // Leaves before `once` is looked at, so the component stays enabled and tries again on the next
  // frame.
  if (!canvas) return Log::Error("canvas not found in parent");
  const int base = canvas->EffectiveOrder() + addSortingOrder;
  for (const auto& [renderer, originSortOrder] : renderers) {
    if (!renderer) continue;
    renderer->sortingLayer = canvas->EffectiveLayer();
    // Under a canvas of order 10 with 1 added, renderers of 0 and 2 get 11 and 13 and keep their
    // sequence.
    renderer->sortingOrder = base + originSortOrder;
  }
  if (selfCanvas) selfCanvas->sortingOrder = base + selfCanvasOriginOrder;
  if (once) SetEnabled(false);
}

void ParticleMask::Describe(Type<ParticleMask>& type) {
  type.Requires<AnchoredRect>().Field("_Material", &ParticleMask::_Material);
}

void ParticleMask::OnStart() {
  if (!_Material) return Log::Error("{} has no material to clip", Object().Path());
  const std::array<Vec3, 4> corners = Object().Get<AnchoredRect>()->WorldCorners();
  // Corners 0 and 2 are opposite ones, taken as the least and the greatest x and y.
  _Material->SetFloat("_MinX", corners[0].x);
  _Material->SetFloat("_MinY", corners[0].y);
  _Material->SetFloat("_MaxX", corners[2].x);
  _Material->SetFloat("_MaxY", corners[2].y);
}

void MulMatParticle::Describe(Type<MulMatParticle>& type) {
  type.Property("mats", &MulMatParticle::Materials, &MulMatParticle::SetMaterials);
}

void MulMatParticle::SetMaterials(std::vector<MaterialPtr> materials) {
  mats = std::move(materials);
  if (!mats.empty()) Object().Get<Renderer>()->SetSharedMaterial(mats.front());
}

}  // namespace barricade
