// Turns a draw list into as few OpenGL draw calls as its order allows.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/gl/GlAssets.h"

namespace engine {

class Painter {
 public:
  Painter();

  // Draws into the bound target. `environment` holds the camera's values, such as light and fog.
  void Paint(const DrawList& list, const PropertyBlock& environment, FrameStats& stats);
  // Frees the GPU's copies of assets that no longer exist.
  void DropOrphans();

 private:
  using Item = DrawList::Item;

  struct Instance {
    Mat4 toWorld;
    Color tint;
    Vec4 floats;
    float age;
  };

  // One draw call: a range of `instances_` for a mesh, and of `indices_` for batches, which have one instance.
  struct Call {
    const Item* item;
    size_t firstInstance;
    size_t instanceCount;
    size_t firstIndex;
    size_t indexCount;
  };

  static Instance InstanceOf(const Item& item);
  void Merge(const DrawList& list);
  void Upload(const DrawList& list);
  void BindGeometry(const Call& call);
  void SetUniforms(const Item& item, const Mat4& viewProjection, const PropertyBlock& environment);

  GlCache<Texture, GlTexture> textures_;
  GlCache<Mesh, GlMesh> meshes_;
  GlCache<Shader, GlProgram> programs_;
  Texture white_{1, 1};
  GlName vertexArray_{GlKind::VertexArray};
  GlName vertexBuffer_{GlKind::Buffer};
  GlName indexBuffer_{GlKind::Buffer};
  GlName instanceBuffer_{GlKind::Buffer};
  std::vector<Call> calls_;
  std::vector<Instance> instances_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
