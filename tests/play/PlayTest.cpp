/*
 * Runs a scenario by passing text commands to a driver that is created on first use. Commands that
 * fail become exceptions, and waiting means letting the game run in small steps between looks.
 */
#include "play/PlayTest.h"

#include "drive/Hands.h"
#include "engine/platform/Device.h"

namespace barricade {
namespace {

using namespace ::testing;

constexpr double LookInterval = 0.1;

std::optional<Vec2> PlaceOf(const std::string& name) {
  for (const hands::ReachableButton& button : hands::ReachableButtons()) {
    if (button.name == name) return button.pixel;
  }
  return std::nullopt;
}

}  // namespace

PlayTest::PlayTest() {
  // A temporary folder, fixed seed, start time and time zone make runs repeatable.
  options.engine = {.dataDir = folder.Path(), .seed = 1, .virtualStart = StartTime, .timeZone = "UTC"};
  Log::SetThreshold(Log::Level::Warning);
}

PlayTest::~PlayTest() {
  if (!driver_) return;
  // Finishing comes first, so that errors logged while the game shuts down count too.
  driver_->Finish();
  EXPECT_THAT(driver_->TakeErrors(), IsEmpty()) << "Errors were logged";
}

Driver& PlayTest::GetDriver() {
  const auto start = [this](Game& game) {
    // Set before the game starts, as the tests compare English texts.
    Device::Current().language = "en";
    StartGame(game);
  };
  return driver_ ? *driver_ : driver_.emplace(options, start);
}

JObject PlayTest::Do(const std::string& command) {
  JObject answer = GetDriver().Run(command);
  if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("'{}': {}", command, answer["error"].AsString()));
  return answer;
}

std::string PlayTest::Refused(const std::string& command) {
  const JObject answer = GetDriver().Run(command);
  EXPECT_FALSE(answer["ok"].AsBool()) << command;
  return answer["error"].OptString();
}

bool PlayTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // Starts the game if need be, since the condition may touch it directly.
  GetDriver();
  for (; seconds > 0; seconds -= LookInterval) {
    if (condition()) return true;
    Do(fmt::format("wait {}", LookInterval));
  }
  // One more look, for what the last wait brought about.
  return condition();
}

void PlayTest::TapWhenReady(const std::string& button, double seconds) {
  constexpr float RestingDrift = 8;  // pixels, which a pulsing button stays within
  std::optional<Vec2> place;
  const auto rests = [&] {
    // Compares this look with the one before; the first has nothing to compare with and so does
    // not count as rest.
    const std::optional<Vec2> before = std::exchange(place, PlaceOf(button));
    return before && place && glm::distance(*before, *place) < RestingDrift;
  };
  // The result is not needed: if the button cannot be tapped, `Do` throws.
  WaitUntil(rests, seconds);
  Do("tap " + button);
}

void PlayTest::ExpectError(const std::string& text) {
  EXPECT_THAT(GetDriver().TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(text))));
}

PlayTest::Names PlayTest::StateList(std::string_view field) {
  return State()[field].AsArray().ToList(&JToken::AsString);
}

}  // namespace barricade
