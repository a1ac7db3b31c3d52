/*
 * Decides when particles are born and with which values. Restart begins a round; each late update
 * then ages the particles, drops the expired ones and lets Emit work out how many are due, which
 * Spawn adds through NewParticle. After birth only the age of a particle changes, as its place is
 * computed from its birth values when drawn. A round ends after `duration`, and unless `loop` is
 * set the system then just waits for the last particles to expire.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/reflect/Type.h"

namespace engine {
namespace {

// Not the game's source: what is shown must not change how the game goes.
struct ParticleSeeds {
  RandomSource source;
};

// Even over the cap of the unit sphere that reaches `degrees` from `around`.
Vec3 DirectionNear(Vec3 around, float degrees, RandomSource& random) {
  // Equal slices of a sphere's height have equal area, so an even pick here is even over the cap.
  // 60 degrees picks from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
  const float along = random.Range(std::cos(degrees * DegToRad), 1.0f);
  // Rounding could push the difference just below 0, where the root would be NaN.
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  const float turn = random.Range(0.0f, 2 * Pi);
  return LookRotation(around) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

}  // namespace

FloatRange FloatRange::Parse(const FieldText& text) {
  const std::vector<float> ends = text.Floats(2);
  return {ends[0], ends[1]};
}

// Cloner copies what is listed here and nothing else, so a field left out keeps its default in a
// clone. The running state is left out, and a clone starts without particles.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Renderer>().Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
  type.Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("unscaledTime", &ParticleSystem::unscaledTime)
      .Field("loop", &ParticleSystem::loop)
      .Field("delay", &ParticleSystem::delay)
      .Field("duration", &ParticleSystem::duration)
      .Field("burst", &ParticleSystem::burst)
      .Field("rate", &ParticleSystem::rate)
      .Field("perUnit", &ParticleSystem::perUnit)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("lifetime", &ParticleSystem::lifetime);
  type.Field("shape", &ParticleSystem::shape)
      .Field("area", &ParticleSystem::area)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("speed", &ParticleSystem::speed)
      .Field("outward", &ParticleSystem::outward)
      .Field("orbit", &ParticleSystem::orbit)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("floor", &ParticleSystem::floor);
  type.Field("sprite", &ParticleSystem::sprite)
      .Field("model", &ParticleSystem::model)
      .Field("facing", &ParticleSystem::facing)
      .Field("additive", &ParticleSystem::additive)
      .Field("size", &ParticleSystem::size)
      .Field("aspect", &ParticleSystem::aspect)
      .Field("stretch", &ParticleSystem::stretch)
      .Field("angle", &ParticleSystem::angle)
      .Field("spin", &ParticleSystem::spin)
      .Field("colors", &ParticleSystem::colors)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("alphaOverLife", &ParticleSystem::alphaOverLife);
}

void ParticleSystem::Play() {
  // Particles already in the air stay, since Restart does not clear them.
  for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
  // Ageing comes before emitting because Spawn already gives new particles their share of this
  // frame; the other way round they would age twice.
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) Emit(seconds);
}

void ParticleSystem::Restart() {
  random_ = RandomSource(Global<ParticleSeeds>().source.Next());
  emitting_ = true;
  burstDue_ = true;
  // Starting below zero makes the delay part of the clock: Emit does nothing until it reaches 0.
  time_ = -delay;
  owed_ = 0;
  // Otherwise the way moved since the last emission would count as travel and release a bunch of
  // particles through `perUnit`.
  lastPosition_.reset();
}

void ParticleSystem::Emit(float seconds) {
  const Vec3 position = Object().Position();
  // Without a last position the travel is zero. This runs before the check for the delay, so
  // movement during the delay is not owed later.
  const Vec3 travelled = position - std::exchange(lastPosition_, position).value_or(position);
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burstDue_, false)) Spawn(burst, 0, Vec3(0));

  // A rate of 30 over 0.02 seconds owes 0.6, so nothing is born; the next such frame makes it 1.2,
  // which gives one particle and keeps 0.2.
  owed_ += rate * seconds + perUnit * glm::length(travelled);
  const int due = FloorToInt(owed_);
  owed_ -= static_cast<float>(due);
  Spawn(due, seconds, travelled);

  if (time_ < duration) return;
  // Back to 0 and not to -delay, so the delay comes before the first round only.
  time_ = 0;
  emitting_ = burstDue_ = loop;
}

void ParticleSystem::Spawn(int count, float seconds, Vec3 travelled) {
  // Particles beyond the cap are dropped, not postponed, as Emit has already taken them off what
  // is owed.
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
    // Four particles in 0.02 seconds get the ages 0, 0.005, 0.01 and 0.015, which avoids clumps at
    // low frame rates.
    const float ago = static_cast<float>(i) / static_cast<float>(count);
    Particle& particle = particles_.emplace_back(NewParticle());
    particle.age = ago * seconds;
    // Column 3 is the translation, moved back to where the object was at that age. It shows only
    // with `worldSpace`; otherwise PositionAt uses the object's present transform.
    particle.emitter[3] -= Vec4(travelled * ago, 0);
  }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  Particle particle{.emitter = Object().LocalToWorld(), .origin = PointInArea()};
  particle.velocity = DirectionNear(direction, spread, random_);
  particle.velocity *= speed.Pick(random_);
  // The middle of the area is the local origin, so the origin of the particle is also its
  // direction outwards.
  particle.velocity += Normalized(particle.origin) * outward.Pick(random_);
  if (model) particle.tumble = DirectionNear(axis::Forward, 180, random_);
  if (!colors.empty()) particle.color = colors[random_.Range(0, static_cast<int>(colors.size()))];
  particle.size = size.Pick(random_);
  particle.angle = angle.Pick(random_);
  particle.spin = spin.Pick(random_);
  particle.lifetime = lifetime.Pick(random_);
  return particle;
}

Vec3 ParticleSystem::PointInArea() {
  if (shape == EmitterShape::Box) return area * (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f);
  if (shape == EmitterShape::Sphere) {
    // The cube root keeps the ball evenly filled: 0.125 becomes 0.5, and half the radius holds an
    // eighth of the volume.
    const float radius = std::cbrt(random_.Value());
    return area * 0.5f * radius * DirectionNear(axis::Forward, 180, random_);
  }
  // The same for a disc takes a square root, as area grows with the square of the radius. A ring
  // uses the rim alone.
  const float radius = shape == EmitterShape::Ring ? 1 : std::sqrt(random_.Value());
  const float turn = random_.Range(0.0f, 2 * Pi);
  return area * 0.5f * Vec3(radius * std::cos(turn), random_.Range(-1.0f, 1.0f), radius * std::sin(turn));
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace engine
