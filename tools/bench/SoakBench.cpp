// Long and rough use. `soak` runs all five parts; each also has a name of its own.

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <ranges>
#include <thread>

#include "Bench.h"
#include "drive/Driver.h"
#include "drive/Hands.h"
#include "drive/Monkey.h"
#include "drive/gallery/SamplePlayer.h"
#include "drive/player/ReferencePlayer.h"
#include "drive/soak/BrokenPatches.h"
#include "drive/soak/KillTrial.h"
#include "drive/soak/WayHome.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

constexpr int Seeds = 20;
constexpr int InputsPerSeed = 5000;
constexpr int InputsPerRound = 250;
constexpr int Kills = 200;
constexpr int Hours = 10;
constexpr int SamplesPerHour = 12;
constexpr int BusySeconds = 120;
constexpr double MostGrowthPercent = 5;
constexpr double Megabyte = 1024 * 1024;

// `./run bench soak` builds the programs that are used here.
fs::path ProgramOf(const char* preset, const char* name) {
  fs::path program = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / preset / name;
  if (!fs::exists(program)) throw std::runtime_error(fmt::format("{} has not been built", program.string()));
  return program;
}

// The output is shown only when the command fails.
bool Succeeds(const std::string& command, const fs::path& folder) {
  constexpr int LinesShown = 60;
  const std::string line = fmt::format("{0} >'{1}' 2>&1 || {{ grep -v '^{{\"ok\":true' '{1}' | tail -n {2}; false; }}",
                                       command, (folder / "output").string(), LinesShown);
  return std::system(line.c_str()) == 0;
}

// Odd seeds start from an advanced save, and every fifth plays the TV build.
bool SurvivesMonkey(const fs::path& driver, int seed, const fs::path& folder) {
  std::string script = seed % 2 == 1 ? "sample\n" : "";
  for (int done = 0; done < InputsPerSeed; done += InputsPerRound) {
    script += fmt::format("monkey {}\nboard\n", InputsPerRound);
  }
  ReplaceFile(folder / "script", script);
  return Succeeds(fmt::format("'{0}' --seed {1} --now 1736942400 {2} --data-dir '{3}/save' <'{3}/script'",
                              driver.string(), seed, seed % 5 == 0 ? "--tv" : "", folder.string()),
                  folder);
}

void RandomInputs(Bench& bench) {
  const fs::path driver = ProgramOf("sanitize", "barricade-drive");
  const fs::path folder = bench.NewFolder();
  std::atomic<int> taken = 0;
  std::array<bool, Seeds> survived{};
  const auto work = [&] {
    for (int i = taken++; i < Seeds; i = taken++)
      survived[i] = SurvivesMonkey(driver, i + 1, folder / std::to_string(i));
  };
  std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  for (int i = 0; i < Seeds; ++i) {
    if (!survived[i]) Log::Error("The random inputs of seed {} broke the game", i + 1);
  }
  const auto inputs = static_cast<double>(std::ranges::count(survived, true) * InputsPerSeed);
  bench.ReportAtLeast("random inputs survived under the sanitizers", inputs, "", Seeds * InputsPerSeed);
}

void RandomKills(Bench& bench) {
  const KillOutcome outcome = RunKillTrial(bench.NewFolder(), Kills);
  bench.ReportAtLeast("kills after which the last whole save loaded", outcome.survived, "", Kills);
  bench.Report("of those, between a save's commit and its return", outcome.inMidSave, "");
}

using Census = std::map<std::string, int>;

// Each object counts for the template that its nearest templated ancestor, or itself, was made from.
void Count(const SceneObject& object, std::string_view owner, Census& census) {
  const std::string_view made = object.TemplatePath().empty() ? owner : object.TemplatePath();
  ++census[std::string(made.empty() ? "(no template)" : made)];
  for (const SceneObject* child : object.Children()) Count(*child, made, census);
}

// The most that was in use during an hour, and what the live objects were when there were most.
struct Usage {
  double residentMb = 0;
  double heapMb = 0;
  double objects = 0;
  Census census;

  void Sample() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    const struct mallinfo2 heap = mallinfo2();
    residentMb = std::max(residentMb, pages * getpagesize() / Megabyte);
    heapMb = std::max(heapMb, static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte);
    const int count = World::Current().ObjectCount();
    if (count <= objects) return;
    objects = count;
    census.clear();
    for (const Ref<SceneObject>& root : World::Current().Roots()) Count(*root, "", census);
  }
};

