/*
 * Builds small scenes from XML, lets frames pass and checks what components and scene helpers did
 * to the objects. The expected numbers mostly follow from the attributes in the XML together with
 * the time that was run. Tolerances allow for the frame in which a value is read. Anything a
 * component reads while it is created, such as the language, a prefab or the screen size, is set
 * before `Build()`.
 */
#include "core/components/AnimatorCheckEnd.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizedDict.h"
#include "core/localization/TextFontReassign.h"
#include "core/util/LayerUtility.h"
#include "core/util/MathUtility.h"
#include "core/util/TransformExtensionMethods.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/Text.h"
#include "support/EngineTest.h"

namespace barricade {
namespace {

using SmallComponents = EngineTest;

TEST_F(SmallComponents, AViewTakesTheLanguageOfItsCreation) {
  Localization::Init(LanguageEnum::zh);
  LocalizedDict::Ins().Dict["Hello"] = "你好 there";
  // The file lies under the language's folder, while the component names only "Fonts/Title". Its
  // light weight makes the text narrower, which is how the test sees that the font was replaced.
  Resources::Provide("zh/Fonts/Title.font", "Lato:weight=light\n");
  const std::string xml = R"(
    <Object>
      <Object name="Plain"><Text/><TextHelper Key="Hello"/></Object>
      <Object name="Title"><Text/><TextHelper Key="Hello"/><TextFontReassign fontPath="Fonts/Title"/></Object>
      <Object name="Chinese"><ShowByLang langs="zh, zht" show="true"/></Object>
      <Object name="Others"/>
      <ShowByLang langs="zh" show="false" Targets="#Others"/>
    </Object>)";
  const auto widthOf = [](Ref<SceneObject> view, const char* name) {
    return view->Find(name)->Get<Text>()->PreferredWidth();
  };
  const Ref<SceneObject> view = Build(xml);
  EXPECT_EQ(view->Find("Plain")->Get<Text>()->GetText(), "你好 there");
  EXPECT_LT(widthOf(view, "Title"), widthOf(view, "Plain"));
  EXPECT_TRUE(view->Find("Chinese")->IsActive());
  EXPECT_FALSE(view->Find("Others")->IsActive());

