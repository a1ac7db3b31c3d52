/*
 * Checks what the model ties to the local calendar: daily resets, sign-in streaks, weekly dungeon
 * floors and passport seasons. The fixtures choose a time zone, restart the engine so that it
 * applies, and then start the model. Tests move the clock mostly by reopening the game at a chosen
 * moment, and compare the services' state before and after. Moments are seconds in UTC, so an
 * expected local midnight differs from zone to zone. The later suites use zones with daylight
 * saving, where a day may last 23 or 25 hours.
 */
#include "model/AllServices.h"
#include "model/ModelTest.h"
#include "model/progress/TimeBreak.h"

namespace barricade {
namespace {

using TimeUtil::OneDay;
using TimeUtil::OneH;

constexpr int64_t Year = 365 * OneDay;

// The rule is a POSIX zone string, whose sign runs against common use: JST-9 is nine hours east of
// UTC. The second field repeats the offset with east positive, for January's arithmetic, and the
// two must agree.
struct Zone {
  const char* rule;
  int64_t hoursEast;
};

// The game is first started on Wednesday 2025-01-15, local time, in every zone.
class CalendarTest : public ModelTest, public testing::WithParamInterface<Zone> {
 protected:
  void SetUp() override {
    options.timeZone = GetParam().rule;
    Restart();
    StartModel();
  }

  // The local midnight that begins that day of January.
  int64_t January(int day) const { return StartTime - (12 + GetParam().hoursEast) * OneH + (day - 15) * OneDay; }

  // Changes four things that a new day puts back, one in each of four services. ExpectFreshDay
  // reads the same four, so the two must be kept in step.
  static void SpendTheDay() {
    Services::Today().SetValue(TodayType::ShopFreeRefresh, false);
    Services::Task().AddProgress(TaskType::BreakThrough);
    Services::Shop().RandomAllCount = 0;
    Services::OnlineBox().UpgradeAwardIndex();
  }

  // With false, all four must still be spent, so a reset of only some of them fails as well.
  static void ExpectFreshDay(bool fresh) {
    EXPECT_EQ(Services::Today().GetValue(TodayType::ShopFreeRefresh, true), fresh);
    EXPECT_EQ(Services::Task().TaskInfoList().front()->Progress == 0, fresh);
    EXPECT_EQ(Services::Shop().RandomAllCount == MiscConfig::Get().ShopRandomAllCount, fresh);
    EXPECT_EQ(Services::OnlineBox().AwardIndex == 0, fresh);
  }

  static int CoinFloor() { return Services::Dungeons().GetDungeonTypeFloor(DungeonsType::Coins); }

