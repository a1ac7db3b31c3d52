// Research: lasting upgrades whose values rise by a fixed step a level. A change is saved at once, with the rest.
#pragma once

#include <string>
#include <vector>

#include "model/Types.h"
#include "model/services/IService.h"
#include "model/services/Loading.h"

namespace barricade {

struct ResearchData {
  explicit ResearchData(const JToken& row);

  std::string Desc() const;

  ResearchType Type;
  float BaseValue;
  // The step.
  float Para;
  int MaxLevel;
  // In diamonds, the same at every level.
  int UpCost;
};

class ResearchInfo : public IToJson {
 public:
  ResearchInfo(const JToken& info, const ResearchData& data);

  // A locked line already has its base value.
  float Value() const { return ValueAt(Level); }
  float NextValue() const { return ValueAt(Level + 1); }
  bool IsMax() const { return Level >= Data.MaxLevel; }

  // A value with its unit.
  static std::string GetValueDes(ResearchType type, float value);
  std::string ValueDes() const { return GetValueDes(Data.Type, Value()); }
  std::string NextValueDes() const { return GetValueDes(Data.Type, NextValue()); }

  // Both raise the level by one. The caller checks `IsMax` and pays.
  void Unlock();
  void Upgrade();
  // Stores all research, and has the barrier rebuilt if this is its line.
  void LevelChange() const;
  JObject ToJson() const override;

  ResearchData Data;
  int Level;
  bool IsUnlock;

 private:
  float ValueAt(int level) const { return Data.BaseValue + Data.Para * static_cast<float>(level); }
};

class ResearchService : public IService {
 public:
  void Load() override;
  void Save() const override;

  ResearchInfo& GetInfo(ResearchType type) { return _researchInfos.At(type); }
  float GetValue(ResearchType type) const { return _researchInfos.At(type).Value(); }
  const std::vector<ResearchInfo*>& ResearchInfoList() const { return _researchInfos.All(); }

 private:
  KeyedRows<ResearchType, ResearchInfo> _researchInfos{"ResearchData"};
};

}  // namespace barricade
