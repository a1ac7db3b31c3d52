/*
 * Runs the game frame by frame and owns the values that Global hands out. Step advances the clock,
 * then alternates the phases that services subscribe to with the scene's own steps in a fixed
 * order. Globals are made on first use and destroyed newest first, after the scene's objects.
 * Pausing and quitting both end in Flush, which raises a last Commit before OnFlush.
 */
#include "engine/base/Engine.h"

#include <atomic>
#include <random>

#include "engine/base/Environment.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Engine* current = nullptr;
thread_local bool isEngineThread = false;

}  // namespace

int detail::NextGlobalSlot() {
  static std::atomic<int> slots = 0;
  // Slot numbers belong to the process and outlast an engine; the values in them belong to one
  // engine.
  return slots++;
}

void* detail::GlobalAt(int slot, std::shared_ptr<void> (*make)()) {
  Engine& engine = Engine::Current();
  if (static_cast<size_t>(slot) >= engine.globalSlots_.size()) engine.globalSlots_.resize(slot + 1);
  if (!engine.globalSlots_[slot]) {
    // `make` may itself ask for other globals and so resize `globalSlots_`, which is why the slot
    // is indexed afresh below. A global made on the way is listed first and so destroyed later
    // than the one that needed it.
    std::shared_ptr<void> value = make();
    engine.globalSlots_[slot] = value.get();
    engine.globals_.emplace_back(slot, std::move(value));
  }
  return engine.globalSlots_[slot];
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (current) throw std::logic_error("An engine is already running");
  options_.dataDir = std::filesystem::absolute(options_.dataDir.empty() ? DataFolder::Default() : options_.dataDir);
  if (options_.shippedDir.empty()) options_.shippedDir = DataFolder::Shipped();
  dataFolder_ = std::make_unique<DataFolder>(options_.dataDir);
  if (!options_.timeZone.empty()) timeZone_ = std::make_unique<TimeZoneScope>(options_.timeZone);
  random_ = RandomSource(options_.seed ? *options_.seed : std::random_device()());
  Log::TakeErrors();
  // Must be set before the first Global call, which looks up the current engine.
  current = this;
  isEngineThread = true;
  // The oldest globals are the last to go, so every other one can rely on these two.
  Global<World>();
  Global<Scheduler>();
}

Engine::~Engine() {
  // Objects go first, while the globals they may use still exist.
  World::Current().DestroyEverything();
  while (!globals_.empty()) {
    auto [slot, value] = std::move(globals_.back());
    globals_.pop_back();
    // The slot is cleared only afterwards, so a destructor that looks up its own global finds it
    // instead of making a second one.
    value.reset();
    globalSlots_[slot] = nullptr;
  }
  current = nullptr;
  isEngineThread = false;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

// The flag is kept per thread, so on other threads this is false even while an engine runs.
bool Engine::Exists() { return isEngineThread; }

void Engine::Step() {
  if (paused_ || hasQuit_) return;
  World& world = World::Current();
  Scheduler& scheduler = Global<Scheduler>();

  AdvanceClock();
  world.AdvanceSceneLoad();
  On(Phase::Input).Raise();
  On(Phase::Pointer).Raise();
  On(Phase::Network).Raise();
  world.RunStarts();
  On(Phase::Contacts).Raise();
  world.RunUpdates();
  scheduler.ResumeDue();
  On(Phase::Tweens).Raise();
  On(Phase::Animation).Raise();
  world.RunLateUpdates();
  // A second round, so that what the updates left waiting gets its start hook before Layout and
  // Draw.
  world.RunStarts();
  On(Phase::Layout).Raise();
  On(Phase::Draw).Raise();
  scheduler.ResumeAtFrameEnd();
  world.RunDestruction();
  On(Phase::Commit).Raise();
}

void Engine::RunFor(double seconds) {
  // The small margin absorbs rounding: sixty steps of 1/60 may add up to just under 1, which would
  // otherwise cost a 61st frame.
  const double end = clock_.realNow + seconds - 1e-6;
  while (clock_.realNow < end && !paused_ && !hasQuit_ && !QuitRequested()) Step();
}

void Engine::SkipTime(double seconds) { clock_.skipped += seconds; }

void Engine::AdvanceClock() {
  // Also stands in for the first frame of a real clock and the first after a pause, when there is
  // no earlier tick to measure from.
  double elapsed = 1 / options_.virtualFrameRate;
  if (!HasVirtualClock()) {
    const auto tick = std::chrono::steady_clock::now();
    if (clock_.lastTick) elapsed = std::chrono::duration<double>(tick - *clock_.lastTick).count();
    clock_.lastTick = tick;
  }
  // Only game time is capped; after a long stall the real clock still takes the full elapsed time.
  const double scaled = std::min<double>(elapsed * clock_.scale, Time::MaxDelta);
  clock_.realDelta = static_cast<float>(elapsed);
  clock_.delta = static_cast<float>(scaled);
  clock_.realNow += elapsed;
  clock_.now += scaled;
  ++clock_.frame;
}

void Engine::SetPaused(bool paused) {
  if (paused == paused_ || hasQuit_) return;
  paused_ = paused;
  // Keeps the time spent paused out of the next frame's delta.
  clock_.lastTick.reset();
  OnPause.Raise(paused);
  World::Current().NotifyPause(paused);
  if (paused) Flush();
}

void Engine::RequestQuit(int exitCode) {
  // The first nonzero code sticks: 0 then 3 gives 3, but 3 then 0 stays 3.
  if (ExitCode() == 0) exitCode_ = exitCode;
}

void Engine::Quit() {
  // Set before anything is raised, so a handler that calls Quit again returns at once.
  if (std::exchange(hasQuit_, true)) return;
  OnQuit.Raise();
  World::Current().NotifyQuit();
  Flush();
}

void Engine::Flush() {
  On(Phase::Commit).Raise();
  OnFlush.Raise();
}

}  // namespace engine
