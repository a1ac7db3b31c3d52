/*
 * Draws small scenes off screen and judges the interface effects by the colour of single pixels. A
 * test builds its objects from markup, calls Draw, which lets two frames pass, renders and keeps
 * the picture, and then probes points of that picture. The probes lie just inside and just outside
 * an edge, so a shape that is a few pixels off fails. The picture is a copy: after a change to the
 * scene Draw has to run again before At or IsRed can see it.
 */
#include "UiTest.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/toolkit/Slider.h"
#include "ui/mesh/CircleImage.h"
#include "ui/mesh/DarkHole.h"
#include "ui/mesh/QuadMask.h"
#include "ui/widgets/QuibGrey.h"

namespace barricade {
namespace {

// On a screen of 540 by 960, where a pixel is two units of the layout.
class EffectsTest : public UiTest {
 protected:
  Ref<SceneObject> Show(const std::string& xml) { return Build(xml, layer->Object()); }

  void Draw() {
    Step(2);
    renderer.Draw();
    frame = renderer.ReadBack();
  }
  // From the centre of the screen, Y up.
  Color At(int x, int y) const { return frame.At(270 + x, 480 - y); }
  bool IsRed(int x, int y) const { return At(x, y).r > 0.9f && At(x, y).g < 0.1f; }

  // Declared ahead of the renderer, so that it is created before it and destroyed after it.
  OffscreenContext context;
  FrameRenderer renderer;
  Bitmap frame;
};

TEST_F(EffectsTest, GreyTakesTheColourAwayAndShineSweepsAcross) {
  const auto grey = Show(R"(<Object at="0 400" size="200"><Image color="#f00"/></Object>)");
  // The object is 200 pixels wide, from -100 to 100, so a light position of 0.75 puts the shine at
  // 0.75 * 200 - 100 = 50, where the last check looks.
  Show(R"(<Object size="400"><Image sprite="UI/white" color="#f00"/>
          <UILightFlow _speed="0" _lightPosition="0.75" _factor="0.1"/></Object>)");
  QuibGrey::SetChildrenGrey(*grey, true);
  Draw();
  EXPECT_NEAR(At(0, 200).r, At(0, 200).g, 0.03);
  EXPECT_TRUE(IsRed(-50, 0));
  EXPECT_GT(At(50, 0).g, 0.5f);
}

TEST_F(EffectsTest, RingsAndCutCornersAreDrawnAndHitByTheirShape) {
  const auto ring = Show(R"(<Object at="0 500" size="400">
    <CircleImage sprite="UI/white" color="#f00" fill="false" thickness="60"/></Object>)");
  Show(R"(<Object size="400"><Image color="#f00"/><SoulStoneClipEffect/></Object>)");
  Show(R"(<Object at="0 -500" size="200"><Image color="#f00"/><ClipImageByMoveVert RT="200 0"/></Object>)");
  Draw();
  // The ring is 100 pixels in radius and 30 thick around (0, 250), so it covers distances from 70
  // to 100. The first point is about 85 away, the second lies in the hole.
  EXPECT_TRUE(IsRed(85, 245) && !IsRed(0, 250));
  EXPECT_TRUE(ring->Get<CircleImage>()->CatchesPointer({170, -10}));
  EXPECT_FALSE(ring->Get<CircleImage>()->CatchesPointer({0, 0}));
  EXPECT_TRUE(IsRed(-90, 90) && IsRed(90, -90) && !IsRed(90, 90) && !IsRed(-90, -90));
  // Moving the right top corner by 200 units, or 100 pixels, slants the right edge from x = 50 at
  // the bottom to 150 at the top. At y = -210 it stands at 140, at -290 at 60, with 110 between
  // them.
  EXPECT_TRUE(IsRed(110, -210) && !IsRed(110, -290));
}

TEST_F(EffectsTest, HolesLeaveExactlyTheirRectangleClear) {
  for (const std::string cover : {R"(<MeshRenderer material="UI/Default" color="#f00"/><DarkHole Alpha="1"/>)",
                                  R"(<MeshRenderer color="#f00"/><QuadMask Material="UI/Default"/>)"}) {
    const auto object = Build("<Object>" + cover + "</Object>", Named("Camera"));
    if (const auto hole = object->Get<DarkHole>()) hole->cam = The<Camera>("Camera");
    if (const auto mask = object->Get<QuadMask>()) mask->Camera = The<Camera>("Camera");
    object->Get<ViewHole>()->SetByWorld({1, 2, 0}, {100, 60});
    Draw();
    // One world unit is 96 pixels here, so (1, 2) lands on (96, 192). The hole reaches 50 pixels
    // sideways and 30 up and down, and the probes stand two pixels to either side of those edges.
    const int x = 96, y = 192;
    EXPECT_FALSE(IsRed(x - 48, y - 28) || IsRed(x + 48, y + 28)) << cover;
    EXPECT_TRUE(IsRed(x - 52, y) && IsRed(x + 52, y) && IsRed(x, y - 32) && IsRed(x, y + 32)) << cover;
    EXPECT_TRUE(IsRed(-269, -479) && IsRed(269, 479)) << cover;
    // Red left over from the first cover would let the second one pass the checks outside the
    // hole.
    object->DestroyNow();
  }
}

TEST_F(EffectsTest, EffectsSortAboveTheirViewAndCanBeClipped) {
  Show(R"(<Object size="200"><Image color="#00f"/><ParticleMask _Material="Particles/Clipped"/>
    <Object name="Quad" scale="192"><PotSprite Size="400 400" Color="#f00" Transparent="true"/>
      <MeshRenderer sortingOrder="2"/><UIEffectOrder/></Object></Object>)");
  Draw();
  EXPECT_EQ(The<Renderer>("Quad")->sortingOrder, 103);
  EXPECT_TRUE(IsRed(0, 0) && IsRed(190, 0) && !IsRed(195, 0));
  The<Renderer>("Quad")->SetSharedMaterial(Resources::Require<Material>("Particles/Clipped"));
  Draw();
  // The clipped material confines the quad to the mask, which ends 50 pixels from the centre,
  // where before it reached 192.
  EXPECT_TRUE(IsRed(45, 45) && !IsRed(55, 0) && !IsRed(0, -55));
}

TEST_F(EffectsTest, SliderColorsBlendEvenly) {
  const auto bar = Show(R"(<Object size="200"><Image/><Slider/><SliderColors colors="#f00, #ff0, #0f0"/></Object>)");
  Step();
  // Three colours make two equal stretches: 0.25 * 2 = 0.5 is halfway from red to yellow, and 1 is
  // the last colour itself.
  for (const auto& [value, color] : {std::pair{0.25f, Color{1, 0.5f, 0}}, {1, Color{0, 1, 0}}}) {
    bar->Get<Slider>()->SetValue(value);
    EXPECT_EQ(bar->Get<Image>()->GetColor(), color);
  }
}

}  // namespace
}  // namespace barricade
