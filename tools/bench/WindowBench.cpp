// The real program on an X server of its own: its start and memory beside a bare window's, and its rest when hidden.
#include <ctime>
#include <fstream>
#include <thread>

#include "Bench.h"
#include "drive/Driver.h"
#include "drive/Subprocess.h"
#include "drive/gallery/SamplePlayer.h"

namespace barricade {
namespace {

using namespace std::chrono_literals;

// A program that lies beside this one. It has shown its first frame when the constructor returns.
class WindowedProgram : public BackgroundProgram {
 public:
  // Only the folder is quoted, so the command can carry arguments of its own. Standard error is
  // joined in, so the awaited line is found on either stream.
  explicit WindowedProgram(const std::string& command)
      : BackgroundProgram(fmt::format("'{}'/{} 2>&1", Bench::ProgramFolder().string(), command)) {
    while (ReadLine().find("first frame") == std::string::npos) {
    }
  }

  // VmHWM is the highest resident memory so far, in kilobytes: 204800 gives 200 MB. A peak during
  // loading still shows after the memory has been given back.
  double PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", Id()));
    for (std::string word; status >> word;) {
      if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The program's memory cannot be read");
  }

  // Processor time of all the program's threads since its start, so a share of a core needs the
  // difference of two readings.
  double CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(Id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
      throw std::runtime_error("The program's processor time cannot be read");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }
};

double MedianStartMilliseconds(const std::string& command) {
  std::array<double, 5> times{};
  for (double& time : times) {
    // The optional lets the program be built inside the timed work and destroyed outside it, at
    // the end of each round. Only the start is measured, and the next one begins without the last
    // program.
    std::optional<WindowedProgram> program;
    time = Bench::Milliseconds([&] { program.emplace(command); });
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

double HiddenPercentOfCore(const WindowedProgram& game) {
  constexpr auto Watch = 4s;
  RunShell("xdotool search --name Barricade windowunmap");
  // Gives the game a second to notice that it is hidden, so the work of hiding is not counted.
  std::this_thread::sleep_for(1s);
  const double before = game.CpuSeconds();
  std::this_thread::sleep_for(Watch);
  // 0.02 seconds of processor time in the 4 watched are 0.5 percent. The count is in whole seconds
  // because Watch is; in another unit the division would be off.
  return (game.CpuSeconds() - before) / Watch.count() * 100;
}

// Finishes the driver before the folder is handed on, since the started games open the same save.
std::filesystem::path SampleSave(Bench& bench) {
  const Options options{.engine = bench.FreshEngine()};
  Driver driver(options);
  BecomeSamplePlayer(driver);
  driver.Finish();
  return options.engine.dataDir;
}

}  // namespace

BENCHMARK(window) {
  const std::string bare = "barricade-bare-window";
  const std::string game = fmt::format("barricade --size 540x960 --data-dir '{}'", SampleSave(bench).string());
  // Has to exist before the first program starts and outlive the last. It is declared before
  // `running`, so it is destroyed after it.
  const VirtualDisplay display;

  const double bareStart = MedianStartMilliseconds(bare);
  const double gameStart = MedianStartMilliseconds(game);
  bench.Report("a bare window, from start to first frame", bareStart, "ms");
  bench.Report("the game, from start to first frame", gameStart, "ms");
  bench.ReportAtMost("the game's start beside the bare window's", gameStart / bareStart, "times", 3);

  // A temporary, gone at the end of the statement, so the bare window does not run beside the
  // game.
  const double bareMemory = WindowedProgram(bare).PeakMegabytes();
  const WindowedProgram running(game);
  // Time to load and get into battle, so that the peak covers both.
  std::this_thread::sleep_for(10s);
  const double gameMemory = running.PeakMegabytes();
  bench.Report("a bare window's peak memory", bareMemory, "MB");
  bench.Report("the game's peak memory, loading and in battle", gameMemory, "MB");
  bench.ReportAtMost("the game's memory beside the bare window's", gameMemory / bareMemory, "times", 2.5);
  // Comes last because it unmaps the window of the same running game, which stays hidden
  // afterwards.
  bench.ReportAtMost("share of a core while hidden", HiddenPercentOfCore(running), "%", 1);
}

}  // namespace barricade
