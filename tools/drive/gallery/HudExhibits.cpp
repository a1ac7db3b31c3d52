// The main board's widgets at work, and the reward dialogs.
#include "drive/Hands.h"
#include "drive/gallery/Gallery.h"
#include "model/economy/CommonService.h"
#include "model/economy/LevelBoxService.h"
#include "model/economy/NewbieGiftService.h"
#include "model/progress/TimeBreak.h"
#include "model/services/Services.h"
#include "shell/mainboard/AwardBox.h"
#include "shell/mainboard/CurrentCoin.h"
#include "shell/mainboard/CurrentDiamond.h"
#include "shell/mainboard/NewbieGiftBtn.h"
#include "shell/rewards/CoinAwardDialog.h"
#include "shell/rewards/GetItemDialog.h"
#include "shell/rewards/GetStarDialog.h"

namespace barricade {

EXHIBIT(HudAtWork) {
  Services::LevelBoxService().curLevelProgress = LevelBoxService::OneBoxPassLevel();
  Services::Common().SetChallengeLevel(Services::Common().ChallengeLevel());
  AwardBox::Show();
  hands::TapButton("SkillButton.OpenClick", 2);
  hands::TapButton("MenuController.OnMenuClick");
  CurrentCoin::AddCoinByTween(5000, Vec3(0), true);
  CurrentDiamond::AddDiamondByTween(100);
}

EXHIBIT(HudWaiting) {
  // The next loop tests before it upgrades, so a gift whose ID is already 200 or more stays as it
  // is. It has no other bound: it relies on an ID of at least 200 lying ahead, and on there being
  // a current gift at every step.
  NewbieGiftService& gifts = Services::NewbieGiftService();
  while (gifts.GetCurAwardBoxData()->ID < 200) gifts.UpgradeAwardIndex();
  NewbieGiftBtn::Ins()->ShowBtn(false);
  TimeBreak::SetBreakThroughTime();
  TimeBreak::Ins()->StartTimer();
}

EXHIBIT(RewardItems) {
  // One dialog has to fit three kinds of item at once, with amounts that run from a single digit
  // to seven.
  GetItemDialog::Show({Item::Coins(1234567), {ItemType::Diamond, 150}, {ItemType::DrawTicket, 2}});
}

EXHIBIT(RewardCoins) { CoinAwardDialog::Show(); }

EXHIBIT(RewardStar) { GetStarDialog::Show(); }

}  // namespace barricade
