// The base of the widgets that draw. Attributes of all: color="amber" raycastTarget="true" material="UI/Default-Grey".
#pragma once

#include <memory>

#include "engine/toolkit/Widget.h"
#include "engine/toolkit/WidgetMesh.h"

namespace engine {

class Material;
class Texture;
struct ScreenMapping;
struct ScreenMesh;

// Its mesh is built only when it is drawn, and again only after it has changed.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // The size that its content would like.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight() const { return 0; }

  // Up to date, and with the object's mesh modifiers applied.
  const WidgetMesh& Mesh();
  // The same in pixels, tinted and clipped; worked out again only after a change.
  const ScreenMesh& OnScreen(const ScreenMapping& mapping, const WidgetScope& scope);
  void MarkMeshStale() { stale_ = true; }
  virtual const Texture* MainTexture() const { return nullptr; }
  virtual const Material* DrawingMaterial() const { return material.get(); }

  bool CatchesPointer(Vec2 /*point*/) const override { return raycastTarget; }

  bool raycastTarget = true;
  // Null is the default one.
  std::shared_ptr<Material> material;

 protected:
  // Fills an empty mesh, within `Frame().Area()`.
  virtual void BuildMesh(WidgetMesh& mesh) = 0;

  // For a change in the preferred size: tells the layouts that may be fitting to it.
  void MarkPreferredSizeStale();

  // Sets a member that the mesh depends on, and tells whether it changed.
  template <class T>
  bool Change(T& member, T value) {
    if (member == value) return false;
    member = std::move(value);
    MarkMeshStale();
    return true;
  }

 private:
  Color color_;
  WidgetMesh mesh_;
  Rect builtFor_;
  bool stale_ = true;
  std::shared_ptr<ScreenMesh> onScreen_;
};

// Reworks the mesh of the graphic on the same object, for as long as it is enabled.
class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(WidgetMesh& mesh) = 0;

 protected:
  void OnEnable() override { MarkMeshStale(); }
  void OnDisable() override { MarkMeshStale(); }
  // Call it when a setting changes.
  void MarkMeshStale();
};

}  // namespace engine
