/*
 * Keeps a table of named measurements and runs the chosen ones. A single one runs in this process;
 * for several, Run starts this same program once for each, with the name as its only argument, and
 * the child then takes the single path. Each measurement gets a Bench of its own, which times
 * work, prints results and owns a scratch folder. A missed limit is only printed: the exit code
 * follows the logged errors.
 */
#include "Bench.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>

namespace barricade {
namespace {

struct Measurement {
  bool byDefault;
  void (*measure)(Bench&);
};

std::map<std::string, Measurement>& Measurements() {
  // Made on first use, so Add works even while other files' globals are still being initialized,
  // in whatever order. The map also sorts the measurements by name.
  static std::map<std::string, Measurement> measurements;
  return measurements;
}

void PrintLine(std::string_view what, double value, std::string_view unit, std::string_view verdict) {
  fmt::print("  {:<64} {:>10.3f} {:<6} {}\n", what, value, unit, verdict);
  // Shows each result as soon as it is known, even through a pipe.
  std::fflush(stdout);
}

// Several measurements each run in a process of their own. In one, a frame of many objects would be slowed by the
// heap that a battle before it left behind.
bool SucceedsAlone(const std::string& name) {
  // Otherwise text still buffered here could appear after the child's output.
  std::fflush(stdout);
  const std::string program = std::filesystem::canonical("/proc/self/exe").string();
  std::array<std::string, 2> words{program, name};
  // The arguments must be writable and end in a null pointer, hence the copies in `words`.
  std::array<char*, 3> arguments{words[0].data(), words[1].data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    Log::Error("The measurement {} could not be started", name);
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait. Without another try, `status` would still be 0, which reads
  // as success.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that crashed did not exit by itself and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The first measurement of a name stays; a second is dropped and gives false.
bool Bench::Add(std::string name, bool byDefault, void (*measure)(Bench&)) {
  return Measurements().emplace(std::move(name), Measurement{byDefault, measure}).second;
}

int Bench::Run(const std::vector<std::string>& names) {
  // All names are checked first, so a misspelt one stops the run before any time is spent.
  for (const std::string& name : names) {
    if (Measurements().contains(name)) continue;
    fmt::print(stderr, "There is no measurement \"{}\". These exist:\n", name);
    for (const auto& [known, measurement] : Measurements()) fmt::print(stderr, "  {}\n", known);
    return 2;
  }
  std::vector<std::string> chosen;
  for (const auto& [name, measurement] : Measurements()) {
    // Naming a measurement runs it even if it is not a default one. Going through the table means
    // that a name given twice still runs once.
    if (names.empty() ? measurement.byDefault : std::ranges::count(names, name) > 0) chosen.push_back(name);
  }
  if (chosen.size() > 1) {
    const auto fails = [](const std::string& name) { return !SucceedsAlone(name); };
    // Counts instead of stopping at the first failure, so the remaining measurements still run.
    return std::ranges::count_if(chosen, fails) == 0 ? 0 : 1;
  }
  Log::SetThreshold(Log::Level::Error);
  for (const std::string& name : chosen) {
    fmt::print("{}\n", name);
    Bench bench;
    Guarded([&] { Measurements().at(name).measure(bench); });
  }
  return Log::TakeErrors().empty() ? 0 : 1;
}

// The process id keeps benches that run at the same time apart.
Bench::Bench() : scratch_(std::filesystem::temp_directory_path() / fmt::format("barricade-bench-{}", getpid())) {}

Bench::~Bench() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

std::filesystem::path Bench::ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::filesystem::path Bench::NewFolder() {
  // Numbered from 1, so no two engines of a measurement share their saved data.
  std::filesystem::path folder = scratch_ / std::to_string(++folders_);
  std::filesystem::create_directories(folder);
  return folder;
}

EngineOptions Bench::FreshEngine() {
  // Seed, start time and time zone are fixed, so that runs can be compared.
  return {.dataDir = NewFolder(), .seed = 1, .virtualStart = DateTime{2025, 1, 15, 12}.ToSeconds(), .timeZone = "UTC"};
}

double Bench::Milliseconds(const std::function<void()>& work) {
  // A steady clock, which setting the system's time does not disturb.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Bench::MedianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times(runs);
  std::ranges::generate(times, [&] { return Milliseconds(work); });
  std::ranges::sort(times);
  // One slow run does not shift the median. Of 5 runs this is the third; of 4, the upper of the
  // middle two. No runs at all makes at() throw.
  return times.at(times.size() / 2);
}

void Bench::Report(std::string_view what, double value, std::string_view unit) { PrintLine(what, value, unit, ""); }

void Bench::ReportAtMost(std::string_view what, double value, std::string_view unit, double limit) {
  // Reaching the limit exactly is still ok; a NaN counts as missed.
  PrintLine(what, value, unit, fmt::format("{} (at most {:g})", value <= limit ? "ok" : "MISSED", limit));
}

void Bench::ReportAtLeast(std::string_view what, double value, std::string_view unit, double limit) {
  PrintLine(what, value, unit, fmt::format("{} (at least {:g})", value >= limit ? "ok" : "MISSED", limit));
}

}  // namespace barricade
