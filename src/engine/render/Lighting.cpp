/*
 * Lights and fogs enter a list while they are enabled, and `SetLightingValues` turns the newest of
 * each into shader values for one camera. Each call writes all five values, falling back to
 * defaults, so nothing is left over from the camera before.
 */
#include "engine/render/Lighting.h"

#include "engine/reflect/Type.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
namespace {

const Vec3 TowardsDefaultLight = glm::normalize(Vec3(0.45f, 0.8f, 0.4f));

// Its dot product with a point of the world is the amount of fog there.
Vec4 FogPlane(const Fog& fog, const Camera& camera) {
  // A plane makes the amount linear in the depth along the camera's forward axis. With start 30
  // and end 60, a point 45 ahead gives (45 - 30) / 30 = 0.5. The amount is not clamped here:
  // nearer than start it is negative, beyond end above 1.
  const Vec3 forward = camera.Object().Forward();
  // The lower limit avoids a division by zero when start and end are equal.
  return Vec4(forward, -glm::dot(forward, camera.Object().Position()) - fog.start) /
         std::max(fog.end - fog.start, 0.001f);
}

}  // namespace

void Light::Describe(Type<Light>& type) {
  type.Field("color", &Light::color).Field("shade", &Light::shade).Field("intensity", &Light::intensity);
}

void Light::OnEnable() { ActiveList<Light>::Add(this); }

void Light::OnDisable() { ActiveList<Light>::Remove(this); }

void Fog::Describe(Type<Fog>& type) {
  type.Field("color", &Fog::color).Field("start", &Fog::start).Field("end", &Fog::end);
}

void Fog::OnEnable() { ActiveList<Fog>::Add(this); }

void Fog::OnDisable() { ActiveList<Fog>::Remove(this); }

void SetLightingValues(PropertyBlock& values, const Camera* camera) {
  const Light* light = ActiveList<Light>::Newest();
  // Negated because the light shines along its forward axis, while the value points towards the
  // light.
  values.SetVector("_LightDirection", Vec4(light ? -light->Object().Forward() : TowardsDefaultLight, 0));
  values.SetColor("_LightColor", light ? light->color * light->intensity : Light::DefaultColor);
  values.SetColor("_ShadeColor", light ? light->shade : Light::DefaultShade);

  const Fog* fog = camera && !camera->orthographic ? ActiveList<Fog>::Newest() : nullptr;
  values.SetColor("_FogColor", fog ? fog->color : colors::Clear);
  // The zero plane gives an amount of 0 at every point, which keeps the overlay and orthographic
  // cameras free of fog.
  values.SetVector("uFogPlane", fog ? FogPlane(*fog, *camera) : Vec4(0));
}

REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(Fog);

}  // namespace engine
