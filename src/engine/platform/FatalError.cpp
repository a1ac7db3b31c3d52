/*
 * Keeps the first fatal message and asks the engine to quit with code 1; later reports return
 * early and are not even logged.
 */
#include "engine/platform/FatalError.h"

#include "engine/base/Engine.h"

namespace engine {
namespace {

struct Fatality {
  std::optional<std::string> message;
};

}  // namespace

void ReportFatalError(std::string message) {
  if (FatalError()) return;
  Log::Error("{}", message);
  Global<Fatality>().message = std::move(message);
  Engine::Current().RequestQuit(1);
}

const std::optional<std::string>& FatalError() { return Global<Fatality>().message; }

}  // namespace engine
