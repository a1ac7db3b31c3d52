/*
 * Checks curves and tweens by stepping the engine a known number of frames and comparing
 * positions, scales and texts with values worked out by hand. Sixty steps make one second.
 * Callbacks made by Note append to the notes list, so a test can check which of them ran and in
 * which order.
 */
#include "engine/tween/Tween.h"

#include "engine/toolkit/Text.h"
#include "engine/tween/Curve.h"
#include "engine/tween/WidgetTweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  float X() const { return box->LocalPosition().x; }
  // The text is captured by value because the callback runs in a later step, when the argument is
  // long gone.
  Tween::Callback Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  Ref<SceneObject> box = SceneObject::Create("Box");
  std::vector<std::string> notes;
};

TEST(CurveTest, FollowsKeysAndTangents) {
  const Curve lines = *Curve::Parse("0 0, 0.2 1, 1 0");
  EXPECT_NEAR(lines.Evaluate(0.1f), 0.5f, 1e-5);
  EXPECT_NEAR(lines.Evaluate(0.8f), 0.25f, 1e-5);
  // The keys are given out of order. At 0.5, a quarter of the way from 2 to 4, flat tangents yield
  // 3/16 - 2/64 = 0.15625 of the rise, hence 2.3125. Outside the keys the nearest end value holds.
  const Curve smooth = *Curve::Parse("2 4 0 0, 0 2 0 0");
  EXPECT_NEAR(smooth.Evaluate(0.5f), 2.3125f, 1e-5);
  EXPECT_EQ(smooth.Evaluate(-1), 2);
  EXPECT_EQ(smooth.Evaluate(9), 4);
  for (const char* bad : {"", "0", "0 0 1", "0 x", "0 0,", "nan 1"}) EXPECT_FALSE(Curve::Parse(bad)) << bad;
}

TEST_F(TweenTest, EasesOutInScaledTimeAndEndsExactly) {
  const Tween move = tween::LocalMoveX(box, 8, 1).OnComplete(Note("done"));
  tween::Scale(box, 3, 1).WithEase(Ease::Linear).InRealTime();
  Step(30);
  // The default ease covers three quarters of the way in half the time, so 8 gives 6. The scale
  // tween runs in real time and finishes even while the time scale is 0.
  EXPECT_NEAR(X(), 6, 1e-3);
  Time::SetScale(0);
  Step(30);
  EXPECT_NEAR(X(), 6, 1e-3);
  EXPECT_EQ(box->LocalScale(), Vec3(3));
  Time::SetScale(1);
  Step(30);
  EXPECT_EQ(X(), 8);
  EXPECT_FALSE(move.IsRunning());
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturnsAfterTheDelay) {
  tween::LocalMoveX(box, 100, 0.5f).From().WithDelay(0.5f).OnStart(Note("start"));
  EXPECT_EQ(X(), 100);
  // The delay takes 30 steps, so after 29 the tween has not started. The next 31 complete the
  // second of delay and movement.
  Step(29);
  EXPECT_EQ(X(), 100);
  EXPECT_TRUE(notes.empty());
  Step(31);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("start"));
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  tween::LocalMoveX(box, 4, 1).WithEase(Ease::Linear).WithLoops(2, LoopType::PingPong);
  tween::LocalMoveY(box, 4, 1).WithEase(Ease::Linear).WithLoops(Tween::Forever);
  // After 1.25 seconds the first tween is a quarter into its way back, at 3, and the second a
  // quarter into a fresh run, at 1.
  Step(75);
  EXPECT_NEAR(X(), 3, 1e-3);
  EXPECT_NEAR(box->LocalPosition().y, 1, 1e-3);
  Step(60);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(tween::IsRunning(box));
  tween::Kill(box);
  EXPECT_FALSE(tween::IsRunning(box));
}

TEST_F(TweenTest, SequenceKeepsItsOrderEvenWhenCompletedAtOnce) {
  const Tween all = Sequence(box)
                        .Append(tween::LocalMoveX(box, 2, 0.5f).OnComplete(Note("first")))
                        .Join(tween::Scale(box, 2, 1))
                        .AppendCall(Note("call"))
                        .AppendWait(1)
                        .Append(tween::LocalMoveX(box, 6, 1).WithEase(Ease::Linear))
                        .Insert(0.25f, tween::LocalMoveY(box, 1, 0).OnComplete(Note("inserted")))
                        .AppendCall(Note("last"))
                        .OnComplete(Note("done"));
  // The joined scale makes the first group last 1 second, and the wait ends at 2. After 2.5
  // seconds the second move is halfway from 2 to 6.
  Step(150);
  EXPECT_NEAR(X(), 4, 1e-3) << "the second move starts from where the first ended";
  all.Complete();
  EXPECT_EQ(X(), 6);
  EXPECT_THAT(notes, ElementsAre("inserted", "first", "call", "last", "done"));
}

TEST_F(TweenTest, CallbacksMayDestroyTheOwnerOrKillTheirSequence) {
  Sequence(box).AppendCall([&] { box->DestroyNow(); }).AppendCall(Note("after death")).OnEnd(Note("end"));
  tween::Move(box, Vec3(1), 0).OnComplete(Note("other"));
  const Ref<SceneObject> other = SceneObject::Create("Other");
  Sequence(other).AppendCall([&] { tween::Kill(other); }).AppendCall(Note("after kill")).OnEnd(Note("killed"));
  Step(3);
  // Destroying the owner silences everything that belonged to it, even OnEnd, whereas a killed
  // sequence skips its remaining calls but still runs OnEnd.
  EXPECT_THAT(notes, ElementsAre("killed"));
}

TEST_F(TweenTest, PunchAndShakeStayWithinTheirStrengthAndComeHome) {
  box->SetLocalPosition({5, 0, 0});
  for (const bool punch : {true, false}) {
    const Tween swing = punch ? tween::Punch(box, {0.3f, 0, 0}, 0.2f) : tween::Shake(box, {0.3f, 0.3f, 0}, 0.5f, 20);
    float furthest = 0;
    for (; swing.IsRunning(); Step()) furthest = std::max(furthest, glm::distance(box->LocalPosition(), {5, 0, 0}));
    EXPECT_GT(furthest, 0.1f);
    // The limit applies to the whole offset, not to each axis: 0.3 on both axes at once would be
    // 0.42 away. The extra 0.001 allows for rounding.
    EXPECT_LE(furthest, 0.301f);
    EXPECT_EQ(box->LocalPosition(), Vec3(5, 0, 0));
  }
}

TEST_F(TweenTest, LabelsCountAndShowAllWhenTheirRevealIsKilled) {
  const Ref<Text> label = box->Add<Text>();
  // A float cannot hold 2,000,000,001, since its neighbours there are 128 apart, so the count must
  // be kept more precisely.
  tween::Count(label, 0, 2'000'000'001, 0.5f);
  Step(30);
  EXPECT_EQ(label->GetText(), "2000000001");
  tween::Reveal(label, 1).WithEase(Ease::Linear);
  Step(30);
  EXPECT_EQ(label->VisibleCharacters(), 5);
  tween::Kill(label);
  EXPECT_EQ(label->VisibleCharacters(), Text::AllCharacters);
}

TEST_F(TweenTest, TurnsTheShortWay) {
  tween::LookAt(box, {-1, 0, 0}, 1).WithEase(Ease::Linear);
  Step(30);
  // The target lies at 270 degrees. The short way is 90 degrees backwards, and half of that from 0
  // is 315; the long way would pass 135.
  EXPECT_NEAR(box->Euler().y, 315, 0.1f);
}

}  // namespace
}  // namespace engine
