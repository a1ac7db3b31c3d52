// Judges each start on trial by where it ends: on a working board within a bound of time, or anywhere else.
#pragma once

#include <cstdint>
#include <string>

#include "app/TrialReader.h"
#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace barricade {

// A start stands once the main board is up with live buttons, something on the screen can be pressed, the battle runs
// (its scenery built and zombies on the field, and for an advanced game the squad in place), and no error was logged
// since it began. An error, or no standing within `BoundSeconds` of real time, fails it, and the game starts again on
// the files that stood; a start that fails so without any downloaded file plays on. After the trial, an error that
// names a downloaded file counts against that file. Meanwhile each file on trial is read as the game will read it
// later (TrialReader), and the start stands only once all of them are read. Installed once for each engine, before
// the first scene.
class StartJudge : public Tracked {
 public:
  static constexpr float BoundSeconds = 30;

  static void Install();

 private:
  void Look();
  void JudgeTrial();
  void Fail(const std::string& reason);

  TrialReader reader_;
  int64_t trialNumber_ = 0;
  int64_t errorsSeen_ = 0;
  float seconds_ = 0;
};

}  // namespace barricade
