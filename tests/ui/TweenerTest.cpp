/*
 * Checks the easing curves as plain functions, then the tween components as they run on real
 * objects. The component tests build a small tree from XML under the view layer, let frames pass
 * with RunFor or Step, and read back the scale, alpha, size, text or callback counts. The times
 * are chosen around the delay and the end of a tween, so a changed default duration or delay will
 * move the expected values.
 */
#include "UiTest.h"
#include "engine/toolkit/Image.h"
#include "ui/tween/FadeTweens.h"
#include "ui/tween/NumberTweens.h"
#include "ui/tween/TransformTweens.h"

namespace barricade {
namespace {

// A component whose total shows how often, and with what argument, a callback reached it. The
// names given in Describe are the ones that the XML attributes, the callback path "Tally.Add" and
// the property reference "total" go by.
class Tally : public Component {
 public:
  static void Describe(Type<Tally>& type) {
    type.Field("total", &Tally::total).Field("step", &Tally::step).Method("Add", &Tally::Add);
  }
  void Add(int amount) { total += amount; }

  int total = 0;
  int step = 0;
};
REGISTER_COMPONENT(Tally);

class TweenerTest : public UiTest {
 protected:
  Ref<SceneObject> Show(const std::string& xml) { return Build(xml, layer->Object()); }
};

TEST(EaseManagerTest, MatchesKnownValues) {
  using enum EaseType;
  // Each row is type, progress and expected value between 0 and 1. For easeOutQuad at 0.25 that is
  // 1 - 0.75 * 0.75 = 0.4375. Curves that leave the range, such as spring, back and elastic, are
  // sampled where they do so.
  const std::tuple<EaseType, float, float> cases[] = {{easeOutQuad, 0.25f, 0.4375f},
                                                      {easeInOutCubic, 0.75f, 0.9375f},
                                                      {easeOutQuart, 0.5f, 0.9375f},
                                                      {easeInQuint, 0.5f, 0.03125f},
                                                      {easeInOutSine, 0.25f, 0.14645f},
                                                      {easeOutExpo, 0.1f, 0.5f},
                                                      {easeInOutExpo, 0.75f, 0.984375f},
                                                      {easeOutCirc, 0.2f, 0.6f},
                                                      {spring, 0.5f, 1.051f},
                                                      {easeOutBounce, 0.5f, 0.765625f},
                                                      {easeInOutBounce, 0.25f, 0.11719f},
                                                      {easeOutBack, 0.5f, 1.0877f},
                                                      {easeInOutBack, 0.25f, -0.09968f},
                                                      {easeOutElastic, 0.15f, 1.35355f},
                                                      {easeInElastic, 0.85f, -0.35355f},
                                                      {easeInOutElastic, 0.575f, 1.17678f},
                                                      {punch, 0.3f, 0.3f}};
  for (const auto& [type, t, expected] : cases)
    EXPECT_NEAR(EaseManager::EasingFromType(0, 1, t, type), expected, 1e-3) << EnumName(type);
  // Angles take the short way round: from 350 to 10 is 20 degrees forward, so halfway is 360,
  // which is not folded back to 0.
  EXPECT_EQ(EaseManager::clerp(350, 10, 0.5f), 360);
}

TEST_F(TweenerTest, PlaysInRealTimeAfterItsDelayAndOvershootsOnlyWhereItCan) {
  // With game time stopped, the tweens below can only advance if they run on real time.
  Time::SetScale(0);
  const auto box = Show(R"(<Object size="9"><Image/>
    <TweenScale from="0" to="1" easeType="easeOutBack" delay="0.5"/>
    <TweenAlpha from="1" to="0" easeType="easeOutBack" delay="0.5"/></Object>)");
  // Still inside the delay of 0.5: the scale has to stay at 1, as "from" must not be applied
  // before the tween starts.
  RunFor(0.4);
  EXPECT_EQ(box->LocalScale().x, 1);
  // Now 1.1 seconds in, so 0.6 into the movement, where easeOutBack is at about 1.1. The scale may
  // pass its target, but the alpha would be about -0.1 and has to be held at 0.
  RunFor(0.7);
  EXPECT_GT(box->LocalScale().x, 1.05f);
  EXPECT_EQ(box->Get<Image>()->Alpha(), 0);
  // At 1.6 seconds both tweens are over. A finished tween disables itself, and an image faded to
  // nothing is disabled with it.
  RunFor(0.5);
  EXPECT_FALSE(box->Get<TweenScale>()->Enabled());
  EXPECT_FALSE(box->Get<Image>()->Enabled());

  // The way back is given time for the delay as well, 0.5 + 1 seconds, and must enable the image
  // again.
  box->Get<TweenAlpha>()->PlayReverse();
  RunFor(1.6);
  EXPECT_EQ(box->Get<Image>()->Alpha(), 1);
  EXPECT_TRUE(box->Get<Image>()->Enabled());
}

TEST_F(TweenerTest, LoopsWrapAndPingPongsTurn) {
  const auto box = Show(R"(<Object size="9"><TweenWidth from="0" to="100" style="Loop"/>
                                            <TweenHeight from="0" to="100" style="PingPong"/></Object>)");
  // A quarter into the second round, the loop has started over and stands near 25, while the
  // ping-pong is on its way back and stands near 75. The tolerance leaves room for a frame more or
  // less.
  RunFor(1.25);
  EXPECT_NEAR(box->Get<AnchoredRect>()->Size().x, 26, 2);
  EXPECT_NEAR(box->Get<AnchoredRect>()->Size().y, 74, 2);
}

TEST_F(TweenerTest, FinishCallbacksRunByNameWithArgumentsAndOneShotsOnce) {
  // The parameter names a property, so Add receives the value of step, 5, and not the text
  // "Tally.step".
  const auto box = Show(R"(<Object><Tally step="5"/><TweenScale duration="0.1">
    <onFinished call="Tally.Add"><mParameters value="Tally.step"/></onFinished></TweenScale></Object>)");
  const Ref<TweenScale> tween = box->Get<TweenScale>();
  int once = 0, removed = 0;
  // Kept in a variable so that adding and removing are given the same delegate.
  const EventDelegate unwanted([&] { ++removed; });
  EventDelegate::Add(tween->onFinished, EventDelegate([&] { ++once; }), true);
  tween->AddOnFinished(unwanted);
  tween->RemoveOnFinished(unwanted);
  RunFor(0.2);
  // Playing backwards finishes the tween a second time. The callback from the XML runs again,
  // making 5 + 5 = 10, while the one added with true has been used up.
  tween->PlayReverse();
  RunFor(0.2);
  EXPECT_EQ(box->Get<Tally>()->total, 10);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(removed, 0);

  EXPECT_FALSE(EventDelegate(box->Get<Tally>(), "Subtract").Execute());
  ExpectError("Could not find method 'Subtract' on Tally");
}

TEST_F(TweenerTest, PropertyReferencesConvertWhatTheyCan) {
  const PropertyReference total(Show("<Object><Tally/></Object>")->Get<Tally>(), "total");
  // The any holds a C string here, not a std::string, and still has to be read as a number.
  EXPECT_TRUE(total.Set(std::any("12")));
  EXPECT_EQ(std::any_cast<int>(total.Get()), 12);
  // Rounds to 3 instead of cutting off to 2. The last line sees that 3, which also proves that the
  // refused "many" left the old value alone.
  EXPECT_TRUE(total.Set(2.6f));
  EXPECT_FALSE(total.Set(std::string("many")));
  ExpectError("Unable to convert");
  EXPECT_EQ(std::any_cast<int>(total.Get()), 3);
}

TEST_F(TweenerTest, NumbersWrapOnSlidersAndRoundOnLabels) {
  const auto box = Show(R"(<Object size="200"><Slider/><Text/></Object>)");
  // With no duration the end value is there at once, before any frame runs. A slider shows just
  // the fraction, so 2.25 becomes 0.25.
  TweenSlider::Begin(*box->Get<Slider>(), 0, 0, 0.5f, 2.25f);
  EXPECT_FLOAT_EQ(box->Get<Slider>()->Value(), 0.25f);
  TweenText::Begin(*box->Get<Text>(), 1, 0, 0, 12.345f)->digits = 1;
  RunFor(1.1);
  EXPECT_EQ(box->Get<Text>()->GetText(), "12.3");
}

TEST_F(TweenerTest, TypewriterRevealsASymbolATick) {
  const auto label = Show(R"(<Object size="400 80"><Text text="Hold on"/><Typewriter/></Object>)")->Get<Text>();
  // Three symbols after 0.35 seconds fit a tick of a tenth of a second. The space counts too, so
  // the whole text has 7, and the count stays there once it is reached.
  RunFor(0.35);
  EXPECT_EQ(label->VisibleCharacters(), 3);
  RunFor(1);
  EXPECT_EQ(label->VisibleCharacters(), 7);
}

TEST_F(TweenerTest, AButtonHiddenWhilePressedComesBackAtRest) {
  const auto button = Show(R"(<Object name="Go" anchor="top-left" at="40 -40" size="200"><Image/>
    <UIButtonScale/><UIButtonOffset/><UIButtonRotation pressed="0 0 -6"/></Object>)");
  Step();
  InputFeed::MoveMouse(PixelOf("Go"));
  InputFeed::SetMouseButton(MouseButton::Left, true);
  RunFor(0.1);
  // Halfway to -6 degrees is -3, which reads as 357 because the angle comes back between 0 and
  // 360.
  EXPECT_NEAR(button->LocalEuler().z, 357, 1);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 0.95f);
  EXPECT_EQ(button->Get<AnchoredRect>()->AnchoredPosition(), Vec2(42, -42));
  // The mouse button is still down and no frame follows, so hiding must itself restore scale and
  // position. The tween has to be off as well, or it would carry on towards the pressed state when
  // shown again.
  button->SetActive(false);
  EXPECT_EQ(button->LocalScale(), Vec3(1));
  EXPECT_EQ(button->Get<AnchoredRect>()->AnchoredPosition(), Vec2(40, -40));
  EXPECT_FALSE(button->Get<TweenScale>()->Enabled());
}

}  // namespace
}  // namespace barricade
