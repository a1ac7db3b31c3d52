#include "screens/bag/PackageExtendByAd.h"

#include "client/host/Client.h"
#include "client/host/Defines.h"
#include "core/security/PlayerPrefsAES.h"
#include "model/heroes/PackageService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "shell/common/Ads.h"
#include "shell/common/Views.h"

namespace barricade {
namespace {

int64_t OfferInterval() { return Client::Ins()->Config["PackageExtendByAd"].OptLong(TimeUtil::OneDay); }

}  // namespace

REGISTER_COMPONENT(PackageExtendByAd);

void PackageExtendByAd::Describe(Type<PackageExtendByAd>& type) {
  type.Base<UIBehaviour>().Method("OnAdClick", &PackageExtendByAd::OnAdClick);
}

void PackageExtendByAd::Show() {
  if (TimeUtil::Timestamp() >= PlayerPrefsAES::GetLong(Defines::PackageExtendByAd)) OpenDialog<PackageExtendByAd>();
}

void PackageExtendByAd::OnUIShow(const Arguments& /*args*/) {
  PlayerPrefsAES::SetLong(Defines::PackageExtendByAd, TimeUtil::Timestamp() + OfferInterval());
  Services::SaveWithFrame();
  ReportVideo("PackageExtendShow");
}

void PackageExtendByAd::OnAdClick() {
  OfferVideo(this, {.get = "PackageExtendGet"}, [this] {
    Services::Package().UnlockPackageCount(1);
    CloseThis();
  });
}

}  // namespace barricade