  // Every saved count and moment that a day or a wait hangs on.
  static std::vector<int64_t> Standing() {
    // The shop's remaining time shrinks as the clock runs. Adding the present time turns it into a
    // fixed moment, which two readings a minute apart can compare.
    std::vector<int64_t> standing{
        Services::Sign().SignedCount,           Services::Shop().RandomAllCount,
        Services::Shop().RefreshCount,          Services::Shop().GetSurplusTime() + TimeUtil::Timestamp(),
        TimeBreak::GetBreakThoughTime(),        Services::Passport().KeysCount,
        Services::Passport().PassportResetTime, CoinFloor(),
        Services::OnlineBox().AwardIndex,       Services::Dungeons().CurRemainTimes()};
    for (const TaskInfo* task : Services::Task().TaskInfoList()) standing.push_back(task->Progress);
    return standing;
  }
};

// Test names allow no minus sign, so only the first three letters of the rule are used.
INSTANTIATE_TEST_SUITE_P(Zones, CalendarTest, testing::Values(Zone{"UTC0", 0}, Zone{"JST-9", 9}, Zone{"PST8", -8}),
                         [](const auto& zone) { return std::string(zone.param.rule, 3); });

TEST_P(CalendarTest, TheFirstStartAfterLocalMidnightBeginsANewDayThatAKillCannotUndo) {
  EXPECT_EQ(TimeUtil::TodayStamp(), January(15));
  SpendTheDay();
  ReopenAt(January(16) - 5);
  ExpectFreshDay(false);
  // Midnight passes while the game is running, and that alone must not turn the day. Only the next
  // start does.
  RunFor(10);
  ExpectFreshDay(false);

  Reopen();
  ExpectFreshDay(true);
  KillAndReopen();
  ExpectFreshDay(true);
}

TEST_P(CalendarTest, SigningRunsOnConsecutiveDaysAndStartsOverAfterAGapOrAFullWeek) {
  const auto signOn = [this](int day, int hour) {
    ReopenAt(January(day) + hour * OneH);
    EXPECT_TRUE(Services::Sign().CheckSign());
    Services::Sign().SignIn();
    EXPECT_FALSE(Services::Sign().CheckSign());
    return Services::Sign().SignedCount;
  };
  EXPECT_EQ(signOn(16, 1), 1);
  // Nearly two days lie between these sign-ins, but they fall on neighbouring dates, and dates are
  // what count.
  EXPECT_EQ(signOn(17, 23), 2);
  // Day 18 is left out, so the streak starts again at 1 on the 19th and reaches 7 on the 25th. The
  // 26th follows without a gap and still gives 1, because the week is full.
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(signOn(18 + day, 1), day);
  EXPECT_EQ(signOn(26, 1), 1);
}

TEST_P(CalendarTest, DungeonFloorsStartOverOnMondayUnlessTheLastResetWasThatSunday) {
  Services::Dungeons().UpDungeonTypeFloor(DungeonsType::Coins);
  // 20 January is a Monday. A minute before it the raised floor still stands; a minute after, it
  // is back to 1.
  ReopenAt(January(20) - 60);
  EXPECT_EQ(CoinFloor(), 2);
  ReopenAt(January(20) + 60);
  EXPECT_EQ(CoinFloor(), 1);
  KillAndReopen();
  EXPECT_EQ(CoinFloor(), 1);

  // Sunday 2 February. Monday the 27th went by without a start, so the overdue reset happens on
  // this Sunday. The floor raised afterwards then survives the next day's Monday, and falls on the
  // Monday a week later.
  const int64_t sunday = January(33) + 10 * OneH;
  ReopenAt(sunday);
  Services::Dungeons().UpDungeonTypeFloor(DungeonsType::Coins);
  ReopenAt(sunday + OneDay);
  EXPECT_EQ(CoinFloor(), 2);
  ReopenAt(sunday + 8 * OneDay);
  EXPECT_EQ(CoinFloor(), 1);
}

TEST_P(CalendarTest, AClockPutRightAfterATripGivesNoDayTwiceAndTakesNothing) {
  struct Trip {
    int64_t by;
    // A clock that was ahead has had that day already.
    bool nextDayIsNew;
  };
  // Uses up what a day offers and also moves the counts and moments that Standing records, so that
  // a wrong reset or a second gift would show in the comparison.
  const auto spend = [] {
    EXPECT_TRUE(Services::Sign().CheckSign());
    Services::Sign().SignIn();
    SpendTheDay();
    for (int kill = 0; kill < 41; ++kill) Services::Task().AddProgress(TaskType::KillEnemy);
    for (int upgrade = 0; upgrade < 205; ++upgrade) Services::Task().AddProgress(TaskType::UpgradeHero);
    Services::Shop().RefreshCard();
    TimeBreak::SetBreakThroughTime();
    Services::Passport().AddKeysCount(5);
    Services::Dungeons().UpDungeonTypeFloor(DungeonsType::Coins);
    EXPECT_TRUE(Services::Dungeons().UseRemainTimes());
  };
  int64_t day = January(16) + 12 * OneH;
  // The trip ahead has to come last. The days it has already had are no longer new, and every trip
  // begins by expecting a fresh day.
  for (const Trip trip : {Trip{-OneDay, true}, Trip{-30 * OneDay, true}, Trip{-3 * OneH, true}, Trip{Year, false}}) {
    SCOPED_TRACE(trip.by);
    ReopenAt(day);
    ExpectFreshDay(true);
    spend();
    const int entries = Services::Dungeons().CurRemainTimes();
    ReopenAt(day + trip.by);
    // A clock set ahead does bring a new day, which is spent in turn. A clock set back brings
    // nothing, so in both cases the day is spent and the entries match the earlier number.
    if (trip.by > 0) {
      ExpectFreshDay(true);
      spend();
    }
    ExpectFreshDay(false);
    EXPECT_EQ(Services::Dungeons().CurRemainTimes(), entries);
    const std::vector<int64_t> before = Standing();

    ReopenAt(day + 60);
    ExpectFreshDay(false);
    EXPECT_FALSE(Services::Sign().CheckSign());
    EXPECT_EQ(Standing(), before);
    // The season must still end on a local midnight, a whole number of days from that of the 15th.
    EXPECT_EQ((Services::Passport().PassportResetTime - January(15)) % OneDay, 0);

    ReopenAt(day + OneDay);
    ExpectFreshDay(trip.nextDayIsNew);
    EXPECT_EQ(Services::Sign().CheckSign(), trip.nextDayIsNew);
    day += 2 * OneDay;
  }
}

TEST_P(CalendarTest, TheFirstSeasonLastsFifteenDaysAndLaterOnesTen) {
  EXPECT_EQ(Services::Passport().PassportResetTime, January(30));
  Services::Passport().AddKeysCount(150);
  Services::Passport().ChangePassPortState(100, false);
  // Three seconds before the end. The run of six seconds below then crosses it, so the season,
  // unlike the day, turns while the game is running.
  ReopenAt(January(30) - 3);
  EXPECT_EQ(Services::Passport().KeysCount, 150);

  Tracked listener;
  int resets = 0;
  Services::Passport().OnTimeReset.Subscribe(listener, [&] { ++resets; });
  RunFor(6);
  EXPECT_EQ(resets, 1);
  Services::Passport().AddKeysCount(30);
  KillAndReopen();
  // Exactly the 30 added after the reset: the 150 are gone, and the kill has not brought them
  // back.
  EXPECT_EQ(Services::Passport().KeysCount, 30);
  EXPECT_FALSE(Services::Passport().GetPassPortState(100, false));
  EXPECT_EQ(Services::Passport().PassportResetTime, January(40));

  ReopenAt(January(43) + OneH);
  EXPECT_EQ(Services::Passport().KeysCount, 0);
  // The season that ended on the 40th was missed by three days. The new one counts ten days from
  // the day of the start, giving 53 and not 50.
  EXPECT_EQ(Services::Passport().PassportResetTime, January(53));
}

// All four moments are UTC. In NewYorkSpring the first start is 14:00 on 5 March, local time.
// Fifteen days on, midnight of 20 March is 04:00 UTC, not 05:00, because daylight saving has begun
// in between.
struct Seasons {
  const char* name;
  const char* rule;
  int64_t firstStart;
  int64_t firstEnd;
  int64_t later;
  int64_t laterEnd;
};

int64_t Utc(int year, int month, int day, int hour) { return DateTime{year, month, day, hour}.ToSeconds(); }

class SeasonTest : public ModelTest, public testing::WithParamInterface<Seasons> {
 protected:
  void SetUp() override {
    options.timeZone = GetParam().rule;
    Restart();
    // The clock moves before the model starts, so this moment becomes the game's first start, from
    // which the first season is counted.
    engine->SkipTime(static_cast<double>(GetParam().firstStart - TimeUtil::Timestamp()));
    StartModel();
  }
};

// Each season ends on a local midnight that a change of daylight saving makes an hour nearer or further.
INSTANTIATE_TEST_SUITE_P(Zones, SeasonTest,
                         testing::Values(Seasons{"NewYorkSpring", "EST5EDT,M3.2.0,M11.1.0", Utc(2027, 3, 5, 19),
                                                 Utc(2027, 3, 20, 4), Utc(2027, 10, 30, 18), Utc(2027, 11, 9, 5)},
                                         Seasons{"NewYorkAutumn", "EST5EDT,M3.2.0,M11.1.0", Utc(2027, 10, 25, 18),
                                                 Utc(2027, 11, 9, 5), Utc(2028, 3, 5, 19), Utc(2028, 3, 15, 4)},
                                         Seasons{"London", "GMT0BST,M3.5.0/1,M10.5.0", Utc(2027, 3, 20, 12),
                                                 Utc(2027, 4, 3, 23), Utc(2027, 10, 25, 12), Utc(2027, 11, 4, 0)},
                                         Seasons{"Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2027, 3, 25, 1),
                                                 Utc(2027, 4, 8, 14), Utc(2027, 9, 28, 2), Utc(2027, 10, 7, 13)}),
                         [](const auto& seasons) { return std::string(seasons.param.name); });

TEST_P(SeasonTest, EndsOnALocalMidnightByTheCalendar) {
  EXPECT_EQ(Services::Passport().PassportResetTime, GetParam().firstEnd);
  ReopenAt(GetParam().later);
  EXPECT_EQ(Services::Passport().PassportResetTime, GetParam().laterEnd);
}

// Sunday 2027-11-07 is 25 hours long, and its first hour is still daylight saving time. In New York the clock goes
// back at 02:00; in Havana at 01:00, so that its midnight comes twice. The times below are the same in both.
class LongDayTest : public ModelTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    options.timeZone = GetParam();
    Restart();
    // Noon on Saturday 6 November in both zones, the day before the long one.
    engine->SkipTime(static_cast<double>(Utc(2027, 11, 6, 16) - TimeUtil::Timestamp()));
    StartModel();
  }
};