// The templates whose objects grew most, to tell where a missed figure comes from.
void ReportGrowth(Bench& bench, const Census& first, const Census& last) {
  constexpr size_t Shown = 3;
  std::vector<std::pair<int, std::string>> growth;
  for (const auto& [made, count] : last) {
    const auto before = first.find(made);
    growth.emplace_back(count - (before == first.end() ? 0 : before->second), made);
  }
  std::ranges::sort(growth, std::greater());
  growth.resize(std::min(growth.size(), Shown));
  for (const auto& [grown, made] : growth) {
    if (grown > 0) bench.Report(fmt::format("objects from {}, more than in the first hour", made), grown, "");
  }
}

// Random visits to all the screens alternate with the reference player, who mostly lets the battle run. The visits
// also flip settings at random. The blood setting decides how many objects each death leaves for a few seconds, so it
// is put back after each visit: otherwise the hours would be compared with different battles.
Usage PlayAnHour(Driver& driver, bool bloody) {
  Usage usage;
  for (int sample = 0; sample < SamplesPerHour; ++sample) {
    RunMonkeyWithoutQuitting(BusySeconds);
    ReturnToBoard(driver);
    Services::Common().BloodyMode = bloody;
    PlayAsReference(3600 / SamplesPerHour - BusySeconds);
    usage.Sample();
  }
  return usage;
}

void LongPlay(Bench& bench) {
  Options options;
  options.engine = bench.FreshEngine();
  Driver driver(options);
  BecomeSamplePlayer(driver);
  const bool bloody = Services::Common().BloodyMode;
  const Usage first = PlayAnHour(driver, bloody);
  Usage last;
  for (int hour = 2; hour <= Hours; ++hour) {
    last = PlayAnHour(driver, bloody);
    // The level sets the waves, and so how many objects are in use at once.
    bench.Report(fmt::format("hour {}: level {}, {:.0f} live objects, {:.1f} MB resident, heap in use", hour,
                             Services::Common().MaxLevel(), last.objects, last.residentMb),
                 last.heapMb, "MB");
  }
  const auto report = [&](std::string_view what, std::string_view unit, double Usage::*figure) {
    bench.Report(fmt::format("{} in the first hour", what), first.*figure, unit);
    bench.ReportAtMost(fmt::format("its growth by hour {}", Hours), 100 * (last.*figure / first.*figure - 1), "%",
                       MostGrowthPercent);
  };
  report("resident memory", "MB", &Usage::residentMb);
  report("heap in use", "MB", &Usage::heapMb);
  report("number of live objects", "", &Usage::objects);
  ReportGrowth(bench, first.census, last.census);
}

void BadSurroundings(Bench& bench) {
  const std::string tests = ProgramOf("release", "play-tests").string();
  const bool passed = Succeeds(fmt::format("'{}' --gtest_filter='AdversityTest.*'", tests), bench.NewFolder());
  if (!passed) Log::Error("A bad store, server or clock broke the game");
  bench.ReportAtLeast("bad stores, servers and clocks are all survived", passed ? 1 : 0, "", 1);
}

void BrokenPatches(Bench& bench) {
  int cases = 0;
  Guarded([&] { cases = RunBrokenPatches(bench.NewFolder(), BrokenWays::Every); });
  bench.ReportAtLeast("broken patches of each kind, put away with a good one arriving after", cases, "", 1);
}

}  // namespace

LONG_BENCHMARK(soak_inputs) { RandomInputs(bench); }
LONG_BENCHMARK(soak_kills) { RandomKills(bench); }
LONG_BENCHMARK(soak_hours) { LongPlay(bench); }
LONG_BENCHMARK(soak_adversity) { BadSurroundings(bench); }
LONG_BENCHMARK(soak_patches) { BrokenPatches(bench); }

LONG_BENCHMARK(soak) {
  // Play comes first: what the other parts leave in this process would hide its growth.
  int failedParts = 0;
  for (const auto part : {LongPlay, RandomKills, BadSurroundings, RandomInputs, BrokenPatches}) {
    Guarded([&] { part(bench); });
    // The next part's engine would forget them.
    if (!Log::TakeErrors().empty()) ++failedParts;
  }
  if (failedParts > 0) Log::Error("{} of the soak's parts failed", failedParts);
}

}  // namespace barricade
