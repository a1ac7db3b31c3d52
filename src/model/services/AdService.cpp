/*
 * Shows interstitials and rewarded videos through the client's ad module, with the music paused
 * while they run. An interstitial must first pass a count per placement, whose targets come from
 * the remote config and are read again when it changes. A video pays its reward and counts for the
 * daily task only if its result reports success.
 */
#include "model/services/AdService.h"

#include "client/ads/AdsModule.h"
#include "client/host/Client.h"
#include "core/localization/LocalizedUtil.h"
#include "core/util/Timer.h"
#include "generated/text/Progress.h"
#include "model/Ports.h"
#include "model/progress/TaskService.h"

namespace barricade {
namespace {

constexpr float WaitTipSeconds = 2;

AdsModule::Callback PausingMusic(AdService::Action startCb) {
  return [startCb](const JObject&) {
    ModelPorts::Get().PauseMusic();
    if (startCb) startCb();
  };
}

void FinishVideo(const JObject& result, const AdService::Action& finishCb) {
  ModelPorts& ports = ModelPorts::Get();
  ports.HideWaitTip();
  ports.UnPauseMusic();
  if (!result["Status"].OptBool()) return ports.ShowTip(LocalizedUtil::T(LString::Video_Not_Complete));
  // The reward's callback is queued here, before `ShowVideo` queues the end of the pending state.
  Timer::EndOfFrame(finishCb);
  CountProgress(TaskType::WatchAd);
}

}  // namespace

void AdService::Load() { OnInterConfig(); }

void AdService::Start() {
  if (const Ref<Client> client = Client::Ins()) client->Config.OnChange.Subscribe(this, &AdService::OnInterConfig);
}

void AdService::OnInterConfig() {
  const Ref<Client> client = Client::Ins();
  _interTargetCount = client ? client->Config["InterAd"].GetObject() : std::nullopt;
}

bool AdService::CheckInter(const std::string& placement) {
  // Without a config there is no pacing, and each request is due.
  if (!_interTargetCount || placement.empty()) return true;
  int& count = _interCount[placement];
  // With a target of 3, two requests are turned down, the third is due and the count starts over.
  // A target of 1 or less makes each request due.
  if (++count < (*_interTargetCount)[placement].OptInt()) return false;
  count = 0;
  return true;
}

void AdService::ShowInter(const std::string& placement, Action finishCb, Action startCb) {
  if (!CheckInter(placement)) return;
  Log::Info("[{}] => ShowInter", placement);
  Client::Ins()->Ads->ShowInter(placement, PausingMusic(std::move(startCb)), [finishCb](const JObject&) {
    // The music resumes before the caller's callback runs.
    ModelPorts::Get().UnPauseMusic();
    if (finishCb) finishCb();
  });
}

void AdService::ShowVideo(Action finishCb, Action startCb) {
  AdsModule& ads = *Client::Ins()->Ads;
  if (!ads.IsVideoReady("")) return ModelPorts::Get().ShowTip(LocalizedUtil::T(LString::Video_Not_Ready));
  ModelPorts::Get().ShowWaitTip(WaitTipSeconds);
  // Set only once a video is ready, since the early return above has no callback to clear it.
  videoPending_ = true;
  const auto finish = [this, finishCb](const JObject& result) {
    FinishVideo(result, finishCb);
    // Waits for the end of the frame like the reward, so the video does not count as settled while
    // its reward is still queued.
    Timer::EndOfFrame([this] { videoPending_ = false; });
  };
  ads.ShowVideo("", PausingMusic(std::move(startCb)), finish);
}

}  // namespace barricade
