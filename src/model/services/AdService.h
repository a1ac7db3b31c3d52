// The game's way to advertising: paces interstitials, and runs rewarded videos with their toasts and task credit.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/json/Json.h"
#include "model/services/IService.h"

namespace barricade {

// Callbacks come frames later, when their view may be gone: capture it by `Ref`.
class AdService : public IOnlyLoadService {
 public:
  using Action = std::function<void()>;

  void Load() override;
  void Start() override;

  // Counts a request, and tells whether an interstitial is due. The empty placement always is.
  bool CheckInter(const std::string& placement);
  // Neither callback runs when none is due.
  void ShowInter(const std::string& placement, Action finishCb = {}, Action startCb = {});
  // `finishCb` runs at the end of the frame, and only for a video watched to its end; otherwise a toast says why not.
  void ShowVideo(Action finishCb, Action startCb = {});
  // From `ShowVideo` until its reward is paid or refused.
  bool IsVideoPending() const { return videoPending_; }

  void OnInterConfig();

 private:
  std::map<std::string, int> _interCount;
  // Requests per shown interstitial, by placement.
  std::optional<JObject> _interTargetCount;
  bool videoPending_ = false;
};

}  // namespace barricade
