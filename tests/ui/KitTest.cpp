/*
 * Puts the pieces of the kit together in one dialog and works through them twice, once by pointer
 * and once by keys, with the same final state expected of both. Open shows the dialog and notes
 * the clicks of its buttons by name; the tests then operate the pieces and hand over to
 * ExpectAllWorked. A last test renders the dialog off screen to check its texts and the face of a
 * button.
 */
#include <cstdlib>
#include <fstream>

#include "UiTest.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/InputField.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "engine/toolkit/ScrollView.h"
#include "engine/toolkit/Slider.h"
#include "engine/toolkit/Toggle.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

using enum Key;
using ::testing::ElementsAre;

// The tests find the pieces by name, and one without a name attribute goes by that of its
// template, such as Toggle, CheckBox, Input or Slider. The hero rows count i from 0 to 4: the
// frames run 3, 2, 1, 3, 2 and the portraits 1001 to 1005. Each hero's name is given to the price
// button of the card, so a tap on Quill is a tap on the fifth button.
constexpr const char* Sampler = R"xml(
<Use template="Kit/Dialog" titleText="Supplies" size="1000 1700" at="0 -20">
  <Use template="Kit/Tabs" anchor="top" at="0 -96" size="912 96">
    <Use template="Kit/ToggleTab" name="Heroes" text="Heroes" on="true"/>
    <Use template="Kit/ToggleTab" name="Gear" text="Gear"><Use template="Kit/Badge"/></Use>
    <Use template="Kit/ToggleTab" icon="UI/i_role_3"/>
    <Use template="Kit/Tab" text="More"/>
  </Use>
  <Use template="Kit/List" anchor="top" at="0 -208" size="912 620">
    <Repeat each="Warden, Sarge, Briar, Fuse, Quill" as="hero" index="i">
      <Use template="Kit/Card">
        <Use template="Kit/Icon" sprite="Quality/frame_$(3 - i % 3)" anchor="left" at="14 2" size="152">
          <Use template="Kit/Icon" sprite="HeroIcon/$(1001 + i)" size="144"/>
        </Use>
        <Use template="Kit/Label" text="$hero" style="Button" color="amber" align="left" anchor="left" at="190 44"/>
        <Use template="Kit/Amount" icon="UI/stat_attack" text="578" align="left" anchor="left" at="186 -30"/>
        <Use template="Kit/Amount" icon="UI/stat_defense" text="78" align="left" anchor="left" at="360 -30"/>
        <Use template="Kit/PriceButton" name="$hero" text="Upgrade" price="9.00a" anchor="right" at="-20 0"
             size="260 136"/>
      </Use>
    </Repeat>
  </Use>
  <Use template="Kit/Well" at="0 -100" size="912 208">
    <Use template="Kit/Rays" at="-350 0" size="280"/>
    <Use template="Kit/Item" icon="Item/i_item_2" text="x75" at="-350 0"/>
    <Use template="Kit/Item" icon="Item/i_item_5" text="x3" at="-166 0"/>
    <Use template="Kit/Counter" text="12.48a" at="90 42"/>
    <Use template="Kit/Bar" value="0.6" text="9/15" at="100 -48" size="320 44"/>
    <Use template="Kit/IconButton" name="Rebirth" icon="UI/rebirth" look="round" text="Rebirth" at="360 12" size="128"/>
  </Use>
  <Use template="Kit/Slider" value="0.5" at="-130 -272" size="640 96"/>
  <Use template="Kit/Toggle" at="360 -272"/>
  <Use template="Kit/Input" hintText="Your code" at="-176 -392" size="560 100"/>
  <Use template="Kit/CheckBox" text="Remember" on="true" at="296 -392" size="320 96"/>
  <Use template="Kit/Button" name="Confirm" text="Confirm" at="-310 -556" size="292 116"/>
  <Use template="Kit/VideoButton" text="Video" at="0 -556" size="292 116"/>
  <Use template="Kit/DiamondButton" price="120" at="310 -556" size="292 116"/>
  <Use template="Kit/Button" name="Disabled" text="Disabled" at="-310 -700" size="292 116"/>
  <Use template="Kit/Button" name="Sell" text="Sell" look="red" fontSize="32" at="0 -700" size="200 96"/>
  <Use template="Kit/IconButton" icon="UI/settings" at="310 -700"/>
</Use>)xml";

// A dialog made of the kit's pieces.
class KitTest : public UiTest {
 protected:
  void Open(bool withKeys) {
    FocusManager::Ins()->SetEnable(withKeys);
    Define("Sampler", Sampler);
    // Both views form one group, so a single close empties the layer.
    layer->Overlay({"Kit/Backdrop", "Sampler"});
    QuibGrey::SetBtnDisableGrey(*The<Button>("Disabled"), false);
    // The name is captured by value, since the handler outlives the loop. A click that got through
    // to a button not meant to react would show up as an extra entry in the list.
    for (const Ref<Button>& button : screen->GetAllInChildren<Button>())
      button->onClick.Subscribe(screen, [this, name = button->Object().name] { clicked.push_back(name); });
    RunFor(0.4);
  }

