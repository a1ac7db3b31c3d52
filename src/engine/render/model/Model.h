// A mesh and its skeleton, built from the shapes that a <Model> lists. docs/CONTENT.md describes the format.
#pragma once

#include <string>

#include "engine/reflect/Value.h"
#include "engine/render/Mesh.h"

namespace engine {

struct Placement {
  Vec3 position{0, 0, 0};
  Quat rotation = NoRotation;
  Vec3 scale{1, 1, 1};

  Mat4 Matrix() const;
};

struct Bone {
  std::string name;
  int parent = 0;  // always an earlier bone
  Placement rest;  // within its parent
};

class Model;
using ModelPtr = std::shared_ptr<const Model>;

class Model {
 public:
  // Of the children of `element`. Throws, naming file and line, on anything it does not know.
  explicit Model(const Element& element);

  // For `Resources::Load<Model>`: the file `path`.xml.
  static ModelPtr Load(const std::string& path);

  // The first is the model's own origin, which has no name and never moves.
  const std::vector<Bone>& Bones() const { return bones_; }
  // Each vertex in the space of its bone.
  const MeshPtr& SkinnedMesh() const { return skinned_; }
  // Each vertex where it is while the bones rest.
  const MeshPtr& RestingMesh() const;

  // From each bone's space to the model's, given one placement for each bone.
  std::vector<Mat4> Pose(std::span<const Placement> placements) const;

 private:
  void ReadChildren(const Element& parent, int bone, const Mat4& transform);
  void ReadBone(const Element& element, int parent);

  std::vector<Bone> bones_{1};
  MeshPtr skinned_ = std::make_shared<Mesh>();
  mutable MeshPtr resting_;
};

// A field names a model by its path, or holds its shapes in a child element.
template <>
struct Codec<ModelPtr> {
  static ModelPtr Parse(const FieldText& text) { return Resources::Require<Model>(std::string(text.text)); }
  static void Absorb(ModelPtr& model, const Element& element, SceneObject*) {
    model = std::make_shared<Model>(element);
  }
};

}  // namespace engine
