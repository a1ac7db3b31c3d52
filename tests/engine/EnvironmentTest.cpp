/*
 * Checks how the engine deals with its surroundings: the data folder it claims, the environment
 * variables behind that folder's default place, and the clock with its time zone. The clock tests
 * put a zone into options and call Restart, so that the next engine starts with it. The folder
 * rules need no engine, only variables that are put back afterwards.
 */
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
    // The value is copied before Set runs, because setenv may overwrite the text getenv points to.
    // An empty optional means the variable was unset, which differs from being set to an empty
    // text.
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
  // Only an absolute path counts: unset, empty and relative values fall back to .local/share under
  // HOME.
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
  // Two seconds of frames and three skipped hours end at 00:00:02 in Tokyo, so the run began there
  // at 21:00 on the 15th, and the latest midnight lies exactly three hours after StartTime.
  EXPECT_TRUE(WallClock::LocalNow() == (DateTime{2025, 1, 16, 0, 0, 2}));
  EXPECT_EQ(WallClock::LocalNow().Weekday(), 4);
  EXPECT_EQ(WallClock::FromLocal(WallClock::LocalNow().Midnight()), StartTime + 3 * 3600);
}

TEST_F(EnvironmentTest, ALocalTimeIsTheFirstMomentThatReadsIt) {
  struct Case {
    const char* zone;
    DateTime local;
    DateTime utc;
  };
  // Havana changes its clocks around midnight itself, so a day there can begin twice or have no
  // 00:00 at all.
  constexpr const char* Havana = "CST5CDT,M3.2.0/0,M11.1.0/1";
  constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";
  constexpr const char* Sydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";
  for (const Case& test : {
           // Shown twice: the first time, still in summer time.
           Case{Havana, {2027, 11, 7}, {2027, 11, 7, 4}},
           Case{Havana, {2027, 11, 7, 0, 30}, {2027, 11, 7, 4, 30}},
           Case{NewYork, {2027, 11, 7, 1, 30}, {2027, 11, 7, 5, 30}},
           Case{Sydney, {2027, 4, 4, 2, 30}, {2027, 4, 3, 15, 30}},
           // Skipped: the moment the clock jumped.
           Case{Havana, {2027, 3, 14}, {2027, 3, 14, 5}},
           Case{NewYork, {2027, 3, 14, 2, 30}, {2027, 3, 14, 7}},
           Case{Sydney, {2027, 10, 3, 2, 30}, {2027, 10, 2, 16}},
           // Plain ones either side.
           Case{Havana, {2027, 11, 8}, {2027, 11, 8, 5}},
           Case{NewYork, {2027, 7, 1, 12}, {2027, 7, 1, 16}},
           Case{"UTC0", {2027, 11, 7}, {2027, 11, 7}},
       }) {
    options.timeZone = test.zone;
    Restart();
    const int64_t moment = WallClock::FromLocal(test.local);
    EXPECT_EQ(moment, test.utc.ToSeconds()) << test.zone << " " << test.local.day << " " << test.local.hour;
    // A skipped time reads back later than asked: 02:30 in New York on 14 March gives 07:00 UTC,
    // which reads 03:00.
    EXPECT_TRUE(WallClock::ToLocal(moment) >= test.local) << test.zone << " " << test.local.day;
  }
}

}  // namespace
}  // namespace engine
