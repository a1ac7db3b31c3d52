// Draws a mesh whose parts follow scene objects, its bones.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  // As many as Lit/Skinned has room for.
  static constexpr size_t MaxBones = 48;

  static void Describe(Type<SkinnedMeshRenderer>& type);

  // Takes on the meshes of `parts` as one, and their bones in that order. Throws when the bones are too many.
  void Combine(const std::vector<Ref<SkinnedMeshRenderer>>& parts);

  void Draw(DrawList& list) override;

  // Supplies `mesh` and `bones` at creation. Each bone becomes an object below this one; a descendant that already
  // has the bone's name is used for it, so a template can hang things on a bone.
  ModelPtr model;
  MeshPtr mesh;
  std::vector<Ref<SceneObject>> bones;

 private:
  void OnCreate() override;
  std::string DefaultMaterial() const override { return "Lit/Skinned"; }

  std::vector<Mat4> pose_;
};

}  // namespace engine
