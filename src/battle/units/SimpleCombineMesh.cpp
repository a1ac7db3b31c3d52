/*
 * Builds one skinned renderer on its own object from the listed parts, gives it the common
 * material and switches the parts off.
 */
#include "battle/units/SimpleCombineMesh.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(SimpleCombineMesh);

void SimpleCombineMesh::Describe(Type<SimpleCombineMesh>& type) {
  type.Field("commonMat", &SimpleCombineMesh::commonMat)
      .Field("skinnedMeshRenderers", &SimpleCombineMesh::skinnedMeshRenderers);
}

void SimpleCombineMesh::CombineSkinMesh() {
  const Ref<SkinnedMeshRenderer> combined = Object().Add<SkinnedMeshRenderer>();
  combined->Combine(skinnedMeshRenderers);
  combined->SetSharedMaterial(commonMat);
  // The merged renderer draws them now; left active, each part would show twice.
  for (const Ref<SkinnedMeshRenderer>& part : skinnedMeshRenderers) part->Object().SetActive(false);
}

}  // namespace barricade
