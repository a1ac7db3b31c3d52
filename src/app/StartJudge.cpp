#include "app/StartJudge.h"

#include "battle/flow/ZombieSpawnManager.h"
#include "battle/stage/SceneView.h"
#include "client/host/Client.h"
#include "core/resources/StartTrial.h"
#include "engine/base/Engine.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

// A pause, or a frame that a slow load stretched, must not spend the bound at once.
constexpr float LongestFrame = 0.25f;

bool BoardIsLive() {
  const Ref<MainBoard> board = MainBoard::Ins();
  if (!board || !board->Object().IsActive()) return false;
  bool boardButton = false;
  bool reachable = false;
  for (const SurveyedControl& surveyed : SurveyControls()) {
    boardButton = boardButton || (surveyed.control->IsUsable() && surveyed.control->Object().IsInside(board->Object()));
    reachable = reachable || surveyed.reachableAt.has_value();
  }
  return boardButton && reachable;
}

bool BattleRuns() {
  const Ref<SceneViewManager> views = SceneViewManager::Ins();
  const Ref<ZombieSpawnManager> zombies = ZombieSpawnManager::Ins();
  if (!views || !views->CurSceneView || !zombies) return false;
  const SceneView& view = *views->CurSceneView;
  const bool squadWanted = Services::IsLoaded() && !Services::Team().CurPlaceHero().empty();
  return view.HasScenery() && !zombies->SurvivalZombies().empty() && (!squadWanted || view.HasSquad());
}

}  // namespace

void StartJudge::Install() {
  StartJudge& judge = Global<StartJudge>();
  // Errors of an engine before this one are no news of its files.
  judge.errorsSeen_ = Log::ErrorsEver();
  Engine::Current().On(Phase::Input).Subscribe(judge, [&judge] { judge.Look(); });
}

void StartJudge::Look() {
  StartTrial& trial = Global<StartTrial>();
  if (trial.IsOnTrial()) return JudgeTrial();
  if (Log::ErrorsEver() == errorsSeen_) return;
  errorsSeen_ = Log::ErrorsEver();
  trial.Blame(Log::LatestError());
}

void StartJudge::JudgeTrial() {
  StartTrial& trial = Global<StartTrial>();
  if (trialNumber_ != trial.TrialNumber()) {
    trialNumber_ = trial.TrialNumber();
    seconds_ = 0;
    reader_.Begin(trial.FilesOnTrial());
  }
  seconds_ += std::min(Time::RealDelta(), LongestFrame);
  const bool read = reader_.Read();
  errorsSeen_ = Log::ErrorsEver();
  if (errorsSeen_ != trial.ErrorsBefore()) return Fail(Log::LatestError());
  if (read && BoardIsLive() && BattleRuns()) {
    Log::Info("The start stood on the downloaded files it was tried with, in {:.1f} s, {} readings of them", seconds_,
              reader_.Count());
    if (trial.Stood() == StartTrial::Next::StartAgain) Client::StartAgain();
    return;
  }
  if (seconds_ > BoundSeconds) {
    Fail(fmt::format("The start did not come to a working board within {} seconds", BoundSeconds));
  }
}

// Unlike a start that threw, one that runs without standing runs as well as the game can without downloaded files:
// it plays on, and the files not yet tried wait for the next start.
void StartJudge::Fail(const std::string& reason) {
  if (Global<StartTrial>().Failed(reason) == StartTrial::Next::StartAgain) {
    Log::Warning("The start failed, and begins again on the downloaded files that stood: {}", reason);
    return Client::StartAgain();
  }
  Log::Warning("The start does not stand without downloaded files either, so none is blamed: {}", reason);
}

}  // namespace barricade
