/*
 * Fills a list of bones, either from a model at creation or by joining other renderers, and turns
 * that list into one matrix a bone at each draw. The mesh refers to bones by their place in the
 * list, so mesh and bones must change together and the order must hold. Both ways of filling check
 * the bone limit before they touch either field, so a throw leaves the renderer as it was.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflect/Type.h"

namespace engine {
namespace {

void RequireRoomFor(size_t bones) {
  if (bones <= SkinnedMeshRenderer::MaxBones) return;
  throw std::length_error(
      fmt::format("A skinned mesh has {} bones, of at most {}", bones, SkinnedMeshRenderer::MaxBones));
}

}  // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Base<Renderer>()
      .Field("model", &SkinnedMeshRenderer::model)
      .Field("mesh", &SkinnedMeshRenderer::mesh)
      .Field("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::OnCreate() {
  // A mesh that is already set wins over the model, and its bones are left alone.
  if (!model || mesh) return;
  RequireRoomFor(model->Bones().size());
  mesh = model->SkinnedMesh();
  // The renderer's own object stands for the model's first bone, so the loop begins at the second.
  // A parent must come before its children in the model, because its object is looked up in the
  // list built so far.
  bones = {Object()};
  for (const Bone& bone : std::span(model->Bones()).subspan(1)) {
    Ref<SceneObject> object = Object().FindDescendant(bone.name);
    if (!object) object = SceneObject::Create(bone.name, Object());
    object->SetParent(bones[bone.parent], Keep::Local);
    object->SetLocalPosition(bone.rest.position);
    object->SetLocalRotation(bone.rest.rotation);
    object->SetLocalScale(bone.rest.scale);
    bones.push_back(object);
  }
}

void SkinnedMeshRenderer::Combine(const std::vector<Ref<SkinnedMeshRenderer>>& parts) {
  Geometry geometry;
  std::vector<Ref<SceneObject>> allBones;
  for (const Ref<SkinnedMeshRenderer>& part : parts) {
    // The count of bones gathered so far shifts this part's bone numbers: after a part with 20
    // bones, bone 3 of the next becomes 23.
    if (part->mesh) geometry.Append(part->mesh->Shape(), Mat4(1), static_cast<int>(allBones.size()));
    allBones.insert(allBones.end(), part->bones.begin(), part->bones.end());
  }
  RequireRoomFor(allBones.size());
  mesh = std::make_shared<Mesh>(std::move(geometry));
  bones = std::move(allBones);
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
  if (!mesh) return;
  // The mesh's bounds are in the space of its bones, so one of them must be near enough to the view.
  const BoundingSphere reach{.radius = glm::length(mesh->Bounds().center) + mesh->Bounds().radius};
  pose_.clear();
  // A bone that is gone still takes its place, as a zero matrix, or the later bones would move up
  // by one.
  for (const Ref<SceneObject>& bone : bones) pose_.push_back(bone ? bone->LocalToWorld() : Mat4(0));
  const auto isSeen = [&](const Mat4& bone) { return list.Sees(reach.Transformed(bone), Object().layer); };
  // This also holds for an empty list, so a mesh without bones is not drawn.
  if (std::ranges::none_of(pose_, isSeen)) return;

  MeshDraw draw = DrawOf(*mesh);
  draw.bones = pose_;
  list.Add(draw);
}

REGISTER_COMPONENT(SkinnedMeshRenderer);

}  // namespace engine
