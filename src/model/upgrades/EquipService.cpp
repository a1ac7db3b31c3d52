/*
 * Draws equipment from two weighted pools, keeps the collection, and sums the bonuses of what is
 * owned. A draw picks a grade and then a kind of that grade; the plain draws pass their picks on
 * to `Collect`, which adds them, while the extra draws return them as they are. The chance of an
 * SR is shared state: draws change it, `EquipDrawData::Weight` reads it back through
 * `Services::Equip()`, and it is saved beside the amounts.
 */
#include "model/upgrades/EquipService.h"

#include "client/host/Defines.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

constexpr int ManyPicks = 5;
constexpr int ManyExtraPicks = 2;

}  // namespace

EquipDrawData::EquipDrawData(const JToken& row)
    : IsLowDraw(row["LowOrAdvance"].AsInt() == 0),
      EquipLevel(row["EquipLevel"].AsEnum<barricade::EquipLevel>()),
      _baseWeight(row["Weight"].AsInt()) {}

int EquipDrawData::Weight() const {
  if (EquipLevel != barricade::EquipLevel::SR) return _baseWeight;
  // The added chance scales the weight rather than joining it: 0.5 on a base weight of 10 gives
  // 1.5 * 10 = 15.
  return Saturate((Services::Equip().SRAppendProb + 1) * static_cast<float>(_baseWeight));
}

void EquipService::Load() {
  for (const EquipDrawData& grade : ReadTable<EquipDrawData>("EquipDrawData")) {
    (grade.IsLowDraw ? _lowEquipDrawData : _advanceEquipDrawData).push_back(grade);
  }
  ReadSave(Defines::EquipInfo, [this](const JToken& saved) {
    SRAppendProb = saved[Defines::SRAppendProb].OptFloat(MiscConfig::Get().SRProbAddEachTime);
    _equipInfoDict.Load(&EquipData::EquipID, saved);
  });
  // This must follow the loading of the kinds, since it stores pointers to them. The amounts are
  // read through those pointers, so a drawn piece counts in the next sum without rebuilding the
  // index.
  for (const EquipInfo* kind : _equipInfoDict.All()) _equipGainDict[kind->Data.GainType].push_back(kind);
}

void EquipService::Save() const {
  const JObject saved{{Defines::SRAppendProb, SRAppendProb}};
  Utils::SaveJson(Defines::EquipInfo, _equipInfoDict.SaveTo(saved));
}

float EquipService::GetGainValue(EquipGainType type, bool fromOne) const {
  return SumGains(type, std::nullopt, fromOne);
}

float EquipService::GetGainValue(EquipGainType type, RoleType roleType, bool fromOne) const {
  return SumGains(type, roleType, fromOne);
}

int EquipService::ApplyGain(EquipGainType type, int amount) const {
  // A summed gain of 0.25 becomes 1.25, so an amount of 100 yields 125; with nothing owned the
  // amount is unchanged.
  return Saturate(GetGainValue(type, true) * static_cast<float>(amount));
}

float EquipService::SumGains(EquipGainType type, std::optional<RoleType> roleType, bool fromOne) const {
  float sum = 0;
  if (const auto kinds = _equipGainDict.find(type); kinds != _equipGainDict.end()) {
    for (const EquipInfo* kind : kinds->second) {
      // An absent role lifts the filter, whereas `RoleType::None` is a role like the others here
      // and matches only its own kinds.
      if (!roleType || kind->Data.RoleType == *roleType) sum += kind->Value();
    }
  }
  return fromOne ? 1 + sum : sum;
}

EquipService::Picks EquipService::LowDraw(bool once, int& reAmount) {
  return Collect(Draw(_lowEquipDrawData, once ? 1 : ManyPicks, false), reAmount);
}

EquipService::Picks EquipService::AdvanceDraw(bool once, int& reAmount) {
  return Collect(Draw(_advanceEquipDrawData, once ? 1 : ManyPicks, true), reAmount);
}

EquipService::Picks EquipService::LowExtraDraw(bool once) {
  return Draw(_lowEquipDrawData, once ? 1 : ManyExtraPicks, false);
}

EquipService::Picks EquipService::AdvanceExtraDraw(bool once) {
  return Draw(_advanceEquipDrawData, once ? 1 : ManyExtraPicks, false);
}

EquipService::Picks EquipService::Draw(const std::vector<EquipDrawData>& drawData, int count, bool apeedSRProb) {
  const float step = MiscConfig::Get().SRProbAddEachTime;
  Picks picks;
  for (int i = 0; i < count; ++i) {
    // Grade and kind are chosen in two steps, so the number of kinds in a grade does not alter the
    // odds of that grade. Each grade in a pool needs at least one kind to pick from.
    const EquipLevel grade = Utils::RandomOne(drawData).EquipLevel;
    const Picks kinds = _equipInfoDict.Where([&](const EquipInfo& kind) { return kind.Data.EquipLevel == grade; });
    picks.push_back(Utils::RandomOne(kinds));
    if (apeedSRProb) SRAppendProb = std::min(1.0f, SRAppendProb + step);
    // The reset comes after the raise, so an SR leaves exactly one step: with a step of 0.25 the
    // chance is 0.25 afterwards, not 0.5. It applies to every draw, including those that do not
    // raise the chance.
    if (grade == EquipLevel::SR) SRAppendProb = step;
  }
  return picks;
}

EquipService::Picks EquipService::Collect(Picks picks, int& reAmount) {
  reAmount = 0;
  for (EquipInfo* kind : picks) {
    // A kind can occur twice in one draw, so the limit is tested pick by pick. If one piece is
    // lacking and two are drawn, the first is added and the second raises `reAmount` to 1; both
    // stay in the returned picks.
    if (!kind->AddAmount(1)) ++reAmount;
  }
  return picks;
}

std::vector<EquipInfo*> EquipService::EquipInfos() const {
  std::vector<EquipInfo*> kinds = _equipInfoDict.All();
  // The pair compares ownership first and grade second, and `std::greater` puts true before false.
  // The stable sort keeps equals in their loaded order.
  const auto standing = [](const EquipInfo* kind) { return std::pair(kind->IsOwn(), kind->Data.EquipLevel); };
  std::ranges::stable_sort(kinds, std::greater(), standing);
  return kinds;
}

std::string EquipService::CapacityText() const {
  const size_t owned = _equipInfoDict.Where(&EquipInfo::IsOwn).size();
  return fmt::format("{}/{}", owned, _equipInfoDict.All().size() - owned);
}

}  // namespace barricade
