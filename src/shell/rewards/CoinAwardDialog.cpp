/*
 * Prices the award when the dialog opens and pays that same stored amount after the video, so a
 * level gained in between does not alter what the player was promised.
 */
#include "shell/rewards/CoinAwardDialog.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "model/economy/CommonService.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"
#include "shell/common/Ads.h"
#include "shell/common/Views.h"
#include "shell/mainboard/CurrentCoin.h"

namespace barricade {

void CoinAwardDialog::Describe(Type<CoinAwardDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("awardText", &CoinAwardDialog::awardText)
      .Method("OnBtnClick", &CoinAwardDialog::OnBtnClick);
}
REGISTER_COMPONENT(CoinAwardDialog);

void CoinAwardDialog::Show() { OpenDialog<CoinAwardDialog>(); }

void CoinAwardDialog::OnUIShow(const Arguments& /*args*/) {
  // A tenth in single precision, so that whole products do not fall just short when they are cut.
  constexpr double Share = 0.1f;
  const CommonService& common = Services::Common();
  const float gain = Services::Equip().GetGainValue(EquipGainType::CoinBoxReward, true);
  // A tenth of the configured minutes, in seconds, times the equipment gain: 30 minutes at a gain
  // of 1 make about 180 seconds of income.
  const double seconds = MiscConfig::Get().AwardOfflineMinute * 60 * Share * gain;
  // The rate is that of the highest level reached, not of the level being challenged.
  _amount = common.GetPerSecondCoinsByLevel(common.MaxLevel(), true, 1.0) * Utils::ToBigInt(seconds);
  awardText->SetText(" x" + Utils::FormatBigInt(_amount));
}

void CoinAwardDialog::OnBtnClick() {
  OfferVideo(this, {}, [this] {
    // Closes first, then adds the coins through the coin display.
    CloseThis();
    CurrentCoin::AddCoinByTween(_amount);
  });
}

}  // namespace barricade
