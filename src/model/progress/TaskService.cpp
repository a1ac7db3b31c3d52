/*
 * Counts events towards the daily tasks and tells when one can be claimed. `Load` decides whether
 * a new day has begun and then starts every task from nothing instead of reading the save; `Start`
 * stores the time of that fresh start. Events come in through `CountProgress`, which feeds the
 * achievements too.
 */
#include "model/progress/TaskService.h"

#include "client/host/Defines.h"
#include "core/localization/LocalizedUtil.h"
#include "model/Ports.h"
#include "model/progress/AchievementService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"

namespace barricade {

TaskData::TaskData(const JToken& row)
    : Type(row["Type"].AsEnum<TaskType>()), Target(row["Target"].AsInt()), KeyCount(row["KeyCount"].AsInt()) {}

// Progress has no upper limit here, because a complete task goes on counting until it is claimed.
TaskInfo::TaskInfo(const JToken& info, const TaskData& data)
    : Data(data), Progress(SavedInt(info, "Progress", 0, 0, NoLimit)), IsReceive(info["IsReceive"].OptBool()) {}

std::string TaskInfo::GetDetail(TaskType type, int target, int progress) {
  return LocalizedUtil::T(Utils::Numbered("TaskDesc", type),
                          fmt::format("{}/<color=#678EFF>{}</color>", progress, target));
}

JObject TaskInfo::ToJson() const { return {{"Progress", Progress}, {"IsReceive", IsReceive}}; }

void TaskService::Load() {
  flushTime_ = ReadSavedLong(Defines::FlushTask, 0);
  // With nothing stored the time is 0, so a first start also counts as a new day.
  isNewDay_ = flushTime_ <= TimeUtil::TodayStamp();
  // An empty object gives each task progress 0 and no claim.
  if (isNewDay_) return _taskInfos.Load(&TaskData::Type, JObject());
  ReadSave(Defines::TaskInfo, [this](const JToken& saved) { _taskInfos.Load(&TaskData::Type, saved); });
}

void TaskService::Start() {
  // The new time is stored here and not in `Load`, where a later service could still fail.
  if (!isNewDay_) return;
  flushTime_ = TimeUtil::Timestamp();
  Services::SaveWithFrame();
}

void TaskService::Save() const {
  Utils::SaveJson(Defines::TaskInfo, _taskInfos.SaveTo(JObject()));
  Utils::SaveLong(Defines::FlushTask, flushTime_);
}

void TaskService::AddProgress(TaskType type) {
  TaskInfo& task = _taskInfos.At(type);
  if (task.IsReceive) return;
  const bool wasComplete = task.IsComplete();
  task.AddProgress();
  // Signals only the step that completes the task: with a target of 3, going from 2 to 3 does, and
  // from 3 to 4 does not.
  if (task.IsComplete() && !wasComplete) ModelPorts::Get().SetTaskPoint();
}

bool TaskService::CanReceive() const { return std::ranges::any_of(_taskInfos.All(), &TaskInfo::CanReceive); }

std::vector<TaskInfo*> TaskService::TaskInfoList() const {
  std::vector<TaskInfo*> tasks = _taskInfos.All();
  // Stable, so tasks of equal rate keep their order and do not jump about in the list.
  std::ranges::stable_sort(tasks, std::greater(), &TaskInfo::ProgressRate);
  return tasks;
}

void CountProgress(TaskType type) {
  Services::Task().AddProgress(type);
  Services::Achievement().AddProgress(type, AchievementService::NoParam);
}

}  // namespace barricade
