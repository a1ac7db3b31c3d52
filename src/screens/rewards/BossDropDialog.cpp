/*
 * Pays the reward for a boss, single or doubled by a video. Amounts and shares already paid live
 * in a Drop, so the save hook, the closing and the video can all call SendReward without paying a
 * share twice. Countdown, button and video all end in AutoCloseClick.
 */
#include "screens/rewards/BossDropDialog.h"

#include "core/localization/LocalizedUtil.h"
#include "core/util/Timer.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Daily.h"
#include "model/economy/CommonService.h"
#include "model/progress/PlotService.h"
#include "model/services/AdService.h"
#include "model/services/BeforeSave.h"
#include "model/services/MiscConfig.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "model/upgrades/EquipService.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Views.h"
#include "shell/mainboard/CurrentCoin.h"

namespace barricade {
namespace {

// Lets the victory banner pass first.
constexpr float BannerSeconds = 2;

}  // namespace

REGISTER_COMPONENT(BossDropDialog);

void BossDropDialog::Describe(Type<BossDropDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("coinLabel", &BossDropDialog::coinLabel)
      .Field("equipStoneLabel", &BossDropDialog::equipStoneLabel)
      .Field("closeTimeLabel", &BossDropDialog::closeTimeLabel)
      .Field("autoCloseTime", &BossDropDialog::autoCloseTime)
      .Method("OnUIShowArgs", &BossDropDialog::OnUIShowArgs)
      .Method("AutoCloseClick", &BossDropDialog::AutoCloseClick)
      .Method("OnDoubleClick", &BossDropDialog::OnDoubleClick);
}

void BossDropDialog::Show(int levelArgs, Action onClose) { OpenDialog<BossDropDialog>(levelArgs, std::move(onClose)); }

void BossDropDialog::Queue(int level) {
  if (Services::Plot().CurrentGuide < GuideType::Complete) return;
  Timer::WaitDialog([level] { Show(level, nullptr); }, BannerSeconds);
}

int BossDropDialog::SparForLevel(int level) {
  const MiscConfig& config = MiscConfig::Get();
  // Only a lead greater than the configured distance shrinks the reward; a lead of exactly that
  // distance still pays in full.
  const bool outgrown = Services::Common().MaxLevel() - level > config.BossDropSpaceLevel;
  const float attenuation = outgrown ? config.BossDropAttenuationValue : 1;
  const float gain = Services::Equip().GetGainValue(EquipGainType::BossDropReward, true);
  const int area = level / 10;
  // Level 250 is area 25, so the base is 5 * 25 + 50 = 175, before gain and attenuation. Levels
  // below 10 are area 0 and give 50.
  return Saturate<int>(std::floor(gain * attenuation * (std::sqrt(static_cast<float>(area)) * 25 + 50)));
}

void BossDropDialog::OnUIShowArgs(int levelArgs, const Action& onClose) {
  _onClose = onClose;
  drop_->_LowSparCount = SparForLevel(levelArgs);
  coinLabel->SetText("x" + Utils::FormatBigInt(drop_->_coin));
  // A reward of no coins is not worth a place.
  coinLabel->Object().Parent()->SetActive(drop_->_coin > 0);
  equipStoneLabel->SetText(Format("x{0}", drop_->_LowSparCount));
  // A save made while the dialog is open already holds the single reward; a video watched later
  // adds just the second share.
  BeforeSave().Subscribe(this, [this] { drop_->SendReward(false); });
  StartRoutine(CountToClose());
}

// Covers closings that bypass AutoCloseClick, and does nothing once a share has been paid.
void BossDropDialog::OnUIClose() { drop_->SendReward(false); }

void BossDropDialog::AutoCloseClick() {
  drop_->SendReward(false);
  // Emptied before the call, so a second pass through here can't run it again.
  if (const Action onClose = std::exchange(_onClose, nullptr)) onClose();
  CloseThis();
}

void BossDropDialog::OnDoubleClick() {
  // Holds the Drop as well as the dialog, so the doubled reward is still paid if the countdown
  // closes the dialog during the video.
  Services::Ad().ShowVideo([self = Ref<BossDropDialog>(this), drop = drop_] {
    drop->SendReward(true);
    if (self) self->AutoCloseClick();
  });
}

Routine BossDropDialog::CountToClose() {
  for (; autoCloseTime > 0; --autoCloseTime) {
    closeTimeLabel->SetText(LocalizedUtil::T(LString::BossDrop_CloseTime, autoCloseTime));
    co_await Seconds(1);
  }
  AutoCloseClick();
}

void BossDropDialog::Drop::SendReward(bool isDouble) {
  const int shares = isDouble ? 2 : 1;
  if (shares <= sharesPaid) return;
  // A double after a single owes 2 - 1 = 1 share, a double at once owes 2, and a single after
  // either returns above.
  const int owed = shares - std::exchange(sharesPaid, shares);
  CurrentCoin::AddCoinByTween(_coin * owed, Vec3(0), true);
  Services::Common().ChangeItemAmount(ItemType::LowSpar, _LowSparCount * owed);
  // Shows the total rather than this payment: with 175, a later double adds 175 and the tip says
  // 350.
  CommonTip::Show(Item::GetTip(ItemType::LowSpar, _LowSparCount * shares));
}

}  // namespace barricade
