// The TV's own ad: a picture and the QR code of its link, with a button that claims the reward.
#pragma once

#include <functional>
#include <memory>

#include "ui/stack/UIBehaviour.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace barricade {

class TarloAdInfo;

class TarloAdDialog : public UIBehaviour {
 public:
  using Callback = std::function<void(bool)>;

  static void Describe(Type<TarloAdDialog>& type);
  // `onReward` hears the server's answer to each claim. Without an ad nothing opens.
  static void Show(Callback onReward);

  void OnUIShowArgs(const Callback& callback);
  void OnUIClose() override;
  void GetReward();
  void OnCloseClick() { CloseThis(); }
  void ShowBackBtn() { btnBack->SetActive(true); }

 private:
  void ShowPictures();

  Ref<RawImage> img;
  Ref<RawImage> QRCode;
  Ref<SceneObject> btnBack;
  Ref<SceneObject> goInstall;
  Ref<SceneObject> goView;
  std::shared_ptr<TarloAdInfo> info;
  Callback onReward;
};

}  // namespace barricade
