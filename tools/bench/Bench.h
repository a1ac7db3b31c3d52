// The measurements that `./run bench` prints.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Engine.h"

// Defines a measurement that runs with every `./run bench`, or alone as `./run bench name`.
#define BENCHMARK(name) BARRICADE_DEFINE_BENCHMARK(name, true)
// One that takes minutes, and runs only when it is named.
#define LONG_BENCHMARK(name) BARRICADE_DEFINE_BENCHMARK(name, false)

#define BARRICADE_DEFINE_BENCHMARK(name, byDefault)                                                           \
  static void Measure_##name(::barricade::Bench&);                                                            \
  [[maybe_unused]] static const bool name##Added = ::barricade::Bench::Add(#name, byDefault, Measure_##name); \
  static void Measure_##name(::barricade::Bench& bench)

namespace barricade {

class Bench {
 public:
  static bool Add(std::string name, bool byDefault, void (*measure)(Bench&));
  // Runs the named measurements, or the usual ones, and answers the exit code.
  static int Run(const std::vector<std::string>& names);

  Bench();
  ~Bench();

  // Where this program and the others lie.
  static std::filesystem::path ProgramFolder();
  // A new empty folder, removed after the measurement.
  std::filesystem::path NewFolder();
  // For an engine on a new folder, with a fixed seed and a virtual clock.
  EngineOptions FreshEngine();

  static double Milliseconds(const std::function<void()>& work);
  static double MedianMilliseconds(int runs, const std::function<void()>& work);

  // Each prints one line; the last two say whether the figure meets its target.
  void Report(std::string_view what, double value, std::string_view unit);
  void ReportAtMost(std::string_view what, double value, std::string_view unit, double limit);
  void ReportAtLeast(std::string_view what, double value, std::string_view unit, double limit);

 private:
  std::filesystem::path scratch_;
  int folders_ = 0;
};

}  // namespace barricade
