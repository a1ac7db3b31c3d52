// The day's chain of boxes, each of which opens after some minutes in the game.
#pragma once

#include <map>

#include "core/json/Json.h"
#include "engine/scene/Routine.h"
#include "model/Types.h"
#include "model/services/IService.h"

namespace barricade {

struct OnlineBoxData {
  explicit OnlineBoxData(const JToken& row);

  // The position in the chain.
  int ID;
  OnlineBoxAwardType ItemType;
  // For coins, a number of kills.
  int Val;
};

class OnlineBoxService : public IService {
 public:
  static constexpr const char* Award_Box_Index = "Award_Box_Index";
  static constexpr const char* Award_Box_Date = "Award_Box_Date";
  static constexpr const char* Next_Box_Time = "Next_Box_Time";

  void Load() override;
  void Start() override;
  void Save() const override;

  static int64_t OneBoxTime();
  // In seconds; the box is open at 0 or less.
  int64_t NextBoxRemainTime() const { return nextBoxRemainTime; }
  bool CheckRewardIsOver() const;
  // Throws when the day's boxes are used up.
  const OnlineBoxData& GetCurAwardBoxData() const;

  // Pays the current box, open or not, and moves on.
  void SendCurReward(bool isDouble);
  void UpgradeAwardIndex();
  void ResetOnlineBoxState();

  int AwardIndex = 0;
  // Every real second of a countdown, with the seconds left.
  Event<int64_t> OnNextBoxTimeChanged;

 private:
  void StartNextBox();
  Routine BoxTimeChange();

  std::map<int, OnlineBoxData> onlineBoxDataDic;
  int64_t nextBoxRemainTime = 0;
  int64_t chainDate_ = 0;
  RoutineHandle countdown_;
};

}  // namespace barricade
