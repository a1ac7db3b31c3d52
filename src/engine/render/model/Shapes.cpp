/*
 * Builds vertex and triangle lists for simple solids and flat pieces. Box, cylinder, sphere and
 * dome are stacks of horizontal rings, which Loft closes with a face at each end and a band
 * between neighbours; a prism triangulates its outline instead. AddFace gives each face vertices
 * of its own, so when RenewNormals sums over shared vertices, neighbouring faces do not blend and
 * edges stay hard. Quad and Disc skip that step and keep the normal that a MeshVertex starts with.
 */
#include "engine/render/model/Shapes.h"

#include <numeric>

namespace engine::shapes {
namespace {

// Clockwise when seen from above.
using Ring = std::vector<Vec3>;

// `corners` is convex and clockwise from the front; corners that coincide count once.
void AddFace(Geometry& geometry, std::vector<Vec3> corners) {
  // Merging lets callers pass collapsed rings: the top ring of a cone is one point, so the quads
  // of its band become triangles and its top face vanishes.
  const auto coincide = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
  corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
  // std::unique compares neighbours only, so the last corner still has to be held against the
  // first.
  if (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();
  if (corners.size() < 3) return;

  const auto first = static_cast<uint32_t>(geometry.vertices.size());
  for (Vec3 corner : corners) geometry.vertices.push_back({.position = corner});
  // A fan around the first corner, right only for convex faces: four corners give (0, 1, 2) and
  // (0, 2, 3).
  for (uint32_t i = 2; i < corners.size(); ++i) {
    geometry.triangles.insert(geometry.triangles.end(), {first, first + i - 1, first + i});
  }
}

// Both rings need the same length and direction, as corner i of one is joined to corner i of the
// other.
void AddBand(Geometry& geometry, const Ring& lower, const Ring& upper) {
  for (size_t i = 0; i < lower.size(); ++i) {
    const size_t next = (i + 1) % lower.size();
    AddFace(geometry, {lower[i], lower[next], upper[next], upper[i]});
  }
}

Geometry Finished(Geometry geometry) {
  RenewNormals(geometry);
  return geometry;
}

// The closed skin over rings of equal length, the lowest first.
Geometry Loft(const std::vector<Ring>& rings) {
  Geometry geometry;
  // The bottom ring is reversed because it is seen from below; in its own order the face would
  // look up into the solid.
  AddFace(geometry, {rings.front().rbegin(), rings.front().rend()});
  for (size_t i = 1; i < rings.size(); ++i) AddBand(geometry, rings[i - 1], rings[i]);
  AddFace(geometry, rings.back());
  return Finished(std::move(geometry));
}

// Turned so that a side, not a corner, faces +Z.
Ring Ellipse(Vec2 size, float y, int sides) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The corners lie on the ellipse, not the sides. With 4 sides and size 1 they sit at 0.354 on
    // both axes, so the square is only 0.707 wide.
    const float angle = (static_cast<float>(i) + 0.5f) * 2 * Pi / static_cast<float>(sides);
    ring.emplace_back(std::sin(angle) * size.x / 2, y, std::cos(angle) * size.y / 2);
  }
  return ring;
}

// Gives eight corners even when `cut` is 0, so that Box can join cut and uncut rings. The pairs
// that then coincide are merged by AddFace.
Ring CutRectangle(Vec2 half, float y, float cut) {
  const Vec2 in = half - cut;
  return {{in.x, y, half.y},   {half.x, y, in.y},   {half.x, y, -in.y}, {in.x, y, -half.y},
          {-in.x, y, -half.y}, {-half.x, y, -in.y}, {-half.x, y, in.y}, {-in.x, y, half.y}};
}

// The part of an ellipsoid from the latitude `lowest` up to its pole.
Geometry Globe(Vec2 size, float radiusY, float centerY, float lowest, int sides, int rings) {
  std::vector<Ring> all;
  // One more ring than there are bands, so `rings` must be at least 1. From -90 degrees with 2
  // bands, the latitudes are -90, 0 and 90; at a pole the ring shrinks to a point.
  for (int i = 0; i <= rings; ++i) {
    const float latitude = Lerp(lowest, Pi / 2, static_cast<float>(i) / static_cast<float>(rings));
    all.push_back(Ellipse(size * std::cos(latitude), centerY + radiusY * std::sin(latitude), sides));
  }
  return Loft(all);
}

// Positive when the way from a over b to c bends to the left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Cuts a counter-clockwise outline into triangles, by clipping one corner after another.
std::vector<uint32_t> Triangulate(std::span<const Vec2> outline) {
  // Indices of the corners not yet clipped. A square first loses corner 0 as (3, 0, 1), then
  // corner 1 as (3, 1, 2).
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<uint32_t> triangles;
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    const auto inside = [&](uint32_t p) {
      return p != a && p != b && p != c && Bend(outline[a], outline[b], outline[p]) >= 0 &&
             Bend(outline[b], outline[c], outline[p]) >= 0 && Bend(outline[c], outline[a], outline[p]) >= 0;
    };
    // A corner stays for now if it is flat or bends inwards, or if another remaining corner lies
    // in or on its triangle.
    if (Bend(outline[a], outline[b], outline[c]) <= 0 || std::ranges::any_of(left, inside)) {
      ++i;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    std::erase(left, b);
    // Clipping changes the neighbours, so corners passed over before may fit now. The search ends
    // when a whole pass finds none.
    i = 0;
  }
  return triangles;
}

std::vector<Vec2> CounterClockwise(std::span<const Vec2> outline) {
  float area = 0;
  // Sums twice the signed area of a fan. In a concave outline some triangles count negative, which
  // still leaves the right total; below 0 the outline runs clockwise.
  for (size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
  return area >= 0 ? std::vector(outline.begin(), outline.end()) : std::vector(outline.rbegin(), outline.rend());
}

}  // namespace

Geometry Box(Vec3 size, float bevel) {
  const Vec2 half(size.x / 2, size.z / 2);
  const float top = size.y / 2;
  if (bevel <= 0) return Loft({CutRectangle(half, -top, 0), CutRectangle(half, top, 0)});
  // With height 2 and bevel 0.2 the rings lie at -1, -0.8, 0.8 and 1, the outer two drawn in by
  // 0.2. A bevel above half the shortest side would make the rings cross.
  return Loft({CutRectangle(half - bevel, -top, 0), CutRectangle(half, bevel - top, bevel),
               CutRectangle(half, top - bevel, bevel), CutRectangle(half - bevel, top, 0)});
}

Geometry Cylinder(Vec3 size, int sides, float taper) {
  const Vec2 base(size.x, size.z);
  return Loft({Ellipse(base, -size.y / 2, sides), Ellipse(base * taper, size.y / 2, sides)});
}

Geometry Sphere(Vec3 size, int sides, int rings) {
  return Globe({size.x, size.z}, size.y / 2, 0, -Pi / 2, sides, rings);
}

// The ellipsoid's centre sits at the base, so a height of 2 reaches from -1 to 1.
Geometry Dome(Vec3 size, int sides, int rings) { return Globe({size.x, size.z}, size.y, -size.y / 2, 0, sides, rings); }

Geometry Prism(std::span<const Vec2> outline, float depth) {
  const std::vector<Vec2> points = CounterClockwise(outline);
  Geometry face{.triangles = Triangulate(points)};
  Ring front, back;
  for (Vec2 point : points) {
    front.emplace_back(point, depth / 2);
    back.emplace_back(point, -depth / 2);
    face.vertices.push_back({.position = front.back()});
  }
  Geometry geometry = face;
  if (depth > 0) {
    // The back is the front mirrored in Z, which takes its vertices from depth / 2 to -depth / 2.
    geometry.Append(face, glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, -1));
    // The walls look outwards only because the points run counter-clockwise.
    AddBand(geometry, back, front);
  }
  return Finished(std::move(geometry));
}

