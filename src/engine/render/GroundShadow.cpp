/*
 * Draws the mesh of its object's `MeshRenderer` a second time, with this component's own material,
 * tint and order. It adds nothing while that renderer or its mesh is missing.
 */
#include "engine/render/GroundShadow.h"

#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr Color UsualColor{0.1f, 0.09f, 0.25f, 0.32f};
constexpr int BeforeMarksOnTheGround = -10;

}  // namespace

void GroundShadow::Describe(Type<GroundShadow>& type) { type.Base<Renderer>(); }

GroundShadow::GroundShadow() {
  color = UsualColor;
  sortingOrder = BeforeMarksOnTheGround;
}

void GroundShadow::Draw(DrawList& list) {
  const Ref<MeshRenderer> caster = Object().Get<MeshRenderer>();
  // There is no `IsInView` test, since a shadow can reach into view from a caster outside it.
  if (caster && caster->mesh) list.Add(DrawOf(*caster->mesh));
}

REGISTER_COMPONENT(GroundShadow);

}  // namespace engine
