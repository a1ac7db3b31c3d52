/*
 * Turns one element into coloured geometry in the shape's own space. ReadShape picks a reader by
 * the element's name: flat shapes have their own, and everything else goes through ReadSolid,
 * which builds the raw form, then bends, roughens and colours it. Each branch declares its
 * permitted attributes before it builds. Placement attributes are permitted here but not read, as
 * the caller applies them.
 */
#include "engine/render/model/ShapeReader.h"

#include "engine/base/Random.h"
#include "engine/reflect/Value.h"
#include "engine/render/model/Shapes.h"

namespace engine {
namespace {

constexpr std::string_view SharedAttributes = "at turn scale mirror name color glow";
constexpr std::string_view SolidAttributes = "top taper shift rough";

// `usual` applies when the attribute is absent. Both limits are inclusive.
int ReadCount(const Element& element, std::string_view name, int usual, int least) {
  constexpr int Most = 256;
  const int count = ReadAttribute(element, name, usual);
  if (count < least || count > Most) element.place.Fail(fmt::format("{} must be from {} to {}", name, least, Most));
  return count;
}

Geometry BuildSolid(const Element& element) {
  const auto allow = [&](std::string_view own) {
    element.AllowOnly(fmt::format("{} {} {}", own, SolidAttributes, SharedAttributes));
  };
  const Vec3 size = ReadAttribute(element, "size", Vec3(1));
  if (element.name == "Box") {
    allow("size bevel");
    return shapes::Box(size, ReadAttribute(element, "bevel", 0.0f));
  }
  if (element.name == "Cylinder" || element.name == "Cone") {
    allow("size sides");
    // A cone is a cylinder whose last argument is 0 instead of 1.
    return shapes::Cylinder(size, ReadCount(element, "sides", 6, 3), element.name == "Cone" ? 0 : 1);
  }
  if (element.name == "Sphere" || element.name == "Dome") {
    allow("size sides rings");
    const int sides = ReadCount(element, "sides", 6, 3);
    return element.name == "Dome" ? shapes::Dome(size, sides, ReadCount(element, "rings", 2, 1))
                                  : shapes::Sphere(size, sides, ReadCount(element, "rings", 4, 2));
  }
  // Any name that no reader has claimed ends up here, so this is where unknown elements are
  // reported.
  if (element.name != "Prism") element.place.Fail(fmt::format("<{}> is not a shape", element.name));
  allow("points depth");
  const auto points = ReadAttribute<std::vector<Vec2>>(element, "points");
  if (points.size() < 3) element.place.Fail("a prism needs three points at least");
  return shapes::Prism(points, ReadAttribute(element, "depth", 0.0f));
}

// The same for all corners that share a place, so the skin does not tear.
Vec3 Scatter(Vec3 position) {
  uint64_t seed = 0;
  // Coordinates are rounded to steps of 1/997 before they enter the seed, so the same place gives
  // the same offset on every run. Negative steps wrap around in the unsigned type, which is well
  // defined.
  for (int i = 0; i < 3; ++i) seed = seed * 100003 + static_cast<uint64_t>(RoundToInt(position[i] * 997));
  RandomSource random(seed);
  return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

// `taper`, `shift` and `top` grow from nothing at the bottom to their full effect at the top.
Geometry ReadSolid(const Element& element, Color color) {
  Geometry solid = BuildSolid(element);
  // The lowest and highest vertex of an empty range do not exist.
  if (solid.vertices.empty()) return solid;
  const Vec2 taper = ReadAttribute(element, "taper", Vec2(1));
  const Vec2 shift = ReadAttribute(element, "shift", Vec2(0));
  const float rough = ReadAttribute(element, "rough", 0.0f);
  const Color top = ReadAttribute(element, "top", color);
  // These are copies, so moving the vertices below does not disturb the range that heights are
  // measured against.
  const auto [lowest, highest] = std::ranges::minmax(solid.vertices, {}, [](const auto& v) { return v.position.y; });
  for (MeshVertex& vertex : solid.vertices) {
    const float height = InverseLerp(lowest.position.y, highest.position.y, vertex.position.y);
    // With a taper of 0.5 and a shift of 1, an x of 1 at half height becomes 1 * 0.75 + 0.5 =
    // 1.25.
    const Vec2 across = Vec2(vertex.position.x, vertex.position.z) * Lerp(Vec2(1), taper, height) + shift * height;
    vertex.position = {across.x, vertex.position.y, across.y};
    // Scatter sees the place after taper and shift, so corners that these bring together also move
    // together.
    if (rough != 0) vertex.position += Scatter(vertex.position) * rough;
    vertex.color = Lerp(color, top, height);
  }
  // Must come last, since the steps above move vertices and leave the built normals stale.
  shapes::RenewNormals(solid);
  return solid;
}

Geometry ReadQuad(const Element& element, Color color) {
  element.AllowOnly(fmt::format("size far {}", SharedAttributes));
  Geometry quad = shapes::Quad(ReadAttribute(element, "size", Vec2(1)));
  const Color far = ReadAttribute(element, "far", color);
  for (MeshVertex& vertex : quad.vertices) vertex.color = Lerp(color, far, vertex.uv.y);
  return quad;
}

Geometry ReadDisc(const Element& element, Color color) {
  element.AllowOnly(fmt::format("size sides hole rim {}", SharedAttributes));
  const float hole = ReadAttribute(element, "hole", 0.0f);
  Geometry disc = shapes::Disc(ReadAttribute(element, "size", Vec2(1)), ReadCount(element, "sides", 12, 3), hole);
  const Color rim = ReadAttribute(element, "rim", color);
  for (MeshVertex& vertex : disc.vertices) {
    // The distance from the middle of the uv square, doubled, is 0 at the centre and 1 at the
    // edge. With a hole of 0.5, vertices at 0.5 get `color` and those at 1 get `rim`.
    vertex.color = Lerp(color, rim, InverseLerp(hole, 1, glm::length(vertex.uv - 0.5f) * 2));
  }
  return disc;
}

Geometry ReadPlate(const Element& element, Color color) {
  Geometry plate;
  // Having `sides` is what makes a plate round. It also decides which attributes are permitted, so
  // `hole` without `sides` is not among them.
  const Geometry lying = element.Find("sides") ? ReadDisc(element, color) : ReadQuad(element, color);
  plate.Append(lying, glm::mat4_cast(FromEuler({-90, 180, 0})));
  return plate;
}

Geometry ReadPainted(const Element& element) {
  const Color color = ReadAttribute(element, "color", colors::White);
  if (element.name == "Quad") return ReadQuad(element, color);
  if (element.name == "Disc") return ReadDisc(element, color);
  if (element.name == "Plate") return ReadPlate(element, color);
  return ReadSolid(element, color);
}

}  // namespace

Geometry ReadShape(const Element& element) {
  Geometry shape = ReadPainted(element);
  const float glow = ReadAttribute(element, "glow", 0.0f);
  for (MeshVertex& vertex : shape.vertices) vertex.glow = glow;
  return shape;
}

}  // namespace engine
