/*
 * Plays a small set of clips on a figure built from XML and checks transitions, events, bone poses
 * and reset. Pedometer stands at the receiving end: an event calls its Footfall and a track drives
 * its tint.
 */
#include "engine/animation/Animator.h"

#include "engine/reflect/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Pedometer : Component {
  static void Describe(Type<Pedometer>& type) {
    type.Field("tint", &Pedometer::tint).Method("Footfall", &Pedometer::Footfall);
  }
  void Footfall() { ++steps; }

  int steps = 0;
  Color tint;
};
REGISTER_COMPONENT(Pedometer);

class AnimatorTest : public EngineTest {
 protected:
  std::string ClipAfter(double seconds) {
    RunFor(seconds);
    return animator->CurrentState().name;
  }

  // The transition to Dead names no starting clip and so applies in all of them. Hit can be
  // reached only from Idle. The object called Hand follows the bone of that name and carries Torch
  // with it. The figure must be declared before animator, which is looked up in it.
  Ref<SceneObject> figure = Build(R"(<Object>
    <Pedometer/>
    <Animator><clips>
      <Parameter name="Speed" type="float"/> <Parameter name="Hit" type="trigger"/> <Parameter name="Dead" type="bool"/>
      <Clip name="Idle" loop="true"/>
      <Clip name="Walk" length="0.5" loop="true"><Event at="0.5" call="Footfall"/></Clip>
      <Clip name="Hit" length="0.5"><Track target="Hand" move="0 4 0"/></Clip>
      <Clip name="Dead"><Track field="Pedometer.tint" keys="0: white, 1: black"/></Clip>
      <Transition to="Dead" when="Dead"/>
      <Transition from="Idle" to="Walk" when="Speed above 1, not Dead"/>
      <Transition from="Idle" to="Hit" when="Hit" fade="0.4"/>
      <Transition from="Walk" to="Idle" when="Speed below 1"/>
      <Transition from="Hit" to="Idle" fade="0"/>
    </clips></Animator>
    <SkinnedMeshRenderer><model><Bone name="Arm" at="0 1 0"><Bone name="Hand" at="0 0 2"/></Bone></model></SkinnedMeshRenderer>
    <Object name="Hand"><Object name="Torch"/></Object>
  </Object>)");
  Ref<Animator> animator = figure->Get<Animator>();
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
  animator->SetFloat("Speed", 2);
  EXPECT_EQ(ClipAfter(0.1), "Walk");
  animator->SetTrigger("Hit");
  EXPECT_EQ(ClipAfter(1.5), "Walk");
  // Walk lasts half a second with its event at the end, so about 1.6 seconds contain three
  // footfalls.
  EXPECT_EQ(figure->Get<Pedometer>()->steps, 3);
  animator->SetFloat("Speed", 0);
  // The trigger set during Walk was kept, and fires as soon as Idle is reached. It is then used
  // up, so Idle stays afterwards.
  EXPECT_EQ(ClipAfter(0.1), "Hit");
  EXPECT_EQ(ClipAfter(0.6), "Idle");
  EXPECT_THROW(animator->SetTrigger("Dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, WhatHangsOnABoneFadesIntoThePoseAndReturnsToRest) {
  const Ref<SceneObject> torch = figure->FindDescendant("Torch");
  animator->SetTrigger("Hit");
  Step(12);
  // After 0.2 of the 0.4 seconds of fade, half of the move of 4 is added to the resting height of
  // 1.
  EXPECT_NEAR(torch->Position().y, 3, 0.01f);
  RunFor(1);
  EXPECT_EQ(torch->Position(), Vec3(0, 1, 2));
}

TEST_F(AnimatorTest, AClipHoldsItsEndUntilTheObjectIsReused) {
  animator->SetBool("Dead", true);
  EXPECT_EQ(ClipAfter(2), "Dead");
  // The time counts on past the end of the clip although the pose is held.
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 2, 0.02f);
  EXPECT_EQ(figure->Get<Pedometer>()->tint, colors::Black);

  figure->SetActive(false);
  figure->SetActive(true);
  // Dead must have been cleared as well, or its transition would be taken again at once.
  EXPECT_EQ(ClipAfter(0.1), "Idle");
  EXPECT_EQ(figure->Get<Pedometer>()->tint, colors::White);
}

}  // namespace
}  // namespace engine
