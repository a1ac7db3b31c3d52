// The daily tasks, which pay battle-pass keys and begin anew with the first start of each day.
#pragma once

#include <string>
#include <vector>

#include "model/Types.h"
#include "model/services/IService.h"
#include "model/services/Loading.h"

namespace barricade {

struct TaskData {
  explicit TaskData(const JToken& row);

  TaskType Type;
  int Target;
  int KeyCount;
};

class TaskInfo : public IToJson {
 public:
  TaskInfo(const JToken& info, const TaskData& data);

  bool IsComplete() const { return Progress >= Data.Target; }
  bool CanReceive() const { return IsComplete() && !IsReceive; }
  // It can pass 1.
  float ProgressRate() const { return static_cast<float>(Progress) / static_cast<float>(Data.Target); }

  void AddProgress() { ++Progress; }
  // The caller pays the keys.
  void Receive() { IsReceive = true; }

  static std::string GetDetail(TaskType type, int target, int progress);
  std::string Detail() const { return GetDetail(Data.Type, Data.Target, Progress); }
  JObject ToJson() const override;

  TaskData Data;
  int Progress;
  bool IsReceive;
};

class TaskService : public IService {
 public:
  void Load() override;
  void Start() override;
  void Save() const override;

  // Counts one event, unless its task is claimed.
  void AddProgress(TaskType type);

  // Some task is complete and unclaimed.
  bool CanReceive() const;
  bool ShowRedPoint() const { return CanReceive(); }
  // The furthest along first.
  std::vector<TaskInfo*> TaskInfoList() const;

 private:
  KeyedRows<TaskType, TaskInfo> _taskInfos{"TaskData"};
  bool isNewDay_ = false;
  // When the tasks last began a day.
  int64_t flushTime_ = 0;
};

// Counts one event for both its daily task and its achievement.
void CountProgress(TaskType type);

}  // namespace barricade
