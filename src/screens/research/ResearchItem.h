// One line of research: opened by a video, and from then on raised for diamonds.
#pragma once

#include "shell/widgets/ListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class ResearchInfo;

class ResearchItem : public ListItem {
 public:
  static void Describe(Type<ResearchItem>& type);

  // Names the cell after its `ResearchType`, for the guide to find.
  void SetData(const std::any& data, int index) override;
  void RefreshData() override;

  void UnlockClick();
  void UpgradeClick();

 private:
  void Unlock();

  Ref<Image> icon;
  Ref<Text> levelText;
  Ref<Text> descText;
  Ref<Text> leftText;
  Ref<Text> rightText;
  Ref<Text> costText;
  Ref<SceneObject> maxBtn;
  Ref<SceneObject> unlockBtn;
  Ref<SceneObject> upBtn;
  Ref<SceneObject> rightArrow;
  ResearchInfo* _info = nullptr;
};

}  // namespace barricade
