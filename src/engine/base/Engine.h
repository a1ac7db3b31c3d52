// The owner of everything that one run of the game has: scenes, clocks, randomness and process-wide values.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace engine {

class DataFolder;
class TimeZoneScope;

// The steps of a frame that services hook into, in their order. The scene's own steps lie between them.
enum class Phase {
  Input,
  Pointer,  // widgets react to the input
  Network,
  // start hooks
  Contacts,
  // updates, routines
  Tweens,
  Animation,
  // late updates
  Layout,
  Draw,
  // end-of-frame routines, destruction
  Commit,
};

struct EngineOptions {
  // Where progress is kept. Empty: "barricade" in the user's data folder.
  std::filesystem::path dataDir;
  // The built content. Empty: "data" beside the program.
  std::filesystem::path shippedDir;
  // Empty: a different run every time.
  std::optional<uint64_t> seed;
  // When set, the clock is virtual: it starts at this Unix second and moves only by frames and by `SkipTime`.
  std::optional<int64_t> virtualStart;
  double virtualFrameRate = 60;
  // As the TZ variable takes it. Empty: the system's.
  std::string timeZone;
};

// At most one exists at a time; the next one shares nothing with it but the data folder.
class Engine {
 public:
  // Throws when the data folder cannot be made, or another game is using it.
  explicit Engine(EngineOptions options);
  // Saves nothing by itself: ending without `Quit` is like being killed.
  ~Engine();

  // Throws when there is none.
  static Engine& Current();
  // Whether one is running on the calling thread.
  static bool Exists();

  const std::filesystem::path& DataDir() const { return options_.dataDir; }
  const std::filesystem::path& ShippedDir() const { return options_.shippedDir; }
  bool HasVirtualClock() const { return options_.virtualStart.has_value(); }

  // Runs one frame, unless the game is paused or has quit.
  void Step();
  // Runs frames until that much real time has passed, or a quit is asked for.
  void RunFor(double seconds);
  // Moves the virtual wall clock, either way, without a frame.
  void SkipTime(double seconds);

  // Tells the components, then commits and flushes what they wrote.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  // Asks whoever runs the frames to call `Quit` after this one.
  void RequestQuit(int exitCode = 0);
  bool QuitRequested() const { return exitCode_.has_value(); }
  int ExitCode() const { return exitCode_.value_or(0); }
  // Tells the components, then commits and flushes what they wrote. Only the first call does anything.
  void Quit();

  Event<>& On(Phase phase) { return phases_[static_cast<size_t>(phase)]; }
  // Both are raised before the components hear of it.
  Event<bool> OnPause;
  Event<> OnQuit;
  // Raised on pause and on quit, after a last `Phase::Commit`: what is stored must now reach the disk.
  Event<> OnFlush;

 private:
  friend class Time;
  friend class WallClock;
  friend class Random;
  friend void* detail::GlobalAt(int slot, std::shared_ptr<void> (*make)());

  struct Clock {
    float delta = 0, realDelta = 0, scale = 1;
    double now = 0, realNow = 0, skipped = 0;
    int64_t frame = 0;
    std::optional<std::chrono::steady_clock::time_point> lastTick;
  };

  void AdvanceClock();
  void Flush();

  EngineOptions options_;
  std::unique_ptr<DataFolder> dataFolder_;
  std::unique_ptr<TimeZoneScope> timeZone_;
  Clock clock_;
  RandomSource random_;
  std::array<Event<>, static_cast<size_t>(Phase::Commit) + 1> phases_;
  std::vector<void*> globalSlots_;
  std::vector<std::pair<int, std::shared_ptr<void>>> globals_;
  std::optional<int> exitCode_;
  bool paused_ = false;
  bool hasQuit_ = false;
};

}  // namespace engine
