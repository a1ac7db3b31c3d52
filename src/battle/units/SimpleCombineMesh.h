// Merges the skinned parts of a figure into one renderer when it starts, which saves a draw call for each.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace barricade {

class SimpleCombineMesh : public Component {
 public:
  static void Describe(Type<SimpleCombineMesh>& type);

  void CombineSkinMesh();

 private:
  void OnStart() override { CombineSkinMesh(); }

  MaterialPtr commonMat;
  std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
};

}  // namespace barricade
