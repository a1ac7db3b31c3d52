// Where a particle system's particles are, and how they look.
#include "engine/render/QuadList.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine {
namespace {

// Too short to see, long enough to tell the direction of a path.
constexpr float Instant = 0.01f;

Color Blend(const std::vector<Color>& stops, float t) {
  if (stops.empty()) return colors::White;
  // With three stops, t 0.75 gives place 1.5, halfway between the second and the third. At t 1 the
  // `min` below keeps the upper index inside the list.
  const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
  const auto lower = Saturate<size_t>(place);
  return Lerp(stops[lower], stops[std::min(lower + 1, stops.size() - 1)], place - static_cast<float>(lower));
}

// An empty curve counts as 1 and so leaves the value that it multiplies unchanged.
float Factor(const Curve& curve, float t) { return curve.Empty() ? 1 : curve.Evaluate(t); }

// What turns the XY plane the way that a sprite should face.
Quat PlaneOf(ParticleFacing facing, Quat view) {
  if (facing == ParticleFacing::Ground) return glm::angleAxis(Pi / 2, axis::Right);
  // The cross product with Up is horizontal, so the sprite turns towards the camera around the
  // vertical only and never leans.
  if (facing == ParticleFacing::Upright) return LookRotation(glm::cross(view * axis::Right, axis::Up));
  return view;
}

}  // namespace

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  // A model wins over a sprite. Each model is a draw of its own, while all sprites of the system
  // share one batch.
  if (model) {
    for (const Particle& particle : particles_) DrawModel(list, particle);
    return;
  }
  QuadList quads;
  for (const Particle& particle : particles_) AddQuad(quads, particle, list.ViewRotation());
  TriangleBatch batch = BatchOf(quads.vertices, quads.indices, list);
  batch.texture = sprite ? sprite->texture.get() : nullptr;
  list.Add(batch);
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
  // The integral of a speed that decays with exp(-drag * age). Drag 2 turns one second into 0.43
  // seconds' worth of travel, and never allows more than 0.5. Without drag the formula would
  // divide by zero.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  Vec3 local = particle.origin + particle.velocity * coasted;
  if (orbit != 0) local = glm::angleAxis(orbit * DegToRad * age, axis::Up) * local;
  Vec3 position = (worldSpace ? particle.emitter : Object().LocalToWorld()) * Vec4(local, 1);
  // Applied after the transform, so gravity pulls down in the world however the emitter is turned.
  // Drag does not slow it.
  position.y -= gravity * age * age / 2;
  // Only the height is held; sideways motion goes on along the floor.
  if (floor) position.y = std::max(position.y, *floor);
  return position;
}

ParticleSystem::Appearance ParticleSystem::AppearanceOf(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  // The length of the X axis stands for the scale as a whole, so uneven scaling of the object does
  // not distort particles.
  const float scale = glm::length(Vec3((worldSpace ? particle.emitter : Object().LocalToWorld())[0]));
  Color tint = color * particle.color * Blend(colorOverLife, life);
  tint.a *= Factor(alphaOverLife, life);
  return {PositionAt(particle, particle.age), particle.size * scale * Factor(sizeOverLife, life),
          (particle.angle + particle.spin * particle.age) * DegToRad, tint};
}

void ParticleSystem::DrawModel(DrawList& list, const Particle& particle) const {
  const Appearance look = AppearanceOf(particle);
  Quat rotation = glm::angleAxis(look.angle, facing == ParticleFacing::Camera ? particle.tumble : axis::Up);
  if (facing == ParticleFacing::Velocity) {
    // For a newborn this asks for a slightly negative age, which the path formula answers too, so
    // there is a direction from the first frame.
    rotation = LookRotation(look.position - PositionAt(particle, particle.age - Instant));
  }
  MeshDraw draw = DrawOf(*model->RestingMesh());
  draw.toWorld = Placement{look.position, rotation, look.size * Vec3(1, aspect, 1)}.Matrix();
  draw.tint = look.color;
  list.Add(draw);
}

void ParticleSystem::AddQuad(QuadList& quads, const Particle& particle, Quat view) const {
  const Appearance look = AppearanceOf(particle);
  FlatVertex center{.position = look.position, .color = look.color, .extra = {additive, 0, 0, 0}};
  const Vec2 half = Vec2(1, aspect) * look.size / 2.0f;
  const Rect uv = sprite ? sprite->Uv() : Rect{{0, 0}, {1, 1}};
  if (facing != ParticleFacing::Velocity) {
    // Read from the right: the sprite is first turned within its own plane, then the plane is
    // turned to face its way.
    const Quat plane = PlaneOf(facing, view) * glm::angleAxis(look.angle, axis::Forward);
    return quads.Add(center, plane * Vec3(half.x, 0, 0), plane * Vec3(0, half.y, 0), uv);
  }
  const Vec3 ahead = Normalized(look.position - PositionAt(particle, particle.age - Instant));
  // Half the distance covered in the last `stretch` seconds. The clamp to birth lets a streak grow
  // out of its starting point.
  const float trail = glm::distance(look.position, PositionAt(particle, std::max(particle.age - stretch, 0.0f))) / 2;
  // Moving the centre back keeps the head in place: with a trail of 1 and half a width of 0.1, the
  // quad reaches from 0.1 ahead to 2.1 behind.
  center.position -= ahead * trail;
  quads.Add(center, ahead * (half.x + trail), Normalized(glm::cross(view * axis::Forward, ahead)) * half.y, uv);
}

}  // namespace engine
