// Pays the coins earned while the player was away and, at the start, skips the levels that the squad would have won.
#pragma once

#include <cstdint>

#include "engine/text/BigInt.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

// The coins are paid once, however it goes away.
class OfflineDialog : public UIBehaviour {
 public:
  static void Describe(Type<OfflineDialog>& type);
  // With `offlineFight`, it also starts the battle.
  static void Show(int64_t offlineTime, bool offlineFight);
  // The level at which the battle goes on after that many seconds away.
  static int OfflineFight(int64_t offlineTime);

  void OnUIShowArgs(int64_t offlineTime, bool offlineFight);
  void OnUIClose() override { PayOut(); }
  void AdClick();

 private:
  void OnAppQuit() override;
  void OnDestroy() override;
  void PayOut();

  Ref<Text> amountText;
  Ref<Text> nowLevelText;
  Ref<Text> toLevelText;
  Ref<Text> timeText;
  BigInt _amount;
};

}  // namespace barricade