  // Needs the dialog still open, as it looks the pieces up in it. Heroes and CheckBox start
  // switched on, so one press of Gear and one of CheckBox must have turned them off. The list of
  // clicks is compared whole and in order, which rules out a click by Briar, where a drag begins,
  // or by Disabled.
  void ExpectAllWorked() {
    EXPECT_TRUE(The<Toggle>("Gear")->IsOn() && !The<Toggle>("Heroes")->IsOn());
    EXPECT_GT(The<Slider>("Slider")->Value(), 0.55f);
    EXPECT_TRUE(The<Toggle>("Toggle")->IsOn());
    EXPECT_FALSE(The<Toggle>("CheckBox")->IsOn());
    EXPECT_EQ(The<InputField>("Input")->GetText(), "ZED");
    EXPECT_FALSE(The<InputField>("Input")->IsEditing());
    EXPECT_THAT(clicked, ElementsAre("Quill", "Confirm"));
  }

  // By the arrow keys alone, trying each in turn from every item it comes to.
  void GoTo(const std::string& name) {
    // Counts for each item how often a key was pressed on it, so that a return to the item tries
    // the next direction: Down, Right, Up, Left, and on the fifth visit Down again. Items are
    // ordered by the id of their object.
    std::map<Ref<FocusItem>, int, decltype([](auto& a, auto& b) { return a->Object().Id() < b->Object().Id(); })> tries;
    // The limit of 400 presses makes an item that cannot be reached fail the assertion below
    // instead of looping forever.
    for (int presses = 0; presses < 400 && Focused() != name; ++presses)
      Hold(std::array{Down, Right, Up, Left}[tries[FocusManager::Ins()->CurrentFocusItem]++ % 4], 0.2);
    ASSERT_EQ(Focused(), name);
    RunFor(0.3);
  }

  std::vector<std::string> clicked;
};

TEST_F(KitTest, WorksByPointer) {
  Open(false);
  EXPECT_FALSE(Named("FocusPointer")->IsActive());
  // Pulls the list up so that Quill, the last card, can be tapped. The drag starts on a button and
  // must not count as a click on it.
  Drag(PixelOf("Briar"), PixelOf("Heroes"));
  // The list has to come to rest, or the taps would aim at places that are still moving.
  RunFor(1);
  Drag(PixelOf("Knob"), PixelOf("Knob") + Vec2(60, 0));
  // Input comes last because it takes the text typed next. The tap on Confirm afterwards also has
  // to end the editing.
  for (const char* name : {"Gear", "Quill", "Toggle", "CheckBox", "Disabled", "Input"}) Tap(name);
  InputFeed::TypeText("ZED");
  Step();
  Tap("Confirm");
  ExpectAllWorked();
  Tap("Close");
  EXPECT_EQ(layer->TopGroup(), nullptr);
}

TEST_F(KitTest, WorksByKeysAlone) {
  Open(true);
  for (const char* name : {"Gear", "Quill", "Toggle", "CheckBox", "Confirm", "Input"}) {
    GoTo(name);
    Press({Return});
  }
  InputFeed::TypeText("ZED");
  // The first Return, in the loop, began the editing and this one ends it; the arrow keys are
  // needed again for the way to the slider.
  Press({Return});
  EXPECT_FALSE(The<InputField>("Input")->IsEditing());
  GoTo("Slider");
  // On its way to other pieces GoTo may have pressed Left or Right on the slider, so the value is
  // put back before the one press that counts.
  The<Slider>("Slider")->SetValue(0.5f);
  Press({Right});
  ExpectAllWorked();
  Press({Escape});
  EXPECT_EQ(layer->TopGroup(), nullptr);
}

// Set KIT_SHOT to a file name to look at it.
TEST_F(KitTest, DrawsWithNoTextClipped) {
  const OffscreenContext context;
  FrameRenderer renderer;
  Open(true);
  // Scrolls the list and shows the focus on a card, so the picture is not just the dialog as it
  // opens.
  GoTo("Sarge");
  renderer.Draw();
  const Bitmap frame = renderer.ReadBack();
  if (const char* file = std::getenv("KIT_SHOT")) std::ofstream(file, std::ios::binary) << frame.EncodePng();

  EXPECT_TRUE(ClippedTexts().empty());
  const Rect confirm = The<AnchoredRect>("Confirm")->ScreenRect();
  // The rectangle counts y upwards and the picture counts rows from the top, hence the
  // subtraction. The point lies 12 pixels in from the left edge, at half height.
  const Color face = frame.At(RoundToInt(confirm.min.x + 12), frame.height - RoundToInt(confirm.Center().y));
  EXPECT_GT(face.g, face.r + 0.2f);
}

}  // namespace
}  // namespace barricade
