/*
 * Measures real time between two calls that share a name, keeping the start times in one global
 * map.
 */
#include "core/util/StopWatchUtil.h"

#include <chrono>
#include <map>

#include "core/Prelude.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace barricade::StopWatchUtil {
namespace {

// Not the engine's clock, which stands still within a frame.
using Clock = std::chrono::steady_clock;

struct Running {
  std::map<std::string, Clock::time_point> watchs;
};

}  // namespace

void Start(const std::string& name) {
  // A failed emplace leaves the earlier start time as it was.
  if (!Global<Running>().watchs.emplace(name, Clock::now()).second) {
    throw std::invalid_argument("The stopwatch " + name + " is already running");
  }
}

void Stop(const std::string& name) {
  // Extracting also removes the entry, so the name can be started again afterwards.
  const auto watch = Global<Running>().watchs.extract(name);
  if (!watch) throw std::out_of_range("The stopwatch " + name + " is not running");
  Log::Info("{} : {}", name, (Clock::now() - watch.mapped()) / std::chrono::milliseconds(1));
}

}  // namespace barricade::StopWatchUtil
