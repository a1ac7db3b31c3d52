// A lasting coin bonus of the table "ShopBuff". There are two tracks, online and offline, bought in step.
#pragma once

#include "core/json/Json.h"

namespace barricade {

enum class BuffState { Unknown = -1, Owned = 0, Next = 1, Locked = 2 };

class ShopBuffData {
 public:
  explicit ShopBuffData(const JToken& row);

  // In diamonds.
  int Cost() const;
  void SetState(int onlineIndex, int offlineIndex, int minIndex);

  // From 1, within its track.
  int Index;
  bool IsOnlineBuff;
  // 0.5 means half as many coins again.
  double BuffRate;
  BuffState State = BuffState::Unknown;

 private:
  int _baseCost;
};

}  // namespace barricade
