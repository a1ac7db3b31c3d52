// Shows the next timed reward box, and hands it over when its time has come: as it is, or doubled for a video.
#pragma once

#include <vector>

#include "model/Types.h"
#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

struct OnlineBoxIcon {
  static void Describe(Type<OnlineBoxIcon>& type);

  barricade::OnlineBoxAwardType OnlineBoxAwardType = barricade::OnlineBoxAwardType::Coin;
  Ref<SceneObject> obj;
};

class OnlineBoxDialog : public UIBehaviour {
 public:
  static void Describe(Type<OnlineBoxDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnUIClose() override;
  void OnGetClick();
  void AdClick();

 private:
  void ShowBox();
  void ShowRemainingTime(int64_t seconds);
  void Take(bool doubled);

  Ref<Text> desLabel;
  Ref<Text> countLabel;
  std::vector<OnlineBoxIcon> BoxIcons;
};

}  // namespace barricade
