/*
 * Turns the command line into one Options value and hands it to the program's body. RunProgram
 * owns that value; the two Add functions bind parser options to it, parse fills it in, and then
 * run receives it. Exceptions from parsing and from the body end in the same try block, which maps
 * them to exit codes.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <ctime>

#include "engine/base/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Heap.h"

namespace barricade {
namespace {

constexpr int SmallestSide = 180;
constexpr int LargestSide = 8192;
// The last second of the year 9999.
constexpr int64_t LatestStart = 253402300799;
constexpr int UsageExitCode = 2;

// Takes "540x960" apart into 540 and 960. A wrong number of parts ("540", "1x2x3") or a part that
// is no number counts as 0, which lies below SmallestSide, so one range check and one message
// cover every bad input.
ScreenSize ParseSize(std::string_view text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  const auto side = [&](size_t index) {
    const int length = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (length >= SmallestSide && length <= LargestSide) return length;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
  };
  return {side(0), side(1)};
}

// An empty name would silently stand for the default folder.
std::string CheckFolder(const std::string& path) { return path.empty() ? "expected a folder" : ""; }

std::string CheckAddress(const std::string& url) {
  return IsWebAddress(url) ? "" : "expected an address that starts with http:// or https://";
}

void AddGameOptions(CLI::App& parser, Options& options) {
  // The captured reference leads to the caller's Options, not to a local of this function, so the
  // setters still work when parse calls them later.
  const auto setFolder = [&](const std::string& path) { options.engine.dataDir = path; };
  const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };
  parser.add_option_function<std::string>("--data-dir", setFolder, "Where progress is kept [$XDG_DATA_HOME/barricade]")
      ->type_name("DIR")
      ->check(CheckFolder);
  parser.add_option_function<std::string>("--size", setSize, "The screen's size [540x960; 1280x720 with --tv]")
      ->type_name("WxH");
  parser.add_flag("--tv", options.tv, "The TV build, played with arrows, confirm and back");
  parser.add_option("--server", options.server, "Use this server instead of the built-in one")
      ->type_name("URL")
      ->check(CheckAddress);
}

void AddDriverOptions(CLI::App& parser, EngineOptions& options) {
  // Must come before --now is bound, because the option writes to the number inside the optional.
  // Without --now this value stays, and the clock starts at the present.
  options.virtualStart = std::time(nullptr);
  parser.add_option("--seed", options.seed, "Seeds all randomness")->type_name("N");
  parser.add_option("--now", *options.virtualStart, "Where the virtual clock starts [the present]")
      ->type_name("UNIX_SECONDS")
      ->check(CLI::Range(int64_t{0}, LatestStart).description(""));
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& run) {
  PrepareHeap();
  CLI::App parser(program == Program::Game
                      ? "Barricade: hold the line against the zombies."
                      : "Barricade without a window. Reads one command a line and answers each with a line of JSON.");
  parser.failure_message(CLI::FailureMessage::help);
  Options options;
  AddGameOptions(parser, options);
  if (program == Program::Driver) AddDriverOptions(parser, options.engine);
  try {
    parser.parse(argc, argv);
    return run(options);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a ParseError too, with exit code 0, which is kept; its various codes
    // for bad options all become 2. This handler stands first because ParseError is also a
    // std::exception.
    return parser.exit(error) == 0 ? 0 : UsageExitCode;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace barricade
