/*
 * Shows small views written as markup on a canvas, works them with fed pointer, wheel and key
 * input, and checks the state of the controls frame by frame. One helper component logs pointer
 * events and clicks in the order they arrive, and another counts how often grid cells are filled.
 * Distances given to the pointer are in pixels, each worth two canvas units, which the expected
 * positions rely on.
 */
#include "WidgetTest.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/GridAdapter.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/Pointer.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "engine/toolkit/Slider.h"
#include "engine/toolkit/Toggle.h"

namespace engine {
namespace {

struct PointerDiary : Component, HoverHandler, PressHandler {
  static void Describe(Type<PointerDiary>& type) {
    // Registering the methods by name is what lets the markup say onClick='PointerDiary.Click'.
    type.Method("Click", &PointerDiary::Click).Method("Close", &PointerDiary::Close);
  }

  void Click() { entries += "click "; }
  // Destroys the object that holds this very component, in the middle of its button's click, so
  // nothing of it may be used afterwards.
  void Close() { Object().DestroyNow(); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { entries += "enter "; }
  void OnPointerExit(const PointerEvent& /*event*/) override { entries += "exit "; }
  void OnPointerDown(const PointerEvent& /*event*/) override { entries += "down "; }
  void OnPointerUp(const PointerEvent& /*event*/) override { entries += "up "; }

  std::string entries;
};
REGISTER_COMPONENT(PointerDiary);

struct NumberedGrid : GridAdapter {
  static void Describe(Type<NumberedGrid>& type) { type.Base<GridAdapter>(); }

  void UpdateCellViewsHolder(CellHolder& holder) override {
    holder.root->name = "Item" + std::to_string(holder.itemIndex);
    ++fills;
  }

  int fills = 0;
};
REGISTER_COMPONENT(NumberedGrid);

class ControlTest : public WidgetTest {
 protected:
  // Empties the diary as it is read, so each check sees just the events since the last one.
  std::string TakeDiary() { return std::exchange(The<PointerDiary>("Ok").entries, ""); }

  void Press(Key key) {
    // Down and up get a frame each, so the key is held for exactly one.
    for (const bool down : {true, false}) {
      InputFeed::SetKey(key, down);
      Step();
    }
  }

  void TypeIn(std::string text) {
    InputFeed::TypeText(std::move(text));
    Step();
  }

