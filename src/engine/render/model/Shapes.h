// The flat-shaded primitives that models are built from. Each is white and centred on the origin.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace engine::shapes {

// `bevel` is how much is cut off every edge.
Geometry Box(Vec3 size, float bevel);
// Upright. `taper` is the width of the top relative to the bottom, so 0 makes a cone.
Geometry Cylinder(Vec3 size, int sides, float taper);
Geometry Sphere(Vec3 size, int sides, int rings);
// The upper half of a sphere, `size.y` high, closed below.
Geometry Dome(Vec3 size, int sides, int rings);
// An outline in the XY plane, which must not cross itself, made `depth` thick along Z. With no depth, only the face
// that looks along +Z.
Geometry Prism(std::span<const Vec2> outline, float depth);
// Flat and facing up, with texture coordinates.
Geometry Quad(Vec2 size);
// Flat and facing up. `hole` is the relative width of the hole that makes it a ring.
Geometry Disc(Vec2 size, int sides, float hole);

// Gives every face the normal of its plane again, after its corners were moved.
void RenewNormals(Geometry& geometry);

}  // namespace engine::shapes