Geometry Quad(Vec2 size) {
  Geometry geometry{.triangles = {0, 1, 2, 2, 3, 0}};
  for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // The texture coordinate doubles as the place: (0, 1) in a size of 2 by 4 becomes x -1, z 2.
    const Vec2 corner = (uv - 0.5f) * size;
    geometry.vertices.push_back({.position = {corner.x, 0, corner.y}, .uv = uv});
  }
  return geometry;
}

Geometry Disc(Vec2 size, int sides, float hole) {
  Geometry geometry;
  AddBand(geometry, Ellipse(size, 0, sides), Ellipse(size * hole, 0, sides));
  // The texture lies flat across the whole disc, so a hole cuts into it rather than squeezing it.
  for (MeshVertex& vertex : geometry.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / size + 0.5f;
  return geometry;
}

void RenewNormals(Geometry& geometry) {
  for (MeshVertex& vertex : geometry.vertices) vertex.normal = Vec3(0);
  for (size_t i = 0; i + 2 < geometry.triangles.size(); i += 3) {
    MeshVertex& a = geometry.vertices[geometry.triangles[i]];
    MeshVertex& b = geometry.vertices[geometry.triangles[i + 1]];
    MeshVertex& c = geometry.vertices[geometry.triangles[i + 2]];
    // Its length is twice the triangle's area, so larger triangles weigh more where a vertex is
    // shared.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (MeshVertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (MeshVertex& vertex : geometry.vertices) {
    // A vertex without any triangle of some area has no direction, and normalizing zero would give
    // NaN.
    vertex.normal = vertex.normal == Vec3(0) ? axis::Up : glm::normalize(vertex.normal);
  }
}

}  // namespace engine::shapes
