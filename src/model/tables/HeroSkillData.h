// The design rows of the heroes' active and passive skills.
#pragma once

#include <string>

#include "core/json/Json.h"
#include "model/Types.h"

namespace barricade {

// One rank of one skill, from the table "ActionSkillData".
struct ActiveSkillData {
  explicit ActiveSkillData(const JToken& row);

  int Weight() const { return 1; }
  std::string Name() const;
  std::string Desc() const;

  int ID;
  int Rank;
  // In seconds.
  float ColdTime;
  float DamageArgs;
  float CritRate;
  barricade::BuffType BuffType;
  // Negative where less is better.
  float BuffArgs;
  float BuffTime;
  barricade::RoleType RoleType;
};

struct PassiveSkillData {
  explicit PassiveSkillData(const JToken& row);

  std::string Name() const;
  std::string Desc() const;

  int ID;
  int Rank;
  int Weight;
  UpPropType Property;
  float AddArgs;
};

// A rank of the active skills.
struct SkillRankData {
  explicit SkillRankData(const JToken& row);

  int Level;
  // The stones and the percent chance of a step up from this rank.
  int Cost;
  int Prob;
  int Weight;
};

}  // namespace barricade
