/*
 * Reads a tree of elements into one mesh and a flat list of bones. ReadChildren and ReadBone call
 * each other down the tree: groups multiply into the transform that is passed along, while a bone
 * starts afresh from the identity, because its vertices are kept in its own space. Pose later
 * turns placements into matrices that bring those vertices into the model's space.
 */
#include "engine/render/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/ShapeReader.h"

namespace engine {
namespace {

Placement ReadPlacement(const Element& element) {
  return {ReadAttribute(element, "at", Vec3(0)), ReadAttribute(element, "turn", NoRotation),
          ReadAttribute(element, "scale", Vec3(1))};
}

// The transforms at which an element appears: one, and another for each axis that `mirror` names.
std::vector<Mat4> ReadAppearances(const Element& element) {
  std::vector<Mat4> appearances{ReadPlacement(element).Matrix()};
  for (std::string_view axisName : SplitWords(element.Value("mirror"))) {
    if (axisName != "x" && axisName != "y" && axisName != "z") element.place.Fail("mirror takes x, y and z");
    Vec3 flip(1);
    flip[axisName[0] - 'x'] = -1;
    // Each axis doubles the list, so `x z` gives four transforms. The loop runs over a copy
    // because it appends to the original. The flip is applied after the placement, so it mirrors
    // across the parent's plane and not the shape's own.
    for (const Mat4& original : std::vector(appearances)) appearances.push_back(glm::scale(Mat4(1), flip) * original);
  }
  return appearances;
}

}  // namespace

Mat4 Placement::Matrix() const {
  // Applied to a point, scale comes first, then rotation, then position.
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Model::Model(const Element& element) {
  ReadChildren(element, 0, Mat4(1));
  // A model is read once and kept for as long as the game runs, so the room that its reading left over is given back.
  Geometry& geometry = skinned_->Edit();
  geometry.vertices.shrink_to_fit();
  geometry.triangles.shrink_to_fit();
}

ModelPtr Model::Load(const std::string& path) {
  const std::shared_ptr<Markup> markup = Markup::Load(path);
  if (!markup) return nullptr;
  if (markup->root.name != "Model") markup->root.place.Fail("expected a <Model>");
  return std::make_shared<Model>(markup->root);
}

const MeshPtr& Model::RestingMesh() const {
  // With the origin as the only bone, vertices are already in the model's space.
  if (bones_.size() == 1) return skinned_;
  if (resting_) return resting_;
  std::vector<Placement> placements;
  for (const Bone& bone : bones_) placements.push_back(bone.rest);
  const std::vector<Mat4> pose = Pose(placements);
  Geometry geometry = skinned_->Shape();
  for (MeshVertex& vertex : geometry.vertices) {
    // The vertex moves into the model's space, so its bone is reset to 0, the origin. Leaving it
    // would apply the bone a second time.
    const Mat4& bone = pose[static_cast<size_t>(std::exchange(vertex.bone, 0.0f))];
    vertex.position = bone * Vec4(vertex.position, 1);
    vertex.normal = Normalized(bone * Vec4(vertex.normal, 0));
  }
  return resting_ = std::make_shared<Mesh>(std::move(geometry));
}

// One pass is enough because a parent always precedes its children. The first placement is
// ignored, but must be present to keep the indices aligned.
std::vector<Mat4> Model::Pose(std::span<const Placement> placements) const {
  std::vector<Mat4> pose(bones_.size(), Mat4(1));
  for (size_t i = 1; i < bones_.size(); ++i) pose[i] = pose[bones_[i].parent] * placements[i].Matrix();
  return pose;
}

void Model::ReadChildren(const Element& parent, int bone, const Mat4& transform) {
  for (const Element& element : parent.children) {
    if (element.name == "Bone") {
      // A bone stores its placement relative to its parent bone only, so a group's transform would
      // be lost.
      if (transform != Mat4(1)) element.place.Fail("a bone cannot stand in a group that is moved");
      ReadBone(element, bone);
    } else if (element.name == "Group" || element.name == "Model") {
      element.AllowOnly("at turn scale mirror name");
      for (const Mat4& appearance : ReadAppearances(element)) ReadChildren(element, bone, transform * appearance);
    } else {
      const Geometry shape = ReadShape(element);
      for (const Mat4& appearance : ReadAppearances(element))
        skinned_->Edit().Append(shape, transform * appearance, bone);
    }
  }
}

// Naming a bone again adds shapes to it.
void Model::ReadBone(const Element& element, int parent) {
  const std::string& name = element.Require("name").value;
  auto bone = std::ranges::find(bones_, name, &Bone::name);
  if (bone == bones_.end()) {
    element.AllowOnly("name at turn scale");
    // Appending after the parent keeps parents earlier in the list. A bone named again keeps its
    // first parent and rest, wherever it is reopened.
    bone = bones_.insert(bone, {name, parent, ReadPlacement(element)});
  } else {
    element.AllowOnly("name");
  }
  // The index is taken before the recursion, which may grow `bones_` and invalidate the iterator.
  ReadChildren(element, static_cast<int>(bone - bones_.begin()), Mat4(1));
}

}  // namespace engine
