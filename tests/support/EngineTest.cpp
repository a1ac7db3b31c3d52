/*
 * Gives each test an engine of its own and moves it frame by frame on a virtual clock. Engines are
 * built from the fixture's options, and whenever one is destroyed the log is checked for unclaimed
 * errors. A restart therefore destroys, checks and builds in that order, and provides the empty
 * shell parts again.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace engine {
namespace {

// The kit takes these two from the shell, which the tests of the layers below it do not link.
void LeaveOutShellParts() {
  for (const char* part : {"Kit/ClickSound.xml", "Kit/Opening.xml"}) Resources::Provide(part, "<Template/>");
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "barricade-XXXXXX";
  // mkdtemp replaces the X's in place, so the string holds the folder's real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() : options{.dataDir = folder.Path(), .seed = 1, .virtualStart = StartTime, .timeZone = "UTC"} {
  Log::SetThreshold(Log::Level::Warning);
  engine.emplace(options);
  LeaveOutShellParts();
}

EngineTest::~EngineTest() {
  // The engine goes first, so errors logged during its shutdown are checked too.
  engine.reset();
  ExpectNoErrors();
}

void EngineTest::Restart() {
  engine->Quit();
  RestartAfterKill();
}

void EngineTest::RestartAfterKill() {
  // Read while the old engine still stands, so the new one continues from its time.
  options.virtualStart = WallClock::UnixSeconds();
  engine.reset();
  ExpectNoErrors();
  engine.emplace(options);
  LeaveOutShellParts();
}

void EngineTest::Step(int frames) {
  for (; frames > 0; --frames) engine->Step();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // At 60 frames a second, 10 seconds are 600 steps. A fraction of a frame counts as a whole one.
  for (double frames = seconds * options.virtualFrameRate; frames > 0; --frames) {
    if (condition()) return true;
    engine->Step();
  }
  return condition();
}

Ref<SceneObject> EngineTest::Build(const std::string& xml, Ref<SceneObject> parent) {
  const std::string path = fmt::format("Test/Built{}", ++builtTemplates_);
  Resources::Provide(path + ".xml", xml);
  return RequireTemplate(path)->Clone(std::move(parent));
}

void EngineTest::ExpectError(const std::string& text) {
  using namespace ::testing;
  // Each alone would also accept an empty list.
  EXPECT_THAT(Log::TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(text))));
}

void EngineTest::ExpectNoErrors() { EXPECT_THAT(Log::TakeErrors(), ::testing::IsEmpty()) << "Errors were logged"; }

}  // namespace engine
