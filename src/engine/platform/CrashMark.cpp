#include "engine/platform/CrashMark.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::array FatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// A handler may reach only statics, and call only what is safe in a signal: the path is copied here beforehand, and
// the mark is made with open and write.
std::array<char, 4096> markPath{};
std::atomic<bool> armed = false;
std::atomic<bool> marked = false;
std::array<struct sigaction, FatalSignals.size()> previous{};
std::terminate_handler previousTerminate = nullptr;

void Mark(const char* text, size_t length) {
  if (!armed || marked.exchange(true)) return;
  const int file = open(markPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return;
  [[maybe_unused]] const ssize_t written = write(file, text, length);
  close(file);
}

// "signal " and the number, without anything that allocates or locks.
void MarkSignal(int signal) {
  std::array<char, 16> text{'s', 'i', 'g', 'n', 'a', 'l', ' '};
  size_t length = 7;
  std::array<char, 8> digits{};
  size_t count = 0;
  for (int rest = signal; count == 0 || rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
  while (count > 0) text[length++] = digits[--count];
  Mark(text.data(), length);
}

// The program then dies of the signal as it would have without this, under whatever handled it before.
void OnFatalSignal(int signal) {
  MarkSignal(signal);
  for (size_t at = 0; at < FatalSignals.size(); ++at) {
    if (FatalSignals[at] == signal) sigaction(signal, &previous[at], nullptr);
  }
  raise(signal);
}

[[noreturn]] void OnTerminate() {
  constexpr std::string_view text = "terminate";
  Mark(text.data(), text.size());
  if (previousTerminate) previousTerminate();
  std::abort();
}

void Install() {
  static const bool installed = [] {
    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (size_t at = 0; at < FatalSignals.size(); ++at) sigaction(FatalSignals[at], &action, &previous[at]);
    previousTerminate = std::set_terminate(OnTerminate);
    return true;
  }();
  (void)installed;
}

}  // namespace

void MarkCrashesIn(const std::filesystem::path& file) {
  Install();
  const std::string path = file.string();
  armed = false;
  if (path.size() >= markPath.size()) return;
  std::memcpy(markPath.data(), path.c_str(), path.size() + 1);
  armed = true;
}

void StopMarkingCrashes() { armed = false; }

std::optional<std::string> TakeCrashMark(const std::filesystem::path& file) {
  std::optional<std::string> mark = TryReadFile(file);
  std::error_code error;
  std::filesystem::remove(file, error);
  return mark;
}

}  // namespace engine