  // A request that yields no font leaves the text with the one it had, so the title becomes as
  // wide as the plain text.
  TextFontReassign::onFontReq() = [](const std::string&) { return nullptr; };
  EXPECT_EQ(widthOf(Build(xml), "Title"), widthOf(view, "Plain"));
}

TEST_F(SmallComponents, AFrozenGameStopsOnlyWhatCountsScaledTime) {
  Time::SetScale(0);
  const Ref<SceneObject> scaled = Build(R"(<Object><AutoDestroy delay="1"/><Move/></Object>)");
  const Ref<SceneObject> real = Build(
      R"(<Object><AutoDestroy delay="1.5" ignoreTimeScale="true"/><Rotate eulerAngle="0 90 0" timeScale="false"/></Object>)");
  // One second turns the object by 90 degrees. The next passes its delay of 1.5 and destroys it,
  // after which the reference reads as false. The scaled object has neither moved nor aged in
  // these two seconds.
  RunFor(1);
  EXPECT_NEAR(real->Euler().y, 90, 2);
  RunFor(1);
  EXPECT_FALSE(real);
  EXPECT_EQ(scaled->Position(), Vec3(0));

  Time::SetScale(1);
  // Half a second takes it to 5, so it moves at 10 a second. With the following 0.6 it reaches 1.1
  // seconds of scaled time, past its delay of 1.
  RunFor(0.5);
  EXPECT_NEAR(scaled->Position().z, 5, 0.2);
  RunFor(0.6);
  EXPECT_FALSE(scaled);
}

TEST_F(SmallComponents, SomeActAsTheirObjectIsCreated) {
  Resources::Provide("Crate.xml", R"(<Object position="0 1 0"/>)");
  const Ref<SceneObject> yard = Build(R"(
    <Object position="5 0 0">
      <LoadPrefabOnAwake _asParent="true" Prefabs="Crate" PrefabsInRes="Crate"/>
      <Camera/>
      <CameraLayerCull><LayerCull Layer="5" Distance="10"/><LayerCull Layer="5" Distance="20"/></CameraLayerCull>
      <Object name="Sketch"><DestroyOnAwake/></Object>
    </Object>)");
  ASSERT_EQ(yard->ChildCount(), 2);
  // The crate's own position is added to that of its new parent: (5, 0, 0) and (0, 1, 0) make (5,
  // 1, 0).
  EXPECT_EQ(yard->Child(1).Position(), Vec3(5, 1, 0));
  Step();
  // Both entries name layer 5, and the later one wins.
  EXPECT_EQ(yard->Get<Camera>()->layerCullDistances[5], 20);
}

TEST_F(SmallComponents, MouseLookLimitsThePitch) {
  const Ref<SceneObject> head = Build("<Object><MouseLook/></Object>");
  for (const Vec2& pointer : {Vec2(10, 10), Vec2(30, 900)}) {
    InputFeed::MoveMouse(pointer);
    Step();
  }
  // The pointer rises by 890 between the two frames, far more than the view may tilt. The pitch
  // stops at -60, which reads as 300 on a scale from 0 to 360, while the small sideways move is
  // not cut.
  EXPECT_NEAR(head->Euler().x, 300, 0.1);
  EXPECT_NEAR(head->Euler().y, 10, 0.1);
}

TEST_F(SmallComponents, TheFrameRateLabelGrowsWithTheScreen) {
  Screen::SetSize(720, 1280);
  Build("<Object><ShowFPS/></Object>");
  RunFor(0.5);
  // Searched for in the whole world, since the object built above declares no text of its own.
  const Ref<Text> label = World::Current().FindFirst<Text>();
  EXPECT_EQ(label->GetText(), "fps 60.00");
  EXPECT_EQ(label->FontSize(), 32);
  EXPECT_EQ(label->Object().Get<AnchoredRect>()->ScreenRect(), (Rect{{200, 60}, {200, 40}}));
}

TEST_F(SmallComponents, TheEndOfAnAnimationIsToldOnceACycle) {
  Resources::Provide("Spin.xml", R"(<Clips><Clip name="Spin" loop="true"/></Clips>)");
  const Ref<SceneObject> wheel = Build(R"(<Object><Animator clips="Spin"/><AnimatorCheckEnd/></Object>)");
  std::vector<float> times;
  wheel->Get<AnimatorCheckEnd>()->OnAnimatorStateEnd.Subscribe(
      wheel, [&](const AnimatorState& state, const AnimationClip&) { times.push_back(state.normalizedTime); });
  RunFor(2.5);
  // Each cycle is reported at nine tenths of its length, and the whole part of the time counts the
  // cycles. In 2.5 seconds that happens at 0.9 and 1.9; 2.9 is not reached.
  EXPECT_THAT(times, testing::ElementsAre(testing::FloatNear(0.9f, 0.03f), testing::FloatNear(1.9f, 0.03f)));
}

using SceneUtilities = EngineTest;

TEST_F(SceneUtilities, SearchSkipsWhatIsInactiveAndScaleCanBeUndone) {
  const Ref<SceneObject> root = Build(R"(
    <Object scale="1 4 1">
      <Object name="Hand" active="false"/>
      <Object name="Arm" scale="2"><Object name="LeftHand"/></Object>
    </Object>)");
  // The exact search passes over the inactive "Hand". The fuzzy one accepts a name that contains
  // the word and so finds "LeftHand". As the path to it exists already, `FindOrCreate()` returns
  // that object instead of a new one.
  EXPECT_FALSE(FindInAllChild(*root, "Hand"));
  const Ref<SceneObject> hand = FindInAllChildFuzzy(*root, "Hand");
  EXPECT_EQ(FindOrCreate(*root, "Arm/LeftHand"), hand);
  // The scales of root and arm multiply to (2, 8, 2); the result is the inverse of each axis.
  EXPECT_EQ(CounteractLocalScale(*hand), Vec3(0.5, 0.125, 0.5));

  // Layers are passed as a mask. Of bits 0 and 2 the objects get layer 2, down to the hand two
  // levels below, and the empty mask in the next call leaves the hand's layer as it was.
  LayerUtility::SetLayerRecursion(*root, 0b101);
  LayerUtility::SetLayer(*hand, 0);
  ExpectError("layermask");
  EXPECT_EQ(hand->layer, 2);
}

TEST_F(SceneUtilities, AnglesTurnTheShorterWay) {
  // Each axis goes its own way, by at most 5: 350 rises towards 20 through 360, 10 falls towards
  // 300 through 0, and 0 reaches 3 without overshooting.
  EXPECT_EQ(MathUtility::MoveTowardsAngle({350, 10, 0}, {20, 300, 3}, 5), Vec3(355, 5, 3));
}

}  // namespace
}  // namespace barricade
