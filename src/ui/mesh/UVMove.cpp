/*
 * Adds Speed times the frame's duration to a running offset and writes that to the material on
 * each update. The renderer is looked up at creation unless one was already assigned.
 */
#include "ui/mesh/UVMove.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(UVMove);

void UVMove::Describe(Type<UVMove>& type) {
  type.Field("Speed", &UVMove::Speed)
      .Field("PropertyName", &UVMove::PropertyName)
      .Field("Renderer", &UVMove::Renderer)
      .Field("SharedMaterial", &UVMove::SharedMaterial);
}

void UVMove::OnCreate() {
  if (!Renderer) Renderer = Object().Get<engine::Renderer>();
}

void UVMove::OnUpdate() {
  _offset += Speed * Time::Delta();
  (SharedMaterial ? *Renderer->SharedMaterial() : Renderer->OwnMaterial()).SetTextureOffset(PropertyName, _offset);
}

}  // namespace barricade
