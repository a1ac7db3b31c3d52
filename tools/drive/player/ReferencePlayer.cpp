#include "drive/player/ReferencePlayer.h"

#include <map>

#include "battle/flow/GameManager.h"
#include "core/util/Timer.h"
#include "drive/CommandError.h"
#include "drive/GuideFollower.h"
#include "drive/player/Chores.h"
#include "drive/player/Pressing.h"
#include "engine/base/Engine.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

constexpr double Glance = 1;
constexpr int MostDialogs = 30;

// What it presses in a dialog that has opened by itself, before it goes back.
constexpr std::string_view Answers[] = {"RebirthDialog.OnRebirthClick", "BossDropDialog.AutoCloseClick",
                                        "SignDialog.OnSignClick", "EquipGetDialog.BaseClick"};

struct Schedule {
  std::map<const Chore*, double> due;
};

bool AnswerGuide() {
  if (!GuideAsks()) return false;
  try {
    if (AwaitGuide(Glance)) FollowGuide();
  } catch (const CommandError&) {
    hands::Wait(Glance);  // the guide's button is still moving in
  }
  return true;
}

void AnswerDialog() {
  const bool lost = GameManager::Ins() && GameManager::Ins()->GameState == GameState::Lose;
  for (const std::string_view answer : Answers) {
    if ((lost || !answer.starts_with("Rebirth")) && Press(answer)) break;
  }
  // With no dialog left, the back key would ask to quit.
  if (Timer::IsDialogShow() && !Timer::IsPlotShow()) PressBack();
}

bool PastTheLessons() { return Services::Plot().CurrentGuide >= GuideType::UnlockBarrier; }

// True when nothing is left over the main board.
bool ClearTheScreen() {
  for (int dialog = 0; dialog < MostDialogs && MainBoard::Ins(); ++dialog) {
    if (AnswerGuide()) continue;
    if (Timer::IsPlotShow() || !PastTheLessons()) return false;
    if (!Timer::IsDialogShow()) return true;
    AnswerDialog();
  }
  return false;
}

void DoDueChores(double until) {
  for (const Chore& chore : Chores()) {
    double& due = Global<Schedule>().due[&chore];
    if (Time::RealNow() < due || Time::RealNow() >= until) continue;
    if (!ClearTheScreen() || !CanPress("MainBoard.OnTeamClick")) return;
    chore.work();
    due = Time::RealNow() + chore.interval;
  }
}

}  // namespace

void PlayAsReference(double seconds) {
  const double until = Time::RealNow() + seconds;
  while (Time::RealNow() < until && !Engine::Current().QuitRequested()) {
    if (ClearTheScreen()) DoDueChores(until);
    hands::Wait(Glance);
  }
  ClearTheScreen();
}

}  // namespace barricade
