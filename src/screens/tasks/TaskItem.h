// The rows of the task dialog: a daily task, and an achievement.
#pragma once

#include "core/Prelude.h"
#include "model/Types.h"
#include "ui/widgets/SimpleScroller.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace barricade {

class AchievementInfo;
class TaskInfo;

class TaskItem : public Component {
 public:
  static void Describe(Type<TaskItem>& type);

  void SetInfo(TaskInfo& info);
  void GetClick();

 private:
  void SetGrey(bool enable);

  // What slides away; the list keeps hold of the row itself.
  Ref<SceneObject> body;
  Ref<Image> icon;
  Ref<Image> progressImg;
  Ref<Text> descText;
  Ref<Text> amountText;
  Ref<SceneObject> getBtn;
  Ref<SceneObject> notGetBtn;
  TaskInfo* _taskInfo = nullptr;
};

class AchievementItem : public SimpleCellView {
 public:
  static void Describe(Type<AchievementItem>& type);

  // `data` is an `AchievementInfo*`.
  void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
  void GetClick();

 private:
  void ShowTier();
  void CheckAllComplete();
  void SetGrey(bool enable);
  void SlideToNextTier();

  Ref<SceneObject> body;
  Ref<Image> icon;
  Ref<Image> progressImg;
  Ref<Text> descText;
  Ref<Text> amountText;
  Ref<Button> getBtn;
  Ref<SceneObject> allComplete;
  AchievementInfo* _info = nullptr;
};

}  // namespace barricade
