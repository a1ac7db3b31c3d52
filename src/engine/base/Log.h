// The log, written to standard error. Any thread may use it.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  // Errors are counted, and fail a test that does not expect them.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(Level level, const std::string& text);

  // Errors since the engine started, or since they were last taken.
  static int ErrorCount();
  // Returns the first hundred of those errors, and forgets them all.
  static std::vector<std::string> TakeErrors();
  // The last error logged since this was last asked, however many were taken meanwhile; empty if none was.
  static std::string TakeLastError();
  // Errors since the process started, whatever was taken, and the last of them: for who watches for new ones.
  static int64_t ErrorsEver();
  static std::string LatestError();

  // Lines below this level are not printed.
  static void SetThreshold(Level level);
};

// What an exception says: its `what()`, or that its type is unknown.
std::string DescribeException(const std::exception_ptr& failure);
// Logs the exception that is being handled.
void LogCurrentException();

// Runs `call`. An exception is logged as an error and ends only that call; the result tells whether there was none.
template <class Call>
bool Guarded(Call&& call) {
  try {
    call();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

}  // namespace engine
