// The fixture of every test that needs an engine: a fresh data folder, a fixed seed and a virtual clock.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Engine.h"
#include "engine/scene/World.h"

namespace engine {

// An empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A test fails if an error was logged that it did not claim with `ExpectError`.
class EngineTest : public ::testing::Test {
 protected:
  // Wednesday 2025-01-15 12:00 UTC.
  static constexpr int64_t StartTime = 1736942400;

  // The engine is running when a derived fixture's constructor starts.
  EngineTest();
  ~EngineTest() override;

  // Quits, then starts another engine on the same folder with `options`, its clock going on from where it stood.
  void Restart();
  // The same without the quit, as after a kill.
  void RestartAfterKill();

  void Step(int frames = 1);
  void RunFor(double seconds) { engine->RunFor(seconds); }
  // False when the condition still does not hold after that many seconds.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  // A live copy of a template written in the test.
  Ref<SceneObject> Build(const std::string& xml, Ref<SceneObject> parent = nullptr);

  // Claims the errors logged so far. There must be one at least, and each must contain `text`.
  void ExpectError(const std::string& text = "");

  TempFolder folder;
  EngineOptions options;
  std::optional<Engine> engine;

 private:
  void ExpectNoErrors();

  int builtTemplates_ = 0;
};

}  // namespace engine
