// The stats from which a unit on the battlefield is set up.
#pragma once

#include "model/Types.h"

namespace barricade {

struct CharacterCommonData {
  // Polymorphic, so that a zombie can find its kind in the row that it is given.
  virtual ~CharacterCommonData() = default;

  // The hero's or the enemy's.
  int ID = 0;
  int Life = 0;
  int Attack = 0;
  // Taken off every hit.
  int Defense = 0;
  // Seconds between two attacks.
  float AttackSpeed = 0;
  int AttackSpeedLevel = 0;
  float CritChance = 0;
  // Taken off an attacker's crit chance.
  float ResistCrit = 0;
  // Added to, and taken off, the chance to hit.
  float HitRate = 0;
  float DodgeRate = 0;
};

}  // namespace barricade
