/*
 * Caches what a graphic draws in two steps: the mesh within its frame, and from that the mesh on
 * screen. OnScreen calls Mesh, which rebuilds when marked stale or when the area differs, and
 * otherwise returns what it has.
 */
#include "engine/toolkit/Graphic.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Layout.h"
#include "engine/toolkit/ScreenMesh.h"
#include "engine/toolkit/WidgetTree.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Widget>()
      .Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material);
}

const WidgetMesh& Graphic::Mesh() {
  if (!stale_ && builtFor_ == Frame().Area()) return mesh_;
  // Cleared before the building, so that a mark set by BuildMesh or a modifier lasts until the
  // next call.
  stale_ = false;
  builtFor_ = Frame().Area();
  // OnScreen compares only mapping, tint and clip, and would not notice new vertices.
  onScreen_.reset();
  mesh_.vertices.clear();
  BuildMesh(mesh_);
  for (const Ref<MeshModifier>& modifier : HandlersOn<MeshModifier>(Object())) modifier->ModifyMesh(mesh_);
  return mesh_;
}

const ScreenMesh& Graphic::OnScreen(const ScreenMapping& mapping, const WidgetScope& scope) {
  const WidgetMesh& mesh = Mesh();
  if (!onScreen_ || onScreen_->mapping != mapping || onScreen_->tint != scope.tint || onScreen_->clip != scope.clip) {
    onScreen_ = std::make_shared<ScreenMesh>(mesh, mapping, scope.tint, scope.clip);
  }
  return *onScreen_;
}

void Graphic::MarkPreferredSizeStale() {
  Layout::MarkStale(&Object());
  Layout::MarkStale(Object().Parent().Get());
}

void MeshModifier::MarkMeshStale() {
  if (const Ref<Graphic> graphic = Object().Get<Graphic>()) graphic->MarkMeshStale();
}

}  // namespace engine
