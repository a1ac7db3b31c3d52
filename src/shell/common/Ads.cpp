/*
 * Shows rewarded videos and the banner, and reports the steps of a video offer.
 */
#include "shell/common/Ads.h"

#include "client/ads/AdsModule.h"
#include "client/host/Client.h"
#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "model/services/AdService.h"
#include "model/services/Services.h"

namespace barricade {

REGISTER_COMPONENT(BannerWhileOpen);

void ReportVideo(const std::string& key) {
  if (!key.empty()) StatEvent::VideoAd.Trigger({{key, 1}});
}

void OfferVideo(Owner owner, VideoReport report, std::function<void()> reward) {
  ReportVideo(report.click);
  Services::Ad().ShowVideo([owner, key = std::move(report.get), reward = std::move(reward)] {
    // The video may end after the view that offered it is gone. Then the reward, which may use
    // that view, must not run, and the second report is left out too.
    if (!owner) return;
    reward();
    ReportVideo(key);
  });
}

void BannerWhileOpen::Describe(Type<BannerWhileOpen>& type) { type.Base<UIBehaviour>(); }

void BannerWhileOpen::OnUIShow(const Arguments& /*args*/) { Client::Ins()->Ads->ShowBanner(); }

void BannerWhileOpen::OnUIClose() { Client::Ins()->Ads->HideBanner(); }

}  // namespace barricade
