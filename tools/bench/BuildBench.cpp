// How long the project takes to build, in a copy of its sources and with the compiler cache switched off.
#include "Bench.h"
#include "drive/Subprocess.h"

namespace barricade {
namespace {

namespace fs = std::filesystem;

constexpr const char* Sources[] = {"CMakeLists.txt", "CMakePresets.json", "cmake", "content", "src", "tests", "tools"};
constexpr const char* OneScreen = "src/screens/team/TeamDialog.cpp";

double BuildSeconds(const fs::path& root) {
  const std::string command = fmt::format(
      "exec 2>&1; export CCACHE_DISABLE=1; cd '{}' && {{ [ -d build ] || cmake --preset release; }} && "
      "cmake --build build/release --parallel $(nproc)",
      root.string());
  ProgramResult result{};
  const double milliseconds = Bench::Milliseconds([&] { result = RunShell(command); });
  if (result.exitCode != 0) throw std::runtime_error("The build failed:\n" + result.output);
  return milliseconds / 1000;
}

}  // namespace

LONG_BENCHMARK(build) {
  // The programs lie in build/<preset>.
  const fs::path project = Bench::ProgramFolder().parent_path().parent_path();
  const fs::path copy = bench.NewFolder();
  for (const char* name : Sources) fs::copy(project / name, copy / name, fs::copy_options::recursive);

  bench.ReportAtMost("a clean build of the programs and their data", BuildSeconds(copy), "s", 360);
  fs::last_write_time(copy / OneScreen, fs::file_time_type::clock::now());
  bench.ReportAtMost("a build after a change to one screen", BuildSeconds(copy), "s", 20);
}

}  // namespace barricade
