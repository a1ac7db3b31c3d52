// One node of the battle pass, with its free reward and the one that costs a video.
#pragma once

#include <optional>

#include "model/progress/PassportService.h"
#include "shell/widgets/ListItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace barricade {

class PassportIcon : public Component {
 public:
  static void Describe(Type<PassportIcon>& type);

  void Init(const PassportData& data);
  void OnIconClick();

 private:
  bool IsClaimed() const;
  bool IsReached() const;
  void ShowState();
  void AddAward();

  Ref<Image> icon;
  Ref<Text> countLabel;
  Ref<SceneObject> getMask;
  Ref<SceneObject> getTextObj;
  // May be empty.
  Ref<SceneObject> fx;
  bool isAdvanced = false;
  int keyCount_ = 0;
  Item _passAward;
};

class PassportItem : public ListItem {
 public:
  static void Describe(Type<PassportItem>& type);

  void RefreshData() override {}
  // `data` is a `PassportData`.
  void SetData(const std::any& data, int index) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetSliderProgress();

  Ref<Text> nodeLabel;
  Ref<SceneObject> lockObj;
  Ref<SceneObject> unLockObj;
  Ref<PassportIcon> freePassportIcon;
  Ref<PassportIcon> advancedPassportIcon;
  // The stretch of the bar that leads up to this node.
  Ref<Image> sliderImg;
  std::optional<PassportData> _passportData;
  int _itemIndex = 0;
};

}  // namespace barricade
