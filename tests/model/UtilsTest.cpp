/*
 * Checks shared helpers one at a time: number and duration texts, weighted picks, and two routines
 * that move an object or count a label. The texts and picks need no time to pass; the routines are
 * started and then carried by RunFor, with one check on the way and another after the end.
 */
#include "engine/toolkit/Text.h"
#include "model/ModelTest.h"

namespace barricade {
namespace {

using UtilsTest = ModelTest;

TEST_F(UtilsTest, LargeNumbersAreCutToTwoDecimalsAndALetter) {
  // Digits beyond the second decimal are cut, not rounded, and each letter stands for another
  // factor of 1000: 12 * 1000^10 ends in the tenth letter, j.
  const std::pair<const char*, const char*> cases[] = {{"0", "0"},
                                                       {"999", "999"},
                                                       {"1000", "1.00a"},
                                                       {"999999", "999.99a"},
                                                       {"1239999", "1.23b"},
                                                       {"-1500", "-1.50a"},
                                                       {"12000000000000000000000000000000", "12.00j"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Utils::FormatBigInt(BigInt(number)), text);
}

TEST_F(UtilsTest, DurationsGrowFromSecondsToUnboundedHours) {
  // 90061 is 25 * 3600 + 60 + 1: the hours run on past a day.
  const std::pair<int64_t, const char*> cases[] = {{-5, "0s"},    {0, "0s"},          {5, "05s"},
                                                   {60, "01:00"}, {3600, "01:00:00"}, {90061, "25:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::FormatTime(seconds), text);
  EXPECT_EQ(TimeUtil::FormatTime(65, "HH:mm:ss"), "00:01:05");
}

TEST_F(UtilsTest, PicksAndChancesFollowTheirWeights) {
  struct Row {
    int id;
    int Weight;
  };
  std::array<int, 4> picked{};
  // Weights 1 and 3 share 4000 picks as 1000 to 3000, with a standard deviation of about 27, so
  // 120 leaves ample room. The rows of weight 0 at both ends must not come up.
  for (const Row& row : Utils::RandomList(std::vector<Row>{{0, 0}, {1, 1}, {2, 3}, {3, 0}}, 4000)) ++picked[row.id];
  EXPECT_EQ(picked[0] + picked[3], 0);
  EXPECT_NEAR(picked[2], 3000, 120);
  EXPECT_THROW(Utils::RandomOne(std::vector<Row>{{0, 0}}), std::out_of_range);

  for (int i = 0; i < 1000; ++i) {
    // A chance of 0.004 acts as none and 0.996 as certain; taken literally, each would go the
    // other way about 4 times in 1000.
    ASSERT_FALSE(Utils::CheckInRange(0.004f) || Utils::GetRandom(0));
    ASSERT_TRUE(Utils::CheckInRange(0.996f) && Utils::GetRandom(100));
  }
}

TEST_F(UtilsTest, AFlightLandsOnItsTargetInRealTimeAndIsPutAway) {
  Time::SetScale(0);
  const Ref<SceneObject> coin = SceneObject::Create("Coin");
  coin->Add<Component>()->StartRoutine(Utils::MoveToTarget(coin, {3, 4, 9}, 2));
  RunFor(0.7);
  EXPECT_TRUE(coin->IsActive());
  RunFor(0.2);
  EXPECT_FALSE(coin->IsActive());
  // The depth of 9 asked for is dropped.
  EXPECT_EQ(coin->Position(), Vec3(3, 4, 0));
}

TEST_F(UtilsTest, ALabelCountsOnFromWhatItShows) {
  const Ref<Text> label = SceneObject::Create("Label")->Add<Text>();
  label->SetText("1000");
  // The -1 stands for the number on the label, 1000. Halfway through the second the text is
  // already past 1500, so the count slows towards its end.
  Utils::GradientNumber(label, -1, 2000, 1);
  RunFor(0.5);
  EXPECT_THAT(std::stoi(label->GetText()), testing::AllOf(testing::Gt(1500), testing::Lt(2000)));
  RunFor(0.6);
  EXPECT_EQ(label->GetText(), "2000");
}

}  // namespace
}  // namespace barricade
