// The two effects that sweep the battlefield clean, paying for every zombie as usual.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace engine {
class ParticleSystem;
}

namespace barricade {

// Kills whatever zombie touches it, in the fire area or not.
class ThunderClearScreen : public Component, public ContactListener {
  void OnTriggerEnter(SceneObject& other) override;
};

// Cannons that rise, pick off one zombie after another for three seconds, and leave.
class ClearScreenZombie : public Component {
 public:
  static void Describe(Type<ClearScreenZombie>& type);

 private:
  void OnStart() override { StartRoutine(Sweep()); }
  Routine Sweep();

  std::vector<Ref<SceneObject>> cannonObj;
  std::vector<Ref<ParticleSystem>> poofEffect;
  std::vector<Ref<SceneObject>> shootEffect;
};

}  // namespace barricade
