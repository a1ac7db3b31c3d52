/*
 * Sends a hero's soldier to the battlefield or takes it back, and keeps the hero's slot in step.
 */
#include "model/heroes/ParkService.h"

#include "model/Ports.h"

namespace barricade {

void ParkService::SetFight(bool fight, HeroPtr info, Ref<Component>& fightHero, bool checkFail) {
  if (fight) {
    fightHero = ModelPorts::Get().InsertASolider(std::move(info));
  } else {
    // The slot is emptied before the call begins, so code that looks at it during the removal
    // finds null.
    ModelPorts::Get().RemoveASolider(std::exchange(fightHero, nullptr), checkFail);
  }
}

}  // namespace barricade
