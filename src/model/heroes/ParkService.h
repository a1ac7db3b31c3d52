// The bridge between a hero and the squad on the battlefield.
#pragma once

#include "model/heroes/HeroInfo.h"
#include "model/services/IService.h"

namespace barricade {

class ParkService : public IOnlyLoadService {
 public:
  void Load() override {}

  // `fightHero` is the hero's slot for its soldier, which this fills or empties.
  static void SetFight(bool fight, HeroPtr info, Ref<Component>& fightHero, bool checkFail);
};

}  // namespace barricade
