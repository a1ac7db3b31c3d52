/*
 * Drives the keyboard focus through real key presses and checks by name which item holds it. A
 * test defines a view in markup, opens it on the layer, waits for it to settle and then presses
 * keys. The cases cover the search for the next item, dialogs that keep the focus to themselves,
 * and where the focus goes when its holder is hidden, destroyed or closed along with its view. The
 * focus manager is reached through a global accessor, so the fixture switches it on before a test
 * opens its first view.
 */
#include "UiTest.h"
#include "engine/assets/Template.h"
#include "engine/toolkit/Button.h"
#include "ui/focus/FocusScrollView.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

using enum Key;

class FocusTest : public UiTest {
 protected:
  FocusTest() { FocusManager::Ins()->SetEnable(true); }

  // Defines the view afresh under its name and overlays it as a group of its own. The wait of 0.4
  // seconds matters to callers, which read the focus or press keys straight away; a test about the
  // first frames after opening has to call Overlay itself.
  void Open(const std::string& name, const std::string& xml) {
    Define(name, xml);
    layer->Overlay({name});
    RunFor(0.4);
  }

  // Three buttons in a row; `middle` is laid over the second.
  void OpenBoard(const std::string& middle = "") {
    // The text of `middle` lands among the attributes of B, so it may switch B off, make it the
    // first focus or let it repeat. Left empty, B sits in the centre between A and C.
    Open("Board", R"(<Object anchor="stretch">
      <Use template="Kit/Button" name="A" at="-340 0"/> <Use template="Kit/Button" name="B" )" +
                      middle + R"(/> <Use template="Kit/Button" name="C" at="340 0"/></Object>)");
    The<Button>("B")->onClick.Subscribe(screen, [this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(FocusTest, ArrowsMoveOnceHoweverOftenItWasSwitchedOnAndSkipGreyedButtons) {
  // The fixture has switched it on already, so this is the second time. Were the keys then handled
  // twice, a single Right would run from A past B to C.
  FocusManager::Ins()->SetEnable(false);
  FocusManager::Ins()->SetEnable(true);
  OpenBoard();
  EXPECT_EQ(Focused(), "A");
  // Nothing lies above the row, so Up has to leave the focus on B.
  Press({Right, Up});
  EXPECT_EQ(Focused(), "B");
  EXPECT_LT(glm::distance(PixelOf("Follower"), PixelOf("B")), 1);
  Press({Left});
  QuibGrey::SetBtnDisableGrey(*The<Button>("B"), false);
  Press({Right});
  EXPECT_EQ(Focused(), "C");
}

TEST_F(FocusTest, ADialogTrapsTheFocusAndGivesItBack) {
  OpenBoard();
  // Leaves the focus on C, which is where it must return once both dialogs are closed.
  Press({Right, Right});
  Open("Ask", R"(<Use template="Kit/Dialog"><Use template="Kit/Button" name="No" at="-200 0"/>
                 <Use template="Kit/Button" name="Yes" at="200 0" first="true"/></Use>)");
  EXPECT_EQ(Focused(), "Yes");
  // The first Left reaches No. The second Left and the Down find nothing more in the dialog and
  // must not slip through to the board behind it.
  Press({Left, Left, Down});
  EXPECT_EQ(Focused(), "No");

  // With close="false" the back key cannot dismiss this dialog, so the three groups Board, Ask and
  // Must all remain. Code can still close it through Back, after which the key works on Ask again.
  Open("Must", R"(<Use template="Kit/Dialog" close="false"><Use template="Kit/Button" name="Ok"/></Use>)");
  Press({Escape});
  EXPECT_EQ(layer->Groups().size(), 3u) << "the back key must not reach the dialog below";
  layer->Back();
  RunFor(0.2);
  Press({Escape});
  EXPECT_EQ(layer->Groups().size(), 1u);
  EXPECT_EQ(Focused(), "C");
}

TEST_F(FocusTest, AKeyPressedAsAViewOpensNeverActsOnTheViewBeneath) {
  Open("Below", R"(<Use template="Kit/Dialog"><Use template="Kit/Button" name="A" at="-200 0"/>
                   <Use template="Kit/Button" name="B" at="200 0" first="true"/></Use>)");
  The<Button>("B")->onClick.Subscribe(screen, [this] { ++clicks; });
  ASSERT_EQ(Focused(), "B");
  Define("Must", R"(<Use template="Kit/Dialog" close="false"><Use template="Kit/Button" name="Ok"/></Use>)");
  // On the view beneath, Return would click B, Left would move the focus to A and Escape would
  // close the dialog. All twelve rounds share that one view, so a round has to leave it as it
  // found it.
  for (const Key key : {Return, Left, Escape}) {
    for (int frames = 0; frames < 4; ++frames) {
      SCOPED_TRACE(fmt::format("{} after {} frames", EnumName(key), frames));
      layer->Overlay({"Must"});
      // With 0 frames the key goes down before the new view has lived through a single frame.
      Step(frames);
      InputFeed::SetKey(key, true);
      Step();
      InputFeed::SetKey(key, false);
      RunFor(0.4);
      EXPECT_EQ(clicks, 0);
      // An assertion that stops the test, because with another count the Back below would close
      // the wrong view and spoil the rounds that follow.
      ASSERT_EQ(layer->Groups().size(), 2u);
      layer->Back();
      RunFor(0.4);
      EXPECT_EQ(Focused(), "B");
    }
  }
}

TEST_F(FocusTest, AButtonHiddenBeforeItRegistersDoesNotStopTheFocusForGood) {
  OpenBoard(R"(active="false")");
  Open("Ask", R"(<Use template="Kit/Dialog"/>)");
  // On and off again with no frame between, so B is hidden before its first frame as an active
  // button. The focus must still find A when the dialog closes.
  Named("B")->SetActive(true);
  Named("B")->SetActive(false);
  Press({Escape});
  EXPECT_EQ(Focused(), "A");
}

// A press that hides its own button hands the focus on within the view, and never to a purchase.
TEST_F(FocusTest, ThePressedButtonThatGoesLeavesTheFocusToWhatTookItsPlaceOrElseTheNearest) {
  Define("Over", R"(<Use template="Kit/Dialog"/>)");
  struct Case {
    const char* press;
    std::function<void()> click;
    const char* expected;
  };
  const auto hide = [this] { Named("Pressed")->SetActive(false); };
  // Hides the old button first, so for a moment the focus has no holder and the heir is not yet
  // there. The choice must not be settled before the click handler is done.
  const auto replace = [this, hide] {
    hide();
    Named("Heir")->SetActive(true);
  };
  const Case cases[] = {
      {"hides, and another takes its place", replace, "Heir"},
      {"hides, with a purchase nearest", hide, "Near"},
      {"is destroyed", [this] { Named("Pressed")->Destroy(); }, "Near"},
      {"hides as it opens a view, which then closes",
       [this, replace] {
         replace();
         layer->Overlay({"Over"});
       },
       "Heir"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.press);
    // Pressed stands at (0, 40). Price is the nearest at 240 units, but it is a purchase, so the
    // focus must go to Near at 300; Far is about 397 away. Heir overlaps Pressed and stays
    // switched off unless the case turns it on.
    Open("Offers", R"(<Use template="Kit/Dialog" size="900 800">
      <Use template="Kit/Button" name="Far" at="300 300"/> <Use template="Kit/Button" name="Near" at="-300 40"/>
      <Use template="Kit/PriceButton" name="Price" at="0 -200"/>
      <Use template="Kit/Button" name="Pressed" at="0 40" first="true"/>
      <Use template="Kit/Button" name="Heir" at="0 20" size="400 140" active="false"/></Use>)");
    ASSERT_EQ(Focused(), "Pressed");
    The<Button>("Pressed")->onClick.Subscribe(screen, one.click);
    Press({Return});
    // Only the last case gets here with two groups. The view it opened takes the focus on its own
    // close button, and the heir's turn comes after that view is gone.
    if (layer->Groups().size() > 1) {
      EXPECT_EQ(Focused(), "Close");
      Press({Escape});
      EXPECT_EQ(layer->Groups().size(), 1u);
    }
    EXPECT_EQ(Focused(), one.expected);
    // Closes the view before the next case opens one with the same names in it.
    layer->Back();
    RunFor(0.4);
  }
}

// A button that goes while a view of its layer lies over it, as Explore does while a dungeon runs, still holds its
// scope's first focus: what stands in for it meanwhile gives the focus back when it returns.
TEST_F(FocusTest, AHolderThatGoesUnderAViewOfItsLayerGetsTheFocusBackWhenItReturns) {
  Define("Run", R"(<Object anchor="stretch"><FocusRoot RootLayer="1"/>
    <Use template="Kit/Button" name="Go" at="0 300" first="true"/></Object>)");
  Open("Board", R"(<Object anchor="stretch"><FocusRoot RootLayer="1"/>
    <Use template="Kit/Button" name="A" at="-340 0"/> <Use template="Kit/Button" name="B" first="true"/>
    <Use template="Kit/Button" name="C" at="340 0"/></Object>)");
  ASSERT_EQ(Focused(), "B");
  The<Button>("B")->onClick.Subscribe(screen, [this] {
    Named("B")->SetActive(false);
    layer->Overlay({"Run"});
  });
  Press({Return});
  ASSERT_EQ(Focused(), "Go");
  // Go is the only button of its view, so hiding it sends the focus down to the board, where B is
  // still hidden.
  The<Button>("Go")->onClick.Subscribe(screen, [this] { Named("Go")->SetActive(false); });
  Press({Return});
  // A and C both lie 340 units from B, so either may stand in for it.
  ASSERT_THAT(Focused(), ::testing::AnyOf("A", "C"));
  layer->Back();
  Named("B")->SetActive(true);
  RunFor(0.4);
  EXPECT_EQ(Focused(), "B");
}

// A traced holder outlives its view: the next instance of the view starts where the player pressed, until an arrow
// moves the focus away from it.
TEST_F(FocusTest, ATracedPressIsFoundAgainByTheNextInstanceOfItsView) {
  const auto openAsk = [this] {
    Open("Ask", R"(<Use template="Kit/Dialog"><Use template="Kit/Button" name="No" at="-200 0"/>
                   <Use template="Kit/Button" name="Yes" at="200 0" first="true"/></Use>)");
    // The flag is set on the item, not in the markup, so a new instance of the view needs it set
    // again.
    The<FocusItem>("No")->TraceFirstFocus = true;
  };
  OpenBoard();
  openAsk();
  Press({Left});
  ASSERT_EQ(Focused(), "No");
  Press({Return});
  // Taken as a string because the item goes away with its view, while the string can be compared
  // with what the manager holds later.
  const std::string trace = The<FocusItem>("No")->EncodeString();
  EXPECT_THAT(FocusManager::Ins()->FirstFocusItems(), ::testing::ElementsAre(trace));
  layer->Back();
  RunFor(0.4);
  openAsk();
  // The trace outweighs the first="true" on Yes.
  EXPECT_EQ(Focused(), "No");
  EXPECT_THAT(FocusManager::Ins()->FirstFocusItems(), ::testing::ElementsAre(trace)) << "each string once";

  // Moving from No to Yes by an arrow drops the trace, so the third instance starts on Yes as the
  // markup says.
  Press({Right});
  EXPECT_FALSE(FocusManager::Ins()->ContainsFirstFocus(trace));
  layer->Back();
  RunFor(0.4);
  openAsk();
  EXPECT_EQ(Focused(), "Yes");
}

// Rows that code adds come after the rest of the view in the order of registration.
TEST_F(FocusTest, WithoutAFirstTheFocusStartsOnTheFirstItemOfTheFileThatIsNoPurchase) {
  Define("Row", R"(<Use template="Kit/Button"/>)");
  Define("Roster", R"(<Use template="Kit/Dialog" size="900 800">
    <Object name="Rows" anchor="stretch"><ColumnLayout/></Object>
    <Use template="Kit/Button" name="Extend" at="0 -300" purchase="true"/></Use>)");
  layer->Overlay({"Roster"});
  // Gives Extend a frame to register ahead of the rows. It is a purchase, so the focus must wait
  // for Row1, which comes before it in the order of the view.
  Step();
  for (const char* name : {"Row1", "Row2"}) RequireTemplate("Row")->Clone(Named("Rows"))->name = name;
  RunFor(0.4);
  EXPECT_EQ(Focused(), "Row1");
}

TEST_F(FocusTest, AHigherPriorityKeepsTheFocusFromLaterViews) {
  Open("Guide", R"(<Use template="Kit/Dialog" priority="1"/>)");
  // The board opens later and on top but has no priority of its own, so the focus stays on the
  // close button of the guide.
  OpenBoard();
  EXPECT_EQ(Focused(), "Close");
}

TEST_F(FocusTest, TemplatesCanOverruleTheSearch) {
  Open("Board", R"(<Object anchor="stretch">
    <Object name="A" at="-400 0"><FocusItem Up="#D" DisableRight="true"/></Object>
    <Object name="B" at="-200 0"><FocusItemMulti Downs="#Hidden, #A"/></Object>
    <Object name="C" at="0 0"><FocusItem/></Object>
    <Object name="D" at="200 0"><FocusItemWithExcept LeftExcept="#C"/></Object>
    <Object name="Hidden" active="false"><FocusItem/></Object></Object>)");
  // Starts on A. Right is disabled there, so nothing moves; Up is sent to D, although D is in the
  // same row; Left skips C, the nearest, for B; Down passes over Hidden, which is inactive, and
  // takes A.
  for (const auto& [key, expected] : {std::pair{Right, "A"}, {Up, "D"}, {Left, "B"}, {Down, "A"}}) {
    Press({key});
    EXPECT_EQ(Focused(), expected);
  }
}

TEST_F(FocusTest, AHeldConfirmRepeatsUntilAnyRelease) {
  OpenBoard(R"(hold="true" first="true")");
  Hold(Return, 0.2);
  EXPECT_EQ(clicks, 1);
  // Shorter than the hold before it, which did click, so the least time that counts lies between
  // 0.1 and 0.2 seconds.
  Hold(Return, 0.1);
  RunFor(1);
  EXPECT_EQ(clicks, 1) << "a release that came too soon neither clicks nor leaves the repeat running";
  Hold(Return, 1);
  RunFor(1);
  // The hold of one second adds about 11 clicks to the one counted before.
  EXPECT_NEAR(clicks, 12, 1);
}

TEST_F(FocusTest, AScrollViewButtonBringsItsEdgeIntoView) {
  Open("List", R"(<Object size="400 500"><ScrollView/><Object name="Content" anchor="stretch-top" size="0 900">
    <Repeat each="0, -520" as="y"><Object name="Row$y" anchor="top" at="0 $y" size="400 80">
      <FocusScrollViewItem/><FocusScrollViewButton/></Object></Repeat></Object></Object>)");
  Press({Down});
  RunFor(1);
  // The second row ends 520 + 80 = 600 units down and the view is 500 high, so 100 units of
  // scrolling bring its lower edge in.
  EXPECT_NEAR(The<ScrollView>("List")->Offset().y, 100, 0.5);
}

}  // namespace
}  // namespace barricade
