/*
 * Forks a child that saves rising numbers, kills it at a random moment, then loads the same data
 * folder in the parent and compares the number found with a counter in shared memory. Each number
 * goes into three services, so a save that is half old and half new shows as a mismatch. The
 * parent holds no engine at a fork, because the drivers of the constructor and of Load are gone by
 * then.
 */
#include "drive/soak/KillTrial.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "drive/CommandError.h"
#include "drive/Driver.h"
#include "drive/Hands.h"
#include "drive/gallery/SamplePlayer.h"
#include "model/economy/CommonService.h"
#include "model/heroes/ShopService.h"
#include "model/services/Services.h"
#include "model/upgrades/SkillService.h"

namespace barricade {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr float SavingSeconds = 0.05f;
constexpr float ShareKilledWhileStarting = 0.25f;

// Each save bears its number in three services that are stored apart, in places that idle play leaves alone.
void Mark(int number) {
  CommonService& common = Services::Common();
  common.ChangeItemAmount(ItemType::DrawTicket, number - common.GetItemAmount(ItemType::DrawTicket));
  Services::Shop().ShopAdTime = number;
  Services::Skill().SkillInfos().front()->CdStamp = number;
}

int ReadMark() {
  const int number = Services::Common().GetItemAmount(ItemType::DrawTicket);
  if (Services::Shop().ShopAdTime != number || Services::Skill().SkillInfos().front()->CdStamp != number) {
    throw CommandError(fmt::format("the save is a mixture of number {} and another", number));
  }
  return number;
}

// The number of the last save that returned, in memory that the children share.
class SaveCounter {
 public:
  // A fresh anonymous page reads as zero, which matches the Mark(0) of the first save. MAP_SHARED
  // keeps the child's writes readable after its death.
  SaveCounter() : page_(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
    if (page_ == MAP_FAILED) throw std::bad_alloc();
  }
  SaveCounter(const SaveCounter&) = delete;
  ~SaveCounter() { munmap(page_, sizeof(int)); }

  std::atomic_ref<int> Value() const { return std::atomic_ref(*static_cast<int*>(page_)); }

 private:
  void* page_;
};

class KillTrial {
 public:
  explicit KillTrial(const std::filesystem::path& dataDir) {
    options_.engine = {.dataDir = dataDir, .seed = 1, .virtualStart = DateTime{2025, 1, 15, 12}.ToSeconds()};
    Driver driver(options_);
    BecomeSamplePlayer(driver);
    Mark(0);
    if (driver.Finish() != 0) throw CommandError("the first save failed");
  }

  // With 7 counted, finding 8 means the kill fell after the save reached the file but before the
  // counter moved, and adds one to inMidSave. Finding 6 or 9 throws.
  void Round(KillOutcome& outcome) {
    RunAndKill();
    const int returned = saved_.Value();
    const int found = Load();
    if (found != returned && found != returned + 1) {
      throw CommandError(fmt::format("save {} was found after save {} had returned", found, returned));
    }
    outcome.inMidSave += found - returned;
    // The next child counts on from the number in the file. If the counter stayed at 7 with 8 in
    // the file, a valid 9 would look two ahead.
    saved_.Value() = found;
  }

 private:
  [[noreturn]] void KeepSaving() {
    Guarded([this] {
      const Driver driver(options_);
      AwaitClearBoard();
      for (int number = ReadMark() + 1;; ++number) {
        hands::Wait(Random::Range(0.0f, 0.1f));
        Mark(number);
        Engine::Current().SetPaused(true);
        // The pause makes the save, so its number is published only once that call has returned.
        saved_.Value() = number;
        Engine::Current().SetPaused(false);
      }
    });
    // Reached when Guarded returns after a failure. _exit skips the exit handlers inherited from
    // the parent, and RunAndKill reports the plain exit.
    _exit(1);
  }

  void RunAndKill() {
    const int before = saved_.Value();
    const pid_t child = fork();
    if (child < 0) throw CommandError("no process could be started");
    if (child == 0) KeepSaving();
    // An early kill falls within the length of the last measured start. The others wait for a
    // first save to return and strike up to 0.05 seconds later.
    const bool early = dice_.Range(0.0f, 1.0f) < ShareKilledWhileStarting;
    while (!early && saved_.Value() == before && !HasEnded(child)) std::this_thread::sleep_for(Seconds(0.001f));
    std::this_thread::sleep_for(Seconds(dice_.Range(0.0f, early ? startSeconds_ : SavingSeconds)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw CommandError("the game ended by itself");
  }

  static bool HasEnded(pid_t child) {
    siginfo_t info{};
    // WNOWAIT leaves the status for waitpid to collect. While the child runs, si_pid stays zero.
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == child;
  }

  // Ends without a quit, so it makes no save of its own.
  int Load() {
    const Clock::time_point start = Clock::now();
    const Driver driver(options_);
    AwaitClearBoard();
    startSeconds_ = Seconds(Clock::now() - start).count();
    if (Log::ErrorCount() > 0) throw CommandError("the start logged errors");
    return ReadMark();
  }

  Options options_;
  SaveCounter saved_;
  RandomSource dice_{1};
  float startSeconds_ = SavingSeconds;
};

}  // namespace

KillOutcome RunKillTrial(const std::filesystem::path& dataDir, int kills) {
  KillTrial trial(dataDir);
  KillOutcome outcome;
  for (; outcome.survived < kills; ++outcome.survived) trial.Round(outcome);
  return outcome;
}

}  // namespace barricade
