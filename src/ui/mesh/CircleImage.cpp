/*
 * Draws a sprite as a disc or a ring, whole or in part. The outer and inner outlines come from the
 * same arc function, with equal angles at equal indices, so the mesh can join them pair by pair.
 * The pointer test builds its polygons from that function too.
 */
#include "ui/mesh/CircleImage.h"

#include "engine/reflect/Type.h"

namespace barricade {
namespace {

// By the even-odd rule.
bool Encloses(const std::vector<Vec2>& polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // Counts the edges crossed to the right of the point. A corner level with the point counts as
    // below it, so it is not counted twice, and level edges are skipped before the division could
    // be by zero.
    if ((a.y <= point.y) != (b.y <= point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

}  // namespace

REGISTER_COMPONENT(CircleImage);

void CircleImage::Describe(Type<CircleImage>& type) {
  // Not `Image`'s attributes, whose "fill" means something else.
  type.Base<Graphic>()
      .Property("sprite", &CircleImage::GetSprite, &CircleImage::SetSprite)
      .Property("fillPercent", &CircleImage::FillPercent, &CircleImage::SetFillPercent)
      .Property("fill", &CircleImage::IsDisc, &CircleImage::SetDisc)
      .Property("thickness", &CircleImage::Thickness, &CircleImage::SetThickness)
      .Property("segements", &CircleImage::Segments, &CircleImage::SetSegments);
}

bool CircleImage::CatchesPointer(Vec2 point) const {
  if (!raycastTarget || !ShownSprite()) return raycastTarget;
  // A ring catches a point that is in exactly one of the two outlines; a disc needs only the
  // outer.
  return Encloses(Arc(Radius()), point) != (!fill && Encloses(Arc(Radius() - thickness), point));
}

// Repeated each frame because the frame may be resized. The inner maximum keeps the upper bound
// from falling below the lower.
void CircleImage::OnUpdate() { SetThickness(std::clamp(thickness, 0.0f, std::max(Frame().Size().x / 2, 0.0f))); }

void CircleImage::BuildMesh(WidgetMesh& mesh) {
  const std::vector<Vec2> outer = Arc(Radius());
  const std::vector<Vec2> inner = Arc(fill ? 0 : Radius() - thickness);
  // Four points give four segments when full, the last joining back to the first, but three when
  // partial. Adding to `k` rather than subtracting from the size keeps an empty arc from wrapping
  // around.
  for (size_t k = 0; k + (fillPercent == 1 ? 0 : 1) < outer.size(); ++k) {
    const size_t next = (k + 1) % outer.size();
    mesh.AddTriangle(VertexAt(outer[k]), VertexAt(inner[k]), VertexAt(outer[next]));
    // A disc's inner points all lie at the center, where this triangle would have no area.
    if (!fill) mesh.AddTriangle(VertexAt(inner[k]), VertexAt(inner[next]), VertexAt(outer[next]));
  }
}

std::vector<Vec2> CircleImage::Arc(float radius) const {
  std::vector<Vec2> points;
  for (int k = 0; k < Saturate(fillPercent * segements); ++k) {
    const float angle = 2 * Pi * k / segements;
    points.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return points;
}

WidgetVertex CircleImage::VertexAt(Vec2 point) const {
  const Rect uv = ShownSprite() ? ShownSprite()->Uv() : Rect();
  // In a frame 200 wide, x = 100 lands on the sprite's right edge. The minimum of 1 avoids
  // dividing by an empty frame.
  return {point, uv.Center() + point * uv.size / glm::max(Frame().Size(), Vec2(1)), GetColor()};
}

}  // namespace barricade
