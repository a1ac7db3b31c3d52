#include "ui/mesh/DarkHole.h"

#include "core/util/TransformExtensionMethods.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

// Which corner each vertex is: four of the view, then the hole's, twice.
constexpr std::array<int, 4> ViewOrder{2, 1, 3, 0};
constexpr std::array<int, 8> HoleOrder{2, 1, 0, 3, 2, 1, 0, 3};
// The bands above and below use the first set of the hole's corners, those at the sides the second.
constexpr std::array<uint32_t, 24> Bands{1, 0, 4, 1, 4, 5, 2, 3, 6, 2, 6, 7, 3, 1, 9, 3, 9, 10, 0, 2, 11, 0, 11, 8};

}  // namespace

REGISTER_COMPONENT(DarkHole);

void DarkHole::Describe(Type<DarkHole>& type) { type.Field("Alpha", &DarkHole::Alpha).Field("cam", &DarkHole::cam); }

void DarkHole::Set(Rect pixels) {
  if (Measure()) PlaceHole(pixels);
}

void DarkHole::UpdateMesh() {
  if (!mesh) return;
  const Corners hole = HoleCorners();
  std::vector<MeshVertex>& vertices = mesh->Edit().vertices;
  for (size_t i = 0; i < HoleOrder.size(); ++i) vertices[ViewOrder.size() + i].position = hole[HoleOrder[i]];
  for (MeshVertex& vertex : vertices) vertex.color = colors::White.WithAlpha(Alpha);
}

bool DarkHole::Measure() {
  if (!cam) {
    Log::Error("camera is null ,darkhole will be disable!");
    return false;
  }
  if (!mesh) ShowMesh(ViewOrder.size() + HoleOrder.size(), {Bands.begin(), Bands.end()});
  const float depth = cam->nearClipPlane + 1;
  Object().SetLocalPosition({0, 0, depth});
  CounteractLocalScale(Object());
  const Corners view = MeasureView(depth);
  for (size_t i = 0; i < ViewOrder.size(); ++i) mesh->Edit().vertices[i].position = view[ViewOrder[i]];
  UpdateMesh();
  return true;
}

}  // namespace barricade
