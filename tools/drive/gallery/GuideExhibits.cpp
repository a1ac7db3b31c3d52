// The guide's own views, and the offers.
#include "client/ads/AdsModule.h"
#include "client/host/Client.h"
#include "core/localization/LocalizedUtil.h"
#include "drive/GuideFollower.h"
#include "drive/Hands.h"
#include "drive/gallery/Gallery.h"
#include "generated/text/Progress.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "shell/Ports.h"
#include "shell/guide/ChooseMode.h"
#include "shell/guide/CrossPlot.h"
#include "shell/guide/ModPlot.h"
#include "shell/guide/UnlockFunctionDialog.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/offers/DoubleAttackDialog.h"
#include "shell/offers/OfflineDialog.h"
#include "shell/offers/OnlineBoxDialog.h"

namespace barricade {
namespace {

// GuidePos is read from the live main board at the moment of the call, so the board must already
// be there. Exhibits meet this, as they open over it.
void AnnounceExploring() {
  UnlockFunctionDialog::Show({.Icon = Utils::GetSpriteByAtlas("UI", "i_icon_5"),
                              .FunctionDesc = LocalizedUtil::T(LString::World_Desc),
                              .FunctionTitle = LocalizedUtil::T(LString::MainBoard_Bottom_ExploreBtn_Text),
                              .GuideText = LocalizedUtil::T(LString::Click_World),
                              .GuidePos = MainBoard::Ins()->world->Position()});
}

}  // namespace

EXHIBIT(GuideChooseMode) { ChooseMode::Show(); }

EXHIBIT(GuideUnlock) { AnnounceExploring(); }

EXHIBIT(GuidePointer) {
  AnnounceExploring();
  // The guide has to be awaited before it can be followed. This goes one step beyond GuideUnlock,
  // which stops at the announcement.
  AwaitGuide();
  FollowGuide();
}

EXHIBIT(GuideRebirthTip) { CrossPlot::Show(false); }

EXHIBIT(GuideBreakthrough) {
  // The level is set first, so the dialog opens with the challenge level at 1 and not at the
  // sample player's own.
  Services::Common().SetChallengeLevel(1);
  ShellPorts::Get().ShowCrossDialog(true);
}

// This starts the guide through its running layer instead of showing a view directly, so ModPlot
// must exist by now.
EXHIBIT(GuideLevelReward) { ModPlot::Ins()->StartLevelReward(GuideType::Level1000Reward); }

EXHIBIT(OfferOffline) { OfflineDialog::Show(5000, false); }

EXHIBIT(OfferOnlineBox) { OnlineBoxDialog::Show(); }

EXHIBIT(OfferDoubleAttack) { DoubleAttackDialog::Show(); }

// Only a TV has these ads; elsewhere this is the main board.
EXHIBIT(OfferTvAd) {
  Client::Ins()->Ads->ShowTarloAd({});
  // With the settling second that follows each exhibit, the ad has about four seconds to appear
  // before the picture.
  hands::Wait(3);
}

}  // namespace barricade
