#include "engine/base/Environment.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using EnvironmentTest = EngineTest;

TEST_F(EnvironmentTest, ASecondGameOnTheSameFolderIsRefused) {
  EXPECT_THAT([&] { DataFolder second(folder.Path()); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("already running")));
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
