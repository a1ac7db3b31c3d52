// Pays the coins earned while the player was away and, at the start, skips the levels that the squad would have won.
#pragma once

#include <cstdint>

#include "engine/text/BigInt.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

// The coins are paid once, however it goes away: on closing, or by the first save while it is open (with the rest
// after a video), so that a save never keeps them apart from the moment of leaving that they move on.
class OfflineDialog : public UIBehaviour {
 public:
  static void Describe(Type<OfflineDialog>& type);
  // With `offlineFight`, it also starts the battle.
  static void Show(int64_t offlineTime, bool offlineFight);
  // The level at which the battle goes on after that many seconds away.
  static int OfflineFight(int64_t offlineTime);

  void OnUIShowArgs(int64_t offlineTime, bool offlineFight);
  void OnUIClose() override { PayOut(1); }
  void AdClick();

 private:
  void OnDestroy() override;
  // Brings what is paid up to that many times the earnings.
  void PayOut(int shares);

  Ref<Text> amountText;
  Ref<Text> nowLevelText;
  Ref<Text> toLevelText;
  Ref<Text> timeText;
  BigInt _amount;
  int sharesPaid_ = 0;
};

}  // namespace barricade