INSTANTIATE_TEST_SUITE_P(Zones, LongDayTest, testing::Values("EST5EDT,M3.2.0,M11.1.0", "CST5CDT,M3.2.0/0,M11.1.0/1"),
                         [](const auto& zone) { return std::string(zone.param, 3); });

TEST_P(LongDayTest, ADayOfTheCalendarGivesOneSignInAndOneChainOfBoxesAndKeepsTheStreak) {
  // In Havana this half hour lies between the two midnights, at 04:00 and 05:00 UTC. The second
  // must not open another day, or the next start would offer a second sign-in.
  ReopenAt(Utc(2027, 11, 7, 4) + 30 * TimeUtil::OneM);  // 00:30 daylight time
  ASSERT_TRUE(Services::Sign().CheckSign());
  Services::Sign().SignIn();
  const int signed_ = Services::Sign().SignedCount;
  Services::OnlineBox().UpgradeAwardIndex();

  ReopenAt(Utc(2027, 11, 7, 15));  // 10:00 standard time, the same day
  EXPECT_FALSE(Services::Sign().CheckSign());
  EXPECT_EQ(Services::OnlineBox().AwardIndex, 1);

  ReopenAt(Utc(2027, 11, 8, 6));  // 01:00 on Monday, 24.5 hours after the sign-in
  ASSERT_TRUE(Services::Sign().CheckSign());
  Services::Sign().SignIn();
  // One more than on Sunday, so the 25-hour day has not been taken for a gap.
  EXPECT_EQ(Services::Sign().SignedCount, signed_ + 1);
  EXPECT_EQ(Services::OnlineBox().AwardIndex, 0);
}

}  // namespace
}  // namespace barricade
