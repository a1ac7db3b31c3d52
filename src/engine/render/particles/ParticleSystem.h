// Emits and draws particles: sprites, streaks or small models. docs/CONTENT.md explains the fields.
#pragma once

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/Model.h"
#include "engine/tween/Curve.h"

namespace engine {

struct QuadList;

// Written "0.5", or "0.3 0.8" for a random value between the two.
struct FloatRange {
  float min = 0;
  float max = min;

  static FloatRange Parse(const FieldText& text);
  float Pick(RandomSource& random) const { return random.Range(min, max); }
};

NAMED_ENUM(EmitterShape, Box, Sphere, Disc, Ring);
NAMED_ENUM(ParticleFacing, Camera, Velocity, Ground, Upright);

// A particle's whole path follows from its birth, so a frame that is not drawn costs next to nothing.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  // All three also reach the systems on active objects below this one.
  // Starts emitting from the beginning.
  void Play();
  // Ends the emitting; what is in the air lives out its time.
  void Stop();
  void Clear();

  bool IsEmitting() const { return emitting_; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list) override;

  // When
  bool playOnEnable = true;
  bool unscaledTime = false;
  bool loop = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;      // at the start of each round
  float rate = 0;     // per second
  float perUnit = 0;  // per unit that the object travels
  int maxParticles = 200;
  FloatRange lifetime{1};

  // Where from, and where to
  EmitterShape shape = EmitterShape::Box;
  Vec3 area{0, 0, 0};
  bool worldSpace = true;  // false: particles move with the object
  Vec3 direction{0, 1, 0};
  float spread = 0;  // degrees around `direction`; 180 is everywhere
  FloatRange speed;
  FloatRange outward;  // speed away from the middle of `area`
  float orbit = 0;     // degrees a second around the object's Y
  float gravity = 0;
  float drag = 0;
  std::optional<float> floor;  // the height in the world at which they come to lie

  // How they look
  SpritePtr sprite;
  ModelPtr model;  // in place of a sprite
  ParticleFacing facing = ParticleFacing::Camera;
  float additive = 0;
  FloatRange size{1};
  float aspect = 1;   // height over width
  float stretch = 0;  // seconds of its path that a particle facing `Velocity` trails behind it
  FloatRange angle;
  FloatRange spin;
  std::vector<Color> colors;         // each particle takes one
  std::vector<Color> colorOverLife;  // evenly spaced
  Curve sizeOverLife;
  Curve alphaOverLife;

 private:
  struct Particle {
    Mat4 emitter;  // the object's transform at its birth
    Vec3 origin;
    Vec3 velocity;
    Vec3 tumble;  // the axis that a model turns around
    Color color;
    float size, angle, spin, lifetime, age;
  };

  // A particle as it is now, in the world.
  struct Appearance {
    Vec3 position;
    float size;
    float angle;  // radians
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  std::string DefaultMaterial() const override { return model ? "Lit/Default" : "Particles/Default"; }

  void Restart();
  void Emit(float seconds);
  // Spread evenly over the last `seconds`, and over the way that the object came in them.
  void Spawn(int count, float seconds, Vec3 travelled);
  Particle NewParticle();
  Vec3 PointInArea();

  Vec3 PositionAt(const Particle& particle, float age) const;
  Appearance AppearanceOf(const Particle& particle) const;
  void DrawModel(DrawList& list, const Particle& particle) const;
  void AddQuad(QuadList& quads, const Particle& particle, Quat view) const;

  std::vector<Particle> particles_;
  RandomSource random_;
  bool emitting_ = false;
  bool burstDue_ = false;
  float time_ = 0;  // into the round; negative during the delay
  float owed_ = 0;  // the fraction of a particle that is still to come
  std::optional<Vec3> lastPosition_;
};

}  // namespace engine
