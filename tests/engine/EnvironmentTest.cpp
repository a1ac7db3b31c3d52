#include "engine/base/Environment.h"

#include <cstdlib>
#include <optional>

#include "support/EngineTest.h"

namespace engine {
namespace {

using EnvironmentTest = EngineTest;

TEST_F(EnvironmentTest, ASecondGameOnTheSameFolderIsRefused) {
  EXPECT_THAT([&] { DataFolder second(folder.Path()); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("already running")));
}

// Sets an environment variable, or unsets it, while this lives.
class VariableScope {
 public:
  VariableScope(const char* name, const char* value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    Set(value);
  }
  ~VariableScope() { Set(previous_ ? previous_->c_str() : nullptr); }

 private:
  void Set(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> previous_;
};

TEST(DataFolderTest, TheDefaultFollowsTheXdgRules) {
  const VariableScope home("HOME", "/home/player");
  const std::pair<const char*, const char*> cases[] = {
      {"/data", "/data/barricade"},
      {nullptr, "/home/player/.local/share/barricade"},
      {"", "/home/player/.local/share/barricade"},
      {"data", "/home/player/.local/share/barricade"},
      {"./data", "/home/player/.local/share/barricade"},
  };
  for (const auto& [data, folder] : cases) {
    const VariableScope xdg("XDG_DATA_HOME", data);
    EXPECT_EQ(DataFolder::Default(), folder) << (data ? data : "unset");
  }
}

TEST_F(EnvironmentTest, TheVirtualClockFollowsFramesAndItsTimeZone) {
  options.timeZone = "Asia/Tokyo";
  Restart();
  RunFor(2);
  engine->SkipTime(3 * 3600);
  EXPECT_TRUE(WallClock::LocalNow() == (DateTime{2025, 1, 16, 0, 0, 2}));
  EXPECT_EQ(WallClock::LocalNow().Weekday(), 4);
  EXPECT_EQ(WallClock::FromLocal(WallClock::LocalNow().Midnight()), StartTime + 3 * 3600);
}

}  // namespace
}  // namespace engine
