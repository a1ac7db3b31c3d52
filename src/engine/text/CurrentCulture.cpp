// Apart from Culture.cpp, so that the build's tools can format text without linking the engine.
#include "engine/base/Engine.h"
#include "engine/text/Culture.h"

namespace engine {
namespace {

const Culture& DefaultCulture() { return Culture::Named("en-US"); }

struct CultureChoice {
  const Culture* culture = &DefaultCulture();
};

}  // namespace

const Culture& Culture::Current() { return Engine::Exists() ? *Global<CultureChoice>().culture : DefaultCulture(); }

void Culture::SetCurrent(const Culture& culture) { Global<CultureChoice>().culture = &culture; }

}  // namespace engine
