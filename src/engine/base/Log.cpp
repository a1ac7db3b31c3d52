/*
 * Keeps one record of logged errors for the whole process, guarded by a mutex, and prints to
 * standard error. `Write` fills the record; `TakeErrors` and `TakeLastError` each empty their own
 * part of it, so one reader does not disturb the other.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Further errors are still counted but their text is dropped: after 130, `ErrorCount` gives 130
// and `TakeErrors` returns 100.
constexpr size_t KeptErrors = 100;

struct LogState {
  std::mutex mutex;
  Log::Level threshold = Log::Level::Info;
  int errorCount = 0;
  int64_t errorsEver = 0;
  std::vector<std::string> errors;
  std::string lastError;
  // Same text as `lastError`, but no reader clears it.
  std::string latestError;
};

// Not one of the engine's globals: other threads log too, also while no engine runs.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(Level level, const std::string& text) {
  static constexpr const char* Labels[] = {"info", "warning", "error"};
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  if (level == Level::Error) {
    ++state.errorCount;
    ++state.errorsEver;
    if (state.errors.size() < KeptErrors) state.errors.push_back(text);
    state.lastError = text;
    state.latestError = text;
  }
  // The threshold affects printing only. Printing under the lock keeps the lines in the order they
  // were recorded.
  if (level >= state.threshold) std::fprintf(stderr, "%s: %s\n", Labels[static_cast<int>(level)], text.c_str());
}

int Log::ErrorCount() {
  const std::scoped_lock lock(State().mutex);
  return State().errorCount;
}

std::vector<std::string> Log::TakeErrors() {
  const std::scoped_lock lock(State().mutex);
  State().errorCount = 0;
  return std::exchange(State().errors, {});
}

std::string Log::TakeLastError() {
  const std::scoped_lock lock(State().mutex);
  return std::exchange(State().lastError, {});
}

int64_t Log::ErrorsEver() {
  const std::scoped_lock lock(State().mutex);
  return State().errorsEver;
}

std::string Log::LatestError() {
  const std::scoped_lock lock(State().mutex);
  return State().latestError;
}

void Log::SetThreshold(Level level) {
  const std::scoped_lock lock(State().mutex);
  State().threshold = level;
}

std::string DescribeException(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "An exception of unknown type";
  }
}

// Call it only from within a handler: elsewhere `current_exception()` is null, which
// `rethrow_exception` does not accept.
void LogCurrentException() { Log::Write(Log::Level::Error, DescribeException(std::current_exception())); }

}  // namespace engine
