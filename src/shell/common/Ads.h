// The ads that views show: rewarded videos and the banner.
#pragma once

#include <functional>
#include <string>

#include "ui/stack/UIBehaviour.h"

namespace barricade {

// The keys under which an offer reports its button and its reward. An empty one is not reported.
struct VideoReport {
  std::string click = {};
  std::string get = {};
};

// Reports one step of a video offer to the analytics, such as "RebirthExtraShow".
void ReportVideo(const std::string& key);

// `reward` runs once the video is watched to its end, unless `owner` is gone by then. Otherwise a toast says why not.
//   OfferVideo(this, {"CrossClick", "CrossGet"}, [this] { ThroughLevel(); });
void OfferVideo(Owner owner, VideoReport report, std::function<void()> reward);

// <BannerWhileOpen/> on a view's root shows the banner from its opening to its closing.
class BannerWhileOpen : public UIBehaviour {
 public:
  static void Describe(Type<BannerWhileOpen>& type);

  void OnUIShow(const Arguments& args) override;
  void OnUIClose() override;
};

}  // namespace barricade
