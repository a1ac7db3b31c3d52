// The battle pass, above two tabs: today's tasks, which pay its keys, and the achievements.
#pragma once

#include <vector>

#include "ui/stack/UIBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

class AchievementInfo;
class SimpleList;
class SimpleScroller;
class TaskItem;

class TaskDialog : public SingleUiBehaviour<TaskDialog> {
 public:
  static void Describe(Type<TaskDialog>& type);
  static void Show();

  void OnUIShow(const Arguments& args) override;
  void OnUIClose() override;

  void AchievementClick();
  void CheckAchievementRedPoint();
  void RefreshAchievements();
  // A claimed task's row has left the list.
  void ReceiveTask();

 private:
  void ShowPassport();
  void ShowTasks();
  void ShowTasksLeft();
  void RefreshKeysCount();
  void TimeRunning();
  void OnTimeReset();

  Ref<SimpleList> passportList;
  Ref<Text> keysLabel;
  Ref<Text> resetTimeLabel;
  Ref<SceneObject> taskParent;
  Ref<TaskItem> taskTemplate;
  Ref<SceneObject> allCompleteObj;
  Ref<SceneObject> taskRedPoint;
  Ref<SceneObject> achievementRedPoint;
  Ref<SimpleScroller> achievementScroller;
  int _taskCount = 0;
  // Taken once, so that a claim does not move its row.
  std::vector<AchievementInfo*> _achievementList;
};

}  // namespace barricade
