// What widgets really put into the frame.
#include <fstream>

#include "WidgetTest.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/Encoding.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/ScreenSurvey.h"

namespace engine {
namespace {

// One column holding a sample of the widgets, with the list at the end taking whatever height the
// other rows leave. Inside attribute values the text tags need their opening bracket escaped, or
// the XML would not parse. The repeats give names and states: Field0 to Field2 come from the
// index, Field1 is the password field, and the fourth button is the disabled one. Text added here
// has to fit its box at both tested screen sizes, since the gallery test accepts no clipped text.
const std::string Gallery = R"xml(
<Object anchor="stretch" margin="20"> <Image sprite="UI/dialog"/> <ColumnLayout padding="50" spacing="22" fill="true"/>
  <Object size="0 120"> <Image sprite="UI/title"/>
    <Object anchor="stretch"> <Text style="Title" text="Every widget · 全部控件"/> </Object>
  </Object>
  <Object> <ContentFit fit="height"/>
    <Text style="Body" align="left" text="Hold the &lt;color=amber>barricade&lt;/color> for &lt;size=56>12&lt;/size> waves,
or try again. 守住&lt;color=#678eff>路障&lt;/color>，击退所有僵尸，赢取丰厚奖励。"/>
  </Object>
  <Object size="0 110"> <RowLayout spacing="16" expand="true" fill="true"/>
    <Repeat each="Confirm, 观看视频, Much too long a label, Disabled" as="label" index="i">
      <Object> <Image sprite="UI/button_green"/>
        <Button interactable="$(i &lt; 3)" disabledSprite="UI/button_grey"/>
        <Object anchor="stretch" margin="20 22 20 12"> <Text style="Button" text="$label"/> </Object>
      </Object>
    </Repeat>
  </Object>
  <Object size="0 120"> <RowLayout spacing="30"/> <ToggleGroup/>
    <Repeat count="2" as="i">
      <Object size="90"> <Image sprite="UI/check_box"/> <Toggle isOn="true" group="#.." onMark="#Tick"/>
        <Object name="Tick" size="70"> <Image sprite="UI/tick"/> </Object>
      </Object>
    </Repeat>
    <Object size="110"> <Image sprite="UI/circle" color="blue" fill="radial" fillAmount="0.7"/> </Object>
    <Object size="110"> <Image sprite="Item/i_item_1" fill="vertical" fillAmount="0.6"/> </Object>
    <Object size="160 110"> <Image sprite="Item/i_item_0" preserveAspect="true"/> </Object>
    <Object size="110"> <RawImage texture="Wheel"/> </Object>
  </Object>
  <Object size="0 44"> <Image sprite="UI/bar_track"/> <Slider fill="#Fill" handle="#Knob" value="0.6"/>
    <Object name="Fill" anchor="stretch" margin="5"> <Image sprite="UI/bar_fill" color="green" fill="horizontal"/> </Object>
    <Object name="Knob"> <Image sprite="UI/knob"/> </Object>
  </Object>
  <Object size="0 100"> <RowLayout spacing="16" expand="true" fill="true"/>
    <Repeat count="3" as="i">
      <Object name="Field$i"> <Image sprite="UI/input"/>
        <InputField label="#Label" placeholder="#Hint" password="$(i == 1)"/>
        <Object name="Hint" anchor="stretch" margin="24 0 24 0"> <Text style="Muted" align="left" text="请输入昵称"/> </Object>
        <Object name="Label" anchor="stretch" margin="24 0 24 0"> <Text align="left"/> </Object>
      </Object>
    </Repeat>
  </Object>
  <Object size="0 190">
    <Object at="-300 20" rotation="0 0 12" scale="3"> <Text style="Button" color="amber" text="-412"/> </Object>
    <Object at="60 20"> <Text style="Huge" text="胜利"/> </Object>
    <Object at="330 50"> <CanvasGroup alpha="0.5"/> <Text style="Label" text="Half faded"/> </Object>
    <Object at="330 0"> <Text style="Label" text="Typewriter" visibleCharacters="6"/> </Object>
    <Object at="0 -75"> <Text size="26" text="The smallest text, AVATAR 0123456789 最小的文字：攻击力、防御、裝備"/> </Object>
  </Object>
  <Object name="List"> <LayoutItem flexible="1"/> <Image sprite="UI/well"/> <ScrollView/>
    <Object anchor="stretch-top"> <GridLayout cellSize="210 250" spacing="14" padding="20" fit="height"/>
      <Repeat count="20" as="i">
        <Object> <Image sprite="UI/card"/>
          <Object at="0 24" size="170"> <Image sprite="HeroIcon/$(1001 + i % 10)"/> </Object>
          <Object anchor="top-right" size="64"> <Image sprite="Item/i_item_$(i % 6)"/> </Object>
          <Object anchor="stretch-bottom" size="0 70"> <Text style="Tag" text="英雄 LV.$i"/> </Object>
        </Object>
      </Repeat>
    </Object>
  </Object>
</Object>)xml";

// Renders into an offscreen context and keeps the last picture in frame, where At looks up single
// pixels. The numbers in At fit only the 540 by 960 screen, and frame is stale after a change
// until Draw is called again.
class WidgetDrawingTest : public WidgetTest {
 protected:
  FrameStats Draw() {
    const FrameStats stats = renderer->Draw();
    // This overwrites the previous picture, so a test that compares two pictures has to copy the
    // first.
    frame = renderer->ReadBack();
    return stats;
  }