  const std::string okButton =
      R"(<Object name='Ok' size='200 100'> <PointerDiary/> <Button onClick='PointerDiary.Click'/>
                                    <Object anchor='stretch'><Image/></Object> </Object>)";
};

TEST_F(ControlTest, AClickNeedsDownAndUpOverAUsableButton) {
  Show(okButton);
  Tap(PixelOf("Ok"));
  EXPECT_EQ(TakeDiary(), "enter down up click ");
  EXPECT_TRUE(Pointer::IsOverUi());

  // The pointer still rests on the button, so no new enter comes. It leaves while pressed, and the
  // button that took the press still gets the release, but no click.
  Drag(PixelOf("Ok"), {0, 200});
  SetButton(false);
  EXPECT_EQ(TakeDiary(), "down exit up ");
  EXPECT_FALSE(Pointer::IsOverUi());

  The<Button>("Ok").SetInteractable(false);
  Tap(PixelOf("Ok"));
  // A disabled button still lets the pointer events through to the diary and holds back just the
  // click.
  EXPECT_EQ(TakeDiary(), "enter down up ");
}

TEST_F(ControlTest, AHandlerMayDestroyItsOwnView) {
  const auto view = Show("<PointerDiary/><Object name='X' size='100'><Button onClick='PointerDiary.Close'/></Object>");
  Tap(PixelOf("X"));
  // The pointer was last over the destroyed button, so moving on must not reach for it again.
  MoveTo({1, 1});
  EXPECT_FALSE(view);
}

TEST_F(ControlTest, TheSurveyAndThePointerAgreeOnWhatIsReachable) {
  const std::string cover = "<Object anchor='stretch'><Image/>";
  // Covers hide the button unless their group lets rays through or their canvas is off, and a
  // sorted canvas hides it even when listed first. The hit area of 120 covers the middle of the
  // 200 wide button but leaves 40 free at either side, so the survey must find a point off centre.
  const std::pair<std::string, bool> cases[] = {
      {okButton + cover + "</Object>", false},
      {okButton + cover + "<CanvasGroup blocksRaycasts='false'/></Object>", true},
      {okButton + cover + "<Canvas enabled='false'/></Object>", true},
      {cover + "<Canvas overrideSorting='true' sortingOrder='1'/></Object>" + okButton, false},
      {okButton + "<Object size='120'><HitArea/></Object>", true},
      {"<Object size='50'><RectMask/><Object at='300 0'>" + okButton + "</Object></Object>", false},
      {"<Object scale='0'>" + okButton + "</Object>", false},
      {"<CanvasGroup interactable='false'/>" + okButton, false},
  };
  for (const auto& [objects, reachable] : cases) {
    const Ref<SceneObject> view = Show(objects);
    const SurveyedControl surveyed = SurveyControls().at(0);
    EXPECT_THAT(surveyed.handlers, testing::ElementsAre("PointerDiary.Click"));
    EXPECT_EQ(surveyed.reachableAt.has_value(), reachable) << objects;
    // Where the survey finds no point, the middle is tapped anyway, to prove that it really gives
    // no click.
    Tap(surveyed.reachableAt.value_or(PixelOf("Ok")));
    EXPECT_EQ(TakeDiary().ends_with("click "), reachable) << objects;
    view->DestroyNow();
  }
}

TEST_F(ControlTest, AGroupKeepsOneToggleOn) {
  Show(R"(<ToggleGroup/>
          <Object name='A' size='100'><Toggle isOn='true' group='#..' onMark='#Tick'/><Object name='Tick'/></Object>
          <Object name='B' size='100' at='200 0'><Toggle group='#..'/></Object>)");
  std::vector<bool> heard;
  The<Toggle>("B").onValueChanged.Subscribe(canvas, [&](bool on) { heard.push_back(on); });
  Tap(PixelOf("B"));
  // Tapping the toggle that is already on leaves it on, so B is heard once for on and once for
  // off, when A takes over.
  Tap(PixelOf("B"));
  EXPECT_FALSE(canvas->FindDescendant("Tick")->IsActive());
  Tap(PixelOf("A"));
  EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(ControlTest, ASliderFollowsThePointerWithinItsRange) {
  Show(R"(<Object name='Bar' size='400 40'> <Slider fill='#Fill' handle='#Knob' maxValue='8' wholeNumbers='true'/>
            <Object name='Fill' anchor='stretch'/> <Object name='Knob' size='60'/> </Object>)");
  // 55 pixels are 110 units right of the middle: 310 of 400 on a scale of 8 is 6.2, rounded to 6.
  // The fill is then 6/8 of 400 = 300 wide, and the knob sits at 300 - 200 = 100. The 80 pixels
  // upwards do not count.
  Drag(PixelOf("Bar"), {55, 80});
  EXPECT_EQ(The<Slider>("Bar").Value(), 6);
  EXPECT_THAT(The("Fill").Size(), IsAt(300, 40));
  EXPECT_THAT(The("Knob").Object().LocalPosition(), IsAt(100, 0));
  MoveTo({539, 0});
  EXPECT_EQ(The<Slider>("Bar").Value(), 8);
}

TEST_F(ControlTest, AFieldEditsByCharacterAndKeepsItsTextInside) {
  Show(R"(<Object name='Field' size='200 80'> <InputField label='#Label' placeholder='#Hint' characterLimit='20'/>
            <Object name='Hint'/> <Object name='Label' anchor='stretch'><Text align='left'/></Object> </Object>)");
  InputField& field = The<InputField>("Field");
  std::string submitted;
  field.onSubmit.Subscribe(canvas, [&](const std::string& text) { submitted = text; });
  // Typed before the field has been tapped, so it must not turn up in the text.
  TypeIn("unheard");
  Tap(PixelOf("Field"));
  TypeIn("a路障c");
  Press(Key::Left);
  // The caret stands before the c, and one deletion must take the whole character 障, which is
  // three bytes long.
  Press(Key::Backspace);
  TypeIn("b");
  Press(Key::Return);
  EXPECT_EQ(submitted, "a路bc");
  EXPECT_FALSE(Input::TextEntry());
  EXPECT_FALSE(canvas->FindDescendant("Hint")->IsActive());

  field.password = true;
  Tap(PixelOf("Field"));
  TypeIn(std::string(30, 'x'));
  // The limit counts characters, not bytes: four are there already, so 16 of the 30 fit.
  EXPECT_EQ(field.GetText(), "a路bc" + std::string(16, 'x'));
  EXPECT_THAT(The<Text>("Label").GetText(), testing::MatchesRegex("(•)+"));
  EXPECT_FALSE(The<Text>("Label").IsClipped());
  Tap({1, 1});
  EXPECT_FALSE(InputField::Active());
}

TEST_F(ControlTest, DraggingAListCancelsTheClickCoastsAndSpringsBackEvenWithTimeStopped) {
  Show(
      "<Object name='List' size='400'><ScrollView/><Object anchor='stretch-top' size='0 3000'>"
      "<Object anchor='top' at='0 -200'>" +
      okButton + "</Object></Object></Object>");
  ScrollView& list = The<ScrollView>("List");
  Time::SetScale(0);
  // The list moves with the pointer, so the button stays under it and gets no exit. The drag still
  // costs it the click, and 50 pixels scroll 100 units.
  Drag(PixelOf("Ok"), {0, 50});
  EXPECT_THAT(list.Offset(), IsAt(0, 100));
  SetButton(false);
  EXPECT_EQ(TakeDiary(), "enter down up ");
  RunFor(3);
  EXPECT_GT(list.Offset().y, 200);

  list.SetNormalizedPosition({0, 1});
  Drag(PixelOf("List"), {0, -100});
  // Pulled 200 units past the top, the list gives way by less than that, and returns to 0 once
  // released.
  EXPECT_THAT(list.Offset().y, testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
  SetButton(false);
  RunFor(1);
  EXPECT_THAT(list.Offset(), IsAt(0, 0));

  MoveTo(PixelOf("List"));
  InputFeed::TurnWheel({0, -100});
  RunFor(0.5);
  // The content is 3000 high and the view 400, so scrolling ends at 2600 however far the wheel
  // turns.
  EXPECT_THAT(list.Offset(), IsAt(0, 2600));
}

TEST_F(ControlTest, AGridRecyclesItsCellsAndFillsOnlyThoseThatEnter) {
  Show(R"(<Object name='Grid' size='320 330'> <NumberedGrid cellTemplate='#Cell' spacing='10'/>
            <Object name='Cell' size='100'/> </Object>)");
  NumberedGrid& grid = The<NumberedGrid>("Grid");
  grid.ResetItems(3000);
  // Cells of 100 with gaps of 10 fit three across 320 and three down 330, hence 9. Scrolled by 50,
  // the first row is still partly in view while a fourth enters, which adds 3 fills.
  EXPECT_EQ(grid.fills, 9);
  grid.SetOffset({0, 50});
  Step();
  EXPECT_EQ(grid.fills, 12);

  EXPECT_TRUE(grid.SmoothScrollTo(1500, 0.2f));
  // A second scroll is refused while the first is running.
  EXPECT_FALSE(grid.SmoothScrollTo(0, 0.2f));
  RunFor(0.3);
  // Item 1500 starts row 500, so 1501 is in the middle column. With that row at the top, its
  // centre is 165 - 50 = 115 units above the grid's, or 57.5 pixels.
  EXPECT_THAT(PixelOf("Item1501") - PixelOf("Grid"), IsAt(0, 57.5f));
  EXPECT_LE(grid.content->Object().ChildCount(), 12);

  // Fewer items than the grid was scrolled to must bring it back to the top, and zero items leave
  // no cells.
  grid.ResetItems(2);
  EXPECT_THAT(grid.Offset(), IsAt(0, 0));
  EXPECT_EQ(grid.VisibleCells().size(), 2u);
  grid.ResetItems(0);
  EXPECT_TRUE(grid.VisibleCells().empty());
}

}  // namespace
}  // namespace engine
