/*
 * Runs a recycling grid over a list of 10,000 numbers and checks scrolling by drag, wheel, jump
 * and keys. A cell takes the number it shows as the name of its object, so the tests can tell by
 * name which part of the list is in view. The scroller works on the fixture's own vector: a change
 * to it shows after Refresh, and clearing the scroller empties it.
 */
#include <numeric>

#include "UiTest.h"
#include "engine/reflect/Type.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {
namespace {

class NumberCell : public SimpleCellView {
 public:
  void UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) override {
    Object().name = std::to_string(std::any_cast<int>(data));
  }
};
REGISTER_COMPONENT(NumberCell);

class ScrollerTest : public UiTest {
 protected:
  ScrollerTest() {
    FocusManager::Ins()->SetEnable(true);
    Define("Bag", R"(<Object anchor="stretch">
      <Use template="Kit/Grid" size="900 800" columns="4">
        <Use template="Kit/Card" name="Cell" size="200 188"><NumberCell/><Use template="Kit/Pressable"/></Use>
      </Use>
      <Use template="Kit/Button" name="Below" at="0 -470"/></Object>)");
    layer->Overlay({"Bag"});
    std::iota(numbers.begin(), numbers.end(), 0);
    scroller = The<SimpleScroller>("Grid");
    scroller->SetDatas(numbers);
    RunFor(0.4);
  }

  // Runs after each test, whatever it scrolled through: 25 cells at most may exist, however long
  // the list.
  ~ScrollerTest() override { EXPECT_LE(screen->GetAllInChildren<NumberCell>(true).size(), 25u); }

  int FirstShown() const { return std::stoi(scroller->VisibleCells().front().root->name); }

  std::vector<int> numbers = std::vector<int>(10'000);
  Ref<SimpleScroller> scroller;
};

TEST_F(ScrollerTest, RecyclesAFewCellsUnderDragWheelAndJumps) {
  Drag(PixelOf("Grid") - Vec2(0, 150), PixelOf("Grid") + Vec2(0, 150));
  const int afterDrag = FirstShown();
  // The grid has four columns, so a first number of 4 or more means that at least one row has
  // scrolled out.
  EXPECT_GE(afterDrag, 4);
  InputFeed::TurnWheel({0, -10});
  RunFor(1);
  EXPECT_GT(FirstShown(), afterDrag);
  scroller->ScrollTo(9'999);
  Step();
  EXPECT_TRUE(Named("9999")->IsActive());
}

TEST_F(ScrollerTest, TheKeysRunThroughTheWholeListBeforeLeavingIt) {
  FocusManager::Ins()->Focus(The<FocusItem>("1"));
  for (int row = 0; row < 20; ++row) Hold(Key::Down, 0.15);
  RunFor(0.3);
  // Twenty rows of four cells below 1 is 1 + 20 * 4 = 81. The held keys follow each other faster
  // than the list settles, hence the wait before the position is read.
  EXPECT_EQ(Focused(), "81");
  EXPECT_NEAR(PixelOf("81").y, PixelOf("Grid").y, 1);
  for (int row = 0; row < 20; ++row) Hold(Key::Up, 0.15);
  EXPECT_EQ(Focused(), "1");

  // Eight numbers fill two rows, so 5 is in the last one and Down has to leave the grid.
  numbers.resize(8);
  scroller->SetDatas(numbers);
  RunFor(0.3);
  FocusManager::Ins()->Focus(The<FocusItem>("5"));
  Press({Key::Down});
  EXPECT_EQ(Focused(), "Below");
}

TEST_F(ScrollerTest, SidewaysListsFollowTheFocusToo) {
  const std::string cell = R"(<Use template="Kit/Button" name="Cell" size="200"><NumberCell/></Use>)";
  Define("Strip", R"(<Use template="Kit/Grid" name="Strip" horizontal="true" size="700 240">)" + cell + "</Use>");
  Define("Row", R"(<Use template="Kit/List" name="Row" horizontal="true" size="700 240"><Repeat count="12" as="i">
                   <Use template="Kit/Button" name="$i" size="200"/></Repeat></Use>)");
  for (const std::string list : {"Strip", "Row"}) {
    // Closes the bag in the first round and the strip in the second, so that only one view with a
    // cell named 6 is open.
    layer->Back();
    layer->Overlay({list});
    // Only the strip has a scroller; the row is a plain list with its twelve buttons written out
    // in the markup.
    if (const Ref<SimpleScroller> grid = The<SimpleScroller>(list)) grid->SetDatas(numbers);
    RunFor(0.4);
    for (int step = 0; step < 6; ++step) Press({Key::Right});
    EXPECT_EQ(Focused(), "6") << list;
    EXPECT_NEAR(PixelOf("6").x, PixelOf(list).x, 1) << list;
  }
}

TEST_F(ScrollerTest, ShowsTheCallersOwnList) {
  numbers[0] = -7;
  scroller->Refresh();
  EXPECT_EQ(FirstShown(), -7);
  scroller->ClearActive();
  EXPECT_TRUE(numbers.empty());
  EXPECT_TRUE(scroller->VisibleCells().empty());
}

}  // namespace
}  // namespace barricade
