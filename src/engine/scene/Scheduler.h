// Resumes the started routines when their waits are over.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

// One started routine, together with those it is awaiting in turn.
struct RoutineTask {
  // Forgets the coroutines, unless one of them is executing: then `Scheduler::Resume` does.
  void End();

  Routine routine;
  std::coroutine_handle<> innermost;

  Wait::Kind wait = Wait::Kind::NextFrame;
  int64_t waitFrame = 0;
  double due = 0;
  RoutineHandle awaited;

  bool executing = false;
  bool ended = false;
};

class Scheduler {
 public:
  // Nothing runs until `Resume`, so that the caller can first note the handle.
  std::shared_ptr<RoutineTask> Add(Routine routine);
  static void Resume(RoutineTask& task);

  void ResumeDue();
  void ResumeAtFrameEnd();

 private:
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace engine
