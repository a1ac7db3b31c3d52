// One kind of equipment, and how many pieces of it the player has. Pieces are not worn: all of them count.
#pragma once

#include <string>

#include "core/json/Json.h"
#include "model/Types.h"

namespace barricade {

struct EquipData {
  explicit EquipData(const JToken& row);

  int EquipID;
  barricade::EquipLevel EquipLevel;
  // `None` serves all roles.
  barricade::RoleType RoleType;
  // Of one piece.
  float Value;
  EquipGainType GainType;
  int MaxCount;
  // The value is a share, shown in percent.
  bool IsRate;
};

class EquipInfo : public IToJson {
 public:
  EquipInfo(const JToken& info, const EquipData& data);

  int Weight() const { return 10; }
  bool IsOwn() const { return Amount != 0; }
  bool IsMax() const { return Amount >= Data.MaxCount; }
  float Value() const { return Data.Value * static_cast<float>(Amount); }
  float MaxValue() const { return Data.Value * static_cast<float>(Data.MaxCount); }

  // False, with nothing added, when the kind is complete.
  bool AddAmount(int amount);

  std::string Name() const;
  // Of one piece, of those owned, and of a complete set.
  std::string Desc() const { return DescOf(Data.Value); }
  std::string TotalDesc() const { return DescOf(Value()); }
  std::string MaxDesc() const { return DescOf(MaxValue()) + " (max)"; }
  static std::string FormatDesc(float val, bool isRate);
  // The team skill that a gain belongs to; empty for other gains.
  static std::string GetSkillName(EquipGainType type);

  JObject ToJson() const override;

  EquipData Data;
  int Amount;

 private:
  std::string DescOf(float value) const;
};

}  // namespace barricade
