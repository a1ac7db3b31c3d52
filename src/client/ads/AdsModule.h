// The one entry for advertising: the host's ads, and on a TV also those of the game's own ad server.
#pragma once

#include <memory>
#include <string>

#include "client/host/BaseModule.h"
#include "core/json/Json.h"

namespace engine {
class Camera;
class AnchoredRect;
}  // namespace engine

namespace barricade {

class TarloAdInfo;
class TarloAds;

class AdsModule : public BaseModule {
 public:
  // May be empty. Runs in a later frame; an answer that is no JSON object arrives as an empty one.
  using Callback = std::function<void(const JObject&)>;

  explicit AdsModule(Client& client);
  ~AdsModule() override;

  void Init(std::function<void()> cb) override;
  void Ready() override;

  bool IsVideoReady(const std::string& placement);
  // "Status" in the object that `finish` gets is true only when the video was watched to its end.
  void ShowVideo(const std::string& placement, Callback start, Callback finish);
  void ShowInter(const std::string& placement, Callback start, Callback finish);
  void ShowBanner(const std::string& placement = {});
  void HideBanner();

  // Without a camera, the rectangle's world position counts as pixels.
  void ShowNative(Ref<AnchoredRect> rect, Ref<Camera> mainCamera, const std::string& placement = {});
  void ShowFloat(Ref<AnchoredRect> rect, Ref<Camera> mainCamera, const std::string& placement = {});
  void ShowBox(Ref<AnchoredRect> rect, Ref<Camera> mainCamera, const std::string& placement = {});
  void HideNative();
  void HideFloat();
  void HideBox();
  // "left|top|width|height" in fractions of the screen, from its top left corner.
  static std::string GetCornerInfo(const AnchoredRect& rect, const Ref<Camera>& mainCamera);

  // Null until a fetch has succeeded, which it never does outside TV mode.
  std::shared_ptr<barricade::TarloAdInfo> TarloAdInfo() const;
  // False only in the weekly window in which these ads are hidden, whether or not one is loaded.
  bool IsTarloAdReady() const;
  // Outside TV mode this does nothing and never answers.
  void ShowTarloAd(std::function<void(bool)> onReward);
  // Fetches the next ad.
  void CloseTarloAd();

 private:
  std::unique_ptr<TarloAds> tarloAds_;
};

}  // namespace barricade
