// What one camera is to draw in this frame. Drawables add to it; the frame renderer sorts, merges and draws it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

// Opaque things are drawn first. The rest is drawn by layer, then order, then from far to near, then as it was added.
struct SortKey {
  int layer = 0;
  int order = 0;

  auto operator<=>(const SortKey&) const = default;  // NOLINT(modernize-use-nullptr): it compares no pointer
};

// A corner of a flat triangle: of a widget, a sprite or a particle.
struct FlatVertex {
  Vec3 position{0, 0, 0};
  Color color;
  Vec2 uv{0, 0};
  Vec4 extra{0, 0, 0, 0};  // whatever the shader makes of it
};

// Triangles that are sent anew each frame. They are copied; texture and material must outlast the frame's drawing.
// Neighbours in the drawing order that agree in texture, material, transform and clip become one draw call.
struct TriangleBatch {
  std::span<const FlatVertex> vertices;
  std::span<const uint32_t> indices;
  const Texture* texture = nullptr;    // "_MainTex"; null leaves it to the material, and at last to plain white
  const Material* material = nullptr;  // null is "UI/Default": vertex colour times texture, without depth test
  Mat4 toWorld{1};
  std::optional<Rect> clip;  // in screen pixels
  SortKey sort;
  float distance = 0;  // from the camera; batches that must keep the order they were added in share one value
  const PropertyBlock* properties = nullptr;
};

// One showing of a mesh. Showings of the same mesh and material become one draw call unless they have bones, or
// properties beyond "_Color" and the shader's instanced floats. All pointers must outlast the frame's drawing.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 toWorld{1};
  Color tint;
  const PropertyBlock* properties = nullptr;
  const PropertyBlock* meshValues = nullptr;  // what belongs with the mesh; ranks below the material
  float age = 0;                              // seconds, for shaders that animate
  std::span<const Mat4> bones;                // from each bone's space to the world, in place of `toWorld`
  SortKey sort;
};

class DrawList {
 public:
  struct Item {
    const Material* material = nullptr;
    SortKey sort;
    float distance = 0;
    Mat4 toWorld{1};
    const PropertyBlock* properties = nullptr;
    // Of a mesh:
    const Mesh* mesh = nullptr;
    size_t group = 0;  // the same for the same mesh and material
    Color tint;
    const PropertyBlock* meshValues = nullptr;
    float age = 0;
    std::span<const Mat4> bones;
    // Of a batch:
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  // Empties the list for `camera`; null is the overlay, whose world is the screen in pixels.
  void Begin(const Camera* camera);
  const Camera* Viewer() const { return camera_; }
  const Mat4& ViewProjection() const { return viewProjection_; }
  Quat ViewRotation() const { return viewRotation_; }
  // Along the camera's line of sight.
  float DistanceTo(Vec3 point) const;
  // False when `bounds`, in world space, is outside the view or beyond the cull distance of `layer`.
  bool Sees(const BoundingSphere& bounds, int layer) const;

  void Add(const TriangleBatch& batch);
  void Add(const MeshDraw& draw);

  bool Empty() const { return items_.empty(); }
  std::vector<const Item*> InDrawingOrder() const;
  // Of all batches; an item's indices count from the first of these vertices.
  const std::vector<FlatVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  const Camera* camera_ = nullptr;
  Mat4 viewProjection_{1};
  Quat viewRotation_ = NoRotation;
  Ray sight_;
  std::array<Vec4, 6> planes_;
  MaterialPtr flatMaterial_;
  std::vector<Item> items_;
  std::map<std::pair<const Mesh*, const Material*>, size_t> groups_;
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
