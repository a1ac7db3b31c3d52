// The collection of equipment, the bonuses that it gives, and the two pools that it is drawn from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/services/IService.h"
#include "model/services/Loading.h"
#include "model/upgrades/EquipInfo.h"

namespace barricade {

// One grade of one pool.
class EquipDrawData {
 public:
  explicit EquipDrawData(const JToken& row);

  // That of the grade SR grows with `EquipService::SRAppendProb`.
  int Weight() const;

  bool IsLowDraw;
  barricade::EquipLevel EquipLevel;

 private:
  int _baseWeight;
};

class EquipService : public IService {
 public:
  using Picks = std::vector<EquipInfo*>;

  void Load() override;
  void Save() const override;

  // The sum of what is owned of that gain, plus 1 if `fromOne`.
  float GetGainValue(EquipGainType type, bool fromOne) const;
  // The same over the kinds of exactly that role; `None` selects those that serve all.
  float GetGainValue(EquipGainType type, RoleType roleType, bool fromOne) const;
  // A reward or a price times the gain counted from 1, cut to a whole number.
  int ApplyGain(EquipGainType type, int amount) const;

  // One pick or five, added to the collection. `reAmount` counts those whose kind was complete. Nothing is paid here.
  Picks LowDraw(bool once, int& reAmount);
  Picks AdvanceDraw(bool once, int& reAmount);
  // One bonus pick or two, not added.
  Picks LowExtraDraw(bool once);
  Picks AdvanceExtraDraw(bool once);

  // Owned kinds first, then from the highest grade down.
  std::vector<EquipInfo*> EquipInfos() const;
  // "kinds owned/kinds not owned"
  std::string CapacityText() const;

  // From 0 to 1. Every advanced pick raises it, until an SR comes.
  float SRAppendProb = 0;

 private:
  Picks Draw(const std::vector<EquipDrawData>& drawData, int count, bool apeedSRProb);
  static Picks Collect(Picks picks, int& reAmount);
  float SumGains(EquipGainType type, std::optional<RoleType> roleType, bool fromOne) const;

  KeyedRows<int, EquipInfo> _equipInfoDict{"EquipData"};
  std::map<EquipGainType, std::vector<const EquipInfo*>> _equipGainDict;
  std::vector<EquipDrawData> _lowEquipDrawData;
  std::vector<EquipDrawData> _advanceEquipDrawData;
};

}  // namespace barricade
