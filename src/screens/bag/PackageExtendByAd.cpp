/*
 * Offers a place in the bag for a video, at most once per interval. `Show` compares the clock with
 * a stored time, and showing the dialog moves that time forward.
 */
#include "screens/bag/PackageExtendByAd.h"

#include "client/host/Client.h"
#include "client/host/Defines.h"
#include "model/heroes/PackageService.h"
#include "model/services/PendingRow.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "shell/common/Ads.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

// When the offer may show again.
struct OfferRow : PendingRow<int64_t> {
  // With 0 as the default, a player without a stored time passes the test in `Show` at once.
  OfferRow() : PendingRow(Defines::PackageExtendByAd, 0) {}
};

int64_t OfferInterval() { return Client::Ins()->Config["PackageExtendByAd"].OptLong(TimeUtil::OneDay); }

}  // namespace

REGISTER_COMPONENT(PackageExtendByAd);

void PackageExtendByAd::Describe(Type<PackageExtendByAd>& type) {
  type.Base<UIBehaviour>().Method("OnAdClick", &PackageExtendByAd::OnAdClick);
}

void PackageExtendByAd::Show() {
  if (TimeUtil::Timestamp() >= Global<OfferRow>().Get()) OpenDialog<PackageExtendByAd>();
}

void PackageExtendByAd::OnUIShow(const Arguments& /*args*/) {
  // The wait starts when the offer appears, not when the video is watched, so a dismissed offer
  // also holds back the next one.
  Global<OfferRow>().Set(TimeUtil::Timestamp() + OfferInterval());
  Services::SaveWithFrame();
  ReportVideo("PackageExtendShow");
}

void PackageExtendByAd::OnAdClick() {
  OfferVideo(this, {.get = "PackageExtendGet"}, [this] {
    // The place is granted inside the callback, so the click by itself gives nothing.
    Services::Package().UnlockPackageCount(1);
    CloseThis();
  });
}

}  // namespace barricade
