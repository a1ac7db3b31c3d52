/*
 * Tries the shell's small widgets on a live main board. Each test writes a template as text, which
 * Build registers and clones below the board, and then drives the component by direct calls or by
 * script lines passed to Do, which tap and let game time pass. The checks look at what a player
 * would see, such as active objects, label texts and sprites, or at what a callback collected.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "play/BoardTest.h"
#include "shell/mainboard/MainBoard.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/MapPoints.h"
#include "shell/widgets/RedPoint.h"
#include "shell/widgets/SimpleList.h"
#include "shell/widgets/TabBtn.h"
#include "shell/widgets/TabButton.h"
#include "shell/widgets/UpgradeLongPress.h"

namespace barricade {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Pair;

// Remembers the value and index it was last bound to, so a test can tell whether a list bound it
// again. The list has to hold ints, since any_cast throws on another type.
class NumberCell : public ListItem {
 public:
  void RefreshData() override {}
  void SetData(const std::any& data, int index) override { shown = {std::any_cast<int>(data), index}; }

  std::pair<int, int> shown;
};
REGISTER_COMPONENT(NumberCell);

class WidgetsTest : public BoardTest {
 protected:
  // On the main board.
  SceneObject& Build(const std::string& xml) {
    // The counter gives each template of a test its own path, Test/Widget1, then Test/Widget2, so
    // a test can build several.
    const std::string path = fmt::format("Test/Widget{}", ++built_);
    Resources::Provide(path + ".xml", xml);
    return *RequireTemplate(path)->Clone(MainBoard::Ins()->Object());
  }

  // Reads the object's own flag, whatever its parents' flags are. The path must exist, as the
  // result of Find is used unchecked.
  static bool Shown(const SceneObject& root, const std::string& path) { return root.Find(path)->ActiveSelf(); }

 private:
  int built_ = 0;
};

TEST_F(WidgetsTest, AParentBadgeIsLitWhileAnyChildIs) {
  const auto badge = [&] { return Build(R"(<Use template="Widgets/RedPoint"/>)").Get<RedPoint>(); };
  const Ref<RedPoint> parent = badge(), first = badge(), second = badge();
  first->SetParent(parent);
  second->SetParent(parent);
  // Each row is a child, the state it is given, and whether the parent must then be lit. The third
  // row lights a child that is lit already: a parent that counted calls instead of lit children
  // would still be lit after the last row.
  const std::tuple<Ref<RedPoint>, bool, bool> steps[] = {{first, false, false}, {first, true, true},
                                                         {first, true, true},   {second, true, true},
                                                         {first, false, true},  {second, false, false}};
  for (const auto& [child, state, parentLit] : steps) {
    child->SetState(state);
    EXPECT_EQ(parent->Object().ActiveSelf(), parentLit);
  }
}

TEST_F(WidgetsTest, ATabBarReportsEveryClickButNotItsDefault) {
  const Ref<TabButton> bar =
      Build(R"(<Use template="Kit/Tabs"><TabButton tabTemplate="#Tab"/><Use template="Widgets/TabItem"/></Use>)")
          .Get<TabButton>();
  std::vector<int> clicks;
  // Three tabs with index 2 as the default. The first callback collects clicks, the second names
  // the tabs.
  bar->InitTab(
      3, [&](int index) { clicks.push_back(index); }, [](int index) { return fmt::format("T{}", index); }, 2);
  Do("wait 0.1");
  EXPECT_TRUE(Shown(bar->Tabs()[2]->Object(), "On"));
  Do("tap BaseTabItem.OnClick 1");
  // Tab 1 is already selected by the tap, yet switching to it is reported again, hence two entries
  // of 1. The default 2 is missing from the list because choosing it at the start is not reported.
  bar->SwitchTab(1);
  EXPECT_THAT(clicks, ElementsAre(1, 1));
  EXPECT_FALSE(Shown(bar->Tabs()[2]->Object(), "On"));
  EXPECT_THAT(Texts(), IsSupersetOf({"T0", "T1", "T2"}));
}

TEST_F(WidgetsTest, ToggleTabsSwapTheirPages) {
  const SceneObject& root = Build(R"(<Object><Object name="A"/><Object name="B" active="false"/>
    <Use template="Kit/Tabs">
      <Use template="Widgets/TabBtn" name="First" contents="#A" on="true"/><Use template="Widgets/TabBtn" contents="#B"/>
    </Use></Object>)");
  Do("wait 0.1");
  // The tap turns on the second button and the call below turns on the first, so both ways of
  // switching must show one page and hide the other.
  Do("tap TabBtn.OnToggleOn 1");
  EXPECT_TRUE(!Shown(root, "A") && Shown(root, "B"));
  root.Find("Tabs/First")->Get<TabBtn>()->SetActive(true);
  EXPECT_TRUE(Shown(root, "A") && !Shown(root, "B"));
}

TEST_F(WidgetsTest, AListBuildsItsCellsOnceAndRebindsThem) {
  const Ref<SimpleList> list =
      Build(R"(<Object><SimpleList template="#Cell"/><Object name="Cell"><NumberCell/></Object></Object>)")
          .Get<SimpleList>();
  list->SetData(std::vector{5, 6});
  // The cells exist by now, so this call changes nothing: there are still two, and the second
  // still holds 6 and not 2. ResetItem is the call that binds new values to them.
  list->SetData(std::vector{1, 2, 3});
  // An assertion that ends the test, because the next lines index the second cell.
  ASSERT_EQ(list->Items().size(), 2u);
  EXPECT_THAT(list->Items()[1].As<NumberCell>()->shown, Pair(6, 1));
  list->ResetItem(std::vector{8, 9});
  EXPECT_THAT(list->Items()[1].As<NumberCell>()->shown, Pair(9, 1));
}

TEST_F(WidgetsTest, ACostIsRedUntilEnoughIsOwned) {
  const Ref<ItemIcon2> cost = Build(R"(<Use template="Widgets/ItemCost"/>)").Get<ItemIcon2>();
  const Item price(RoleType::Thief, 5);
  cost->SetItem(price);
  EXPECT_EQ(cost->amountText->GetText(), "<color=red>0</color>/5");
  // Grants the five thieves that the price asks for, so owning exactly the price already counts as
  // enough. The label is then refreshed by hand.
  price.GetThis();
  cost->RefreshAmount();
  EXPECT_EQ(cost->amountText->GetText(), "<color=#00FF00>5</color>/5");
}

TEST_F(WidgetsTest, RebirthPointsShowTheirShareOfTheHighestLevel) {
  const SceneObject& point = Build(R"(<Object>
    <RebirthLevelPoint passed="#Passed" noPass="#Locked" starY="#Star" focus="#Focus" levelText="#Label"/>
    <Repeat each="Passed, Locked, Star, Focus" as="part"><Object name="$part"/></Repeat><Use template="Kit/Label"/>
  </Object>)");
  // A point covers 50 levels. Of 120 levels the first two points are full at 50, the third has 120
  // - 100 = 20, and the fourth would start past 120, so it is locked. Challenge level 60 lies
  // within the second point, which gets the focus.
  Services::Common().SetMaxLevel(120);
  Services::Common().SetChallengeLevel(60);
  Names seen;
  for (int index = 1; index <= 4; ++index) {
    point.Get<RebirthLevelPoint>()->RefreshPoint(index);
    std::string& parts = seen.emplace_back();
    for (const SceneObject* part : point.Children()) {
      // Writes the visible parts in child order: the label as its text, any other part as its name
      // and a space. The locked point hides its label, so its entry ends in a space.
      if (part->ActiveSelf()) parts += part->Get<Text>() ? part->Get<Text>()->GetText() : part->name + " ";
    }
  }
  EXPECT_THAT(seen, ElementsAre("Passed Star 50/50", "Passed Star Focus 50/50", "Passed 20/50", "Locked "));
}

TEST_F(WidgetsTest, AHeldButtonRepeatsAfterASecondUntilThePointerLeaves) {
  const Ref<UpgradeLongPress> press = Build("<Object><UpgradeLongPress/></Object>").Get<UpgradeLongPress>();
  int repeats = 0;
  press->onPress.Subscribe(press, [&] { ++repeats; });
  press->OnPointerDown({});
  // Nothing may fire just after the first second. The next 0.35 seconds bring three repeats, and
  // the wait after the exit is long enough for more at that pace, so an unchanged count shows that
  // leaving stopped them.
  Do("wait 1.05");
  EXPECT_EQ(repeats, 0);
  Do("wait 0.35");
  press->OnPointerExit({});
  Do("wait 0.3");
  EXPECT_EQ(repeats, 3);
}

TEST_F(WidgetsTest, AFrameAnimationStopsOnItsLastFrameOrStartsOver) {
  const auto play = [&](bool loop) {
    return Build(fmt::format(R"(<Object><Image/><SpriteFrameAnim isLoop="{}" coldTime="1"
      sprites="Item/i_item_0, Item/i_item_1, Item/i_item_2"/></Object>)",
                             loop))
        .Get<Image>();
  };
  // Both are built before the wait, so the same 0.8 seconds take one to its last sprite and the
  // other past it, back to the first.
  const Ref<Image> once = play(false), looping = play(true);
  Do("wait 0.8");
  EXPECT_EQ(once->GetSprite()->name, "i_item_2");
  EXPECT_EQ(looping->GetSprite()->name, "i_item_0");
}

TEST_F(WidgetsTest, ShowByFuncFollowsTheAnswerAndReportsABadQuestion) {
  // Builds a button with a ShowByFunc that asks it the named member and, with Show set to false,
  // hides it on a true answer. A question that cannot be answered leaves the target visible.
  const auto ask = [&](const char* question) {
    return Shown(Build(fmt::format(R"(<Object><Object name="Target"><Button/></Object>
      <ShowByFunc InvokeTarget="#Target" FuncName="{}" Show="false" Targets="#Target"/></Object>)",
                                   question)),
                 "Target");
  };
  EXPECT_FALSE(ask("interactable"));
  EXPECT_TRUE(ask("onClick"));
  // Claimed before the next question is asked, since ExpectError wants every pending error to
  // contain its text, and the two messages differ.
  ExpectError("Button.onClick should return bool!");
  EXPECT_TRUE(ask("Nothing"));
  ExpectError("Button.Nothing not found!");
}

}  // namespace
}  // namespace barricade