  // In units from the middle of the screen.
  Color At(int x, int y) const { return frame.At(270 + x / 2, 480 - y / 2); }

  OffscreenContext context;
  // Declared after the context, so it is built later and destroyed earlier. Being optional, it can
  // also be torn down and built again within a test, which a restart of the engine needs.
  std::optional<FrameRenderer> renderer{std::in_place};
  Bitmap frame;
};

TEST_F(WidgetDrawingTest, BatchingAndMaskingKeepTheOrderOfOverlappingWidgets) {
  Show(R"(<Object size='400'> <Image color='#f00'/> </Object>
          <Object size='200'> <RectMask/> <Object size='900 100'><Image sprite='UI/white' color='#0f0'/></Object> </Object>
          <Object name='Top' size='40'> <Image color='#00f'/> </Object>
          <Object at='0 600' size='40'> <Image sprite='UI/white'/> </Object>)");
  // Four images in three calls, so at least two of them must share one, without changing what
  // covers what.
  EXPECT_EQ(Draw().drawCalls, 3);
  EXPECT_EQ(At(0, 0), (Color{0, 0, 1}));
  // The mask reaches 100 units from the middle. The green bar is 900 wide but must stop there, so
  // 90 is green and 110 shows the red square beneath.
  EXPECT_EQ(At(90, 0), (Color{0, 1, 0}));
  EXPECT_EQ(At(110, 0), (Color{1, 0, 0}));

  // Top now spans 90 to 130, across the mask's edge. It is a sibling of the mask and not its
  // child, so it must be drawn whole, and a move alone must show in the next picture.
  The("Top").SetAnchoredPosition({110, 0});
  Draw();
  EXPECT_EQ(At(110, 0), (Color{0, 0, 1}));
}

// Leaves its pictures in the temporary folder, for a person to look at.
TEST_F(WidgetDrawingTest, TheGalleryFitsAndTakesFewDrawCalls) {
  Show(Gallery);
  The<InputField>("Field1").SetText("secret");
  The<InputField>("Field2").SetText("Warden 守卫");
  // Both screens are 9 to 16, 540 by 960 and 1080 by 1920, so the same layout is drawn at two
  // pixel densities.
  for (const int width : {540, 1080}) {
    Screen::SetSize(width, width * 16 / 9);
    Step();
    // The pixel is worked out after the step, when the layout has followed the new size. The draw
    // below therefore includes a field that has just been tapped.
    Tap(PixelOf("Field2"));
    EXPECT_LE(Draw().drawCalls, 12);
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    std::ofstream(fmt::format("{}barricade-widgets-{}.png", testing::TempDir(), width)) << frame.EncodePng();
  }
}

// More glyphs than the first height of a page holds, so it grows while earlier texts are on show, and each frame
// copies only the rows that the new glyphs took.
TEST_F(WidgetDrawingTest, TextLooksTheSameWhetherItsGlyphsCameAtOnceOrBitByBit) {
  // Five lines of 40 consecutive characters make 200 different ones, so no line can reuse a glyph
  // of another.
  constexpr int Lines = 5;
  constexpr int PerLine = 40;
  const std::string early =
      R"(<Object at="0 700" size="1000 120"> <Text style="Title" text="Hold the line"/> </Object>)";
  const auto line = [](int index) {
    std::u16string characters;
    for (int i = index * PerLine; i < (index + 1) * PerLine; ++i)
      characters.push_back(static_cast<char16_t>(u'一' + i));
    return fmt::format(R"(<Object at="0 {}" size="1040 100"> <Text size="30" text="{}"/> </Object>)", 500 - index * 80,
                       ToUtf8(characters));
  };
  // Tells every text that the font texture has changed, so that none keeps what it built against
  // an older one, then draws. It returns a copy, and frame holds the same picture afterwards.
  const auto drawRebuilt = [&] {
    for (const Ref<Text>& text : World::Current().FindAll<Text>()) text->FontTextureChanged();
    Draw();
    return frame;
  };

  Show(early);
  Draw();
  // The heading by itself, drawn before any of the long lines asked for glyphs.
  const Bitmap alone = frame;
  for (int i = 0; i < Lines; ++i) {
    // Show adds a new view and leaves the earlier ones in place, so the lines pile up and each one
    // brings its 40 glyphs to a font already in use.
    Show(line(i));
    Draw();
  }
  const Bitmap bitByBit = frame;
  // Texts built before the page grew still show its old picture, and look the same in the new one.
  EXPECT_TRUE(drawRebuilt().bytes == bitByBit.bytes);
  // The top 150 rows of 540 pixels, four bytes each. The heading is centred on row 480 - 350 =
  // 130, and the first long line's box begins at row 205, so only the heading can show in the part
  // compared.
  const size_t earlyBytes = 4 * 540 * 150;
  EXPECT_TRUE(std::equal(alone.bytes.begin(), alone.bytes.begin() + earlyBytes, frame.bytes.begin()));

  // The order matters: the renderer goes before the engine restarts, Stage replaces the camera and
  // canvas of the old engine, and only then does a new renderer start.
  renderer.reset();
  Restart();
  Stage();
  renderer.emplace();
  std::string all = early;
  for (int i = 0; i < Lines; ++i) all += line(i);
  // One Show for all the texts, so their glyphs are asked for together. The picture must equal the
  // one built up line by line, byte for byte.
  Show(all);
  EXPECT_TRUE(drawRebuilt().bytes == bitByBit.bytes);
}

}  // namespace
}  // namespace engine
