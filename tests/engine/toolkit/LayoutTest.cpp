/*
 * Checks where rectangles end up after anchoring, moving, reparenting and automatic layout. Sizes
 * in the markup are canvas units, while ScreenRect answers in pixels, two units to one. On the 540
 * by 960 screen the canvas therefore measures 1080 by 1920 units.
 */
#include "engine/toolkit/Layout.h"

#include "WidgetTest.h"
#include "engine/render/Screen.h"
#include "engine/toolkit/Text.h"

namespace engine {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AttributesPlaceARectangleInAnyOrder) {
  // The margin's order is left, bottom, right, top: 20 40 60 80 leaves 10 pixels at the left and
  // 20 at the bottom, and a size of 500 by 900. A stretched axis takes its length from the margin
  // and ignores the size given, as the 9 9 shows.
  const std::pair<std::string, Rect> cases[] = {
      {"size='200 100'", {{220, 455}, {100, 50}}},
      {"anchor='top-left' at='20 -20' size='200 100'", {{10, 900}, {100, 50}}},
      {"pivot='0.5 0.5' size='200 100' anchor='bottom-right'", {{490, -25}, {100, 50}}},
      {"margin='20 40 60 80' size='9 9' anchor='stretch'", {{10, 20}, {500, 900}}},
      {"anchor='stretch-top' size='0 120' margin='20 0 20 10'", {{10, 895}, {520, 60}}},
      {"anchorMin='0.5 0' anchorMax='1 0.5'", {{270, 0}, {270, 480}}},
  };
  for (const auto& [attributes, expected] : cases) {
    const Rect rect = Show("<Object " + attributes + "/>")->Child(0).Get<AnchoredRect>()->ScreenRect();
    EXPECT_THAT(rect.min, IsAt(expected.min.x, expected.min.y)) << attributes;
    EXPECT_THAT(rect.size, IsAt(expected.size.x, expected.size.y)) << attributes;
  }
}

TEST_F(LayoutTest, AnchoredAndWorldPositionsAgreeAtOnceAndSurviveAResize) {
  Show("<Object name='Box' anchor='top' size='100'/> <Object name='Shelf' at='100 0' size='400'/>");
  AnchoredRect& box = The("Box");
  EXPECT_THAT(box.Object().Position(), IsAt(0, 5));
  box.Object().SetPosition({1, 4, 0});
  // The 1920 units of height span 10 world units, so one is 192 units. The box hangs from the top
  // at y 5, and moving it to 4 gives -192 at once, without a step.
  EXPECT_THAT(box.AnchoredPosition(), IsAt(192, -192));

  Screen::SetSize(540, 1200);
  Step();
  EXPECT_THAT(canvas->Get<AnchoredRect>()->Size(), IsAt(1080, 2400));
  // The anchored position survives the resize, so the local y becomes 1200 - 192.
  EXPECT_THAT(box.Object().LocalPosition(), IsAt(192, 1008));

  box.Object().SetParent(The("Shelf").Object(), Keep::World);
  // Shelf's top is 200 above its middle and its middle 100 to the right: 192 - 100 and 1008 - 200.
  EXPECT_THAT(box.AnchoredPosition(), IsAt(92, 808));
  box.Object().SetParent(canvas, Keep::Local);
  // Keep::Local holds on to the anchored position rather than the local one: 1200 + 808.
  EXPECT_THAT(box.Object().LocalPosition(), IsAt(92, 2008));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndFollowChanges) {
  Show(R"(<Object name='List' size='400 0'> <ColumnLayout spacing='10' padding='20' fill='true' fit='height'/>
            <Object name='Note'> <Text text='Short' size='40'/> <ContentFit fit='height'/> </Object>
            <Object name='Row' size='0 100'> <RowLayout spacing='20'/>
              <Object name='Icon' size='60'/> <Object name='Rest' size='0 60'><LayoutItem flexible='1'/></Object>
            </Object>
          </Object>)");
  // Padding above and below, one line of text, the spacing, then the row.
  EXPECT_THAT(The("List").Size(), IsAt(400, 40 + 48 + 10 + 100));
  EXPECT_THAT(The("Rest").Size(), IsAt(280, 60));
  EXPECT_GT(PixelOf("Note").y, PixelOf("Row").y);
  EXPECT_THAT(The("Icon").Object().LocalPosition(), IsAt(-150, 0));

  The<Text>("Note").SetText("Long enough to need two lines");
  The("Icon").Object().SetActive(false);
  Step();
  // The text now takes two lines of 48. The hidden icon gives up its spacing as well as its width,
  // so Rest gets the full 360.
  EXPECT_THAT(The("List").Size(), IsAt(400, 40 + 96 + 10 + 100));
  EXPECT_THAT(The("Rest").Size(), IsAt(360, 60));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
  Show(R"(<Object name='Grid' size='320 0' pivot='0 1'> <GridLayout cellSize='100 50' spacing='10' fit='height'/>
            <Repeat count='4' as='i'> <Object name='Cell$i' pivot='0 1'/> </Repeat>
          </Object>)");
  // Three cells and two gaps fill 320 exactly, so the fourth cell opens a second row: 50 + 10 +
  // 50.
  EXPECT_THAT(The("Grid").Size(), IsAt(320, 110));
  EXPECT_THAT(The("Cell2").Object().LocalPosition(), IsAt(220, 0));
  EXPECT_THAT(The("Cell3").Object().LocalPosition(), IsAt(0, -60));
}

}  // namespace
}  // namespace engine
