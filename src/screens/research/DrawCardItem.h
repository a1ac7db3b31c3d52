// One offer of the card shop: heroes of one role and one range of qualities, for a ticket each.
#pragma once

#include "engine/tween/Tween.h"
#include "shell/widgets/ListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class DrawCardInfo;
class HeroInfo;

class DrawCardItem : public ListItem {
 public:
  static void Describe(Type<DrawCardItem>& type);

  void SetData(const std::any& data, int index) override;
  void RefreshData() override;

  void OnOneClick();
  void OnTenClick();

 private:
  void Draw();
  std::shared_ptr<HeroInfo> Recruit() const;

  Ref<SceneObject> content;
  Ref<Image> roleIcon;
  Ref<Text> tipText;
  Ref<SceneObject> qualityR;
  Ref<SceneObject> qualitySR;
  Ref<SceneObject> qualityR_SR;
  Ref<SceneObject> QualityR_SSR;
  const DrawCardInfo* _info = nullptr;
  Sequence slide_;
};

}  // namespace barricade
