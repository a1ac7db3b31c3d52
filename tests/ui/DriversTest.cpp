// The small components that act by themselves once a template has placed them.
#include "UiTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Widget.h"
#include "ui/widgets/SimpleScroller.h"
#include "ui/widgets/UIFontDirty.h"

namespace barricade {
namespace {

using DriversTest = UiTest;

// One row of the table below: the components to place, a reading of their effect, and the value it
// must have. Flags are read as 1 or 0.
struct Case {
  std::string components;
  std::function<double(SceneObject&)> read;
  float expected;
  float tolerance = 0.03f;
};

// The object must have a Renderer, as the result is used unchecked.
const Material& MaterialOf(const SceneObject& object) { return *object.Get<Renderer>()->SharedMaterial(); }

TEST_F(DriversTest, EachHasActedAfterHalfASecond) {
  const std::string goal = R"(<Object name="Goal" scale="3"/>)";
  // A tween without a duration is halfway after half a second: red from 0 to 1 reads 0.5, and a
  // scale from 1 to 3 reads 2. Those with a duration of 0.2 are over, so the silent source is
  // disabled and the mover has become the goal's child. The offset moves at 2 a second and reads
  // 1.
  const Case cases[] = {
      {R"(<Object name="Child"><Image/></Object><TweenColor from="#000" to="#f00"/>)",
       [](SceneObject& it) { return it.GetInChildren<Image>()->GetColor().r; }, 0.5f},
      {R"(<MeshRenderer/><TweenColor from="#000" to="#f00"/>)",
       [](SceneObject& it) { return MaterialOf(it).MainColor().r; }, 0.5f},
      {R"(<AudioSource/><TweenVolume to="0"/>)", [](SceneObject& it) { return it.Get<AudioSource>()->Volume(); }, 0.5f},
      {R"(<AudioSource/><TweenVolume to="0" duration="0.2"/>)",
       [](SceneObject& it) { return it.Get<AudioSource>()->Enabled(); }, 0},
      {R"(<TweenCanvasGroupAlpha from="0"/>)", [](SceneObject& it) { return it.Get<CanvasGroup>()->alpha; }, 0.5f},
      {goal + R"(<Object name="Mover"><TweenTransform to="#Goal"/></Object>)",
       [](SceneObject& it) { return it.FindDescendant("Mover")->LocalScale().x; }, 2, 0.05f},
      {goal + R"(<Object name="Mover"><TweenTransform to="#Goal" duration="0.2" parentWhenFinished="true"/></Object>)",
       [](SceneObject& it) { return it.FindDescendant("Mover")->Parent()->name == "Goal"; }, 1},
      {R"(<MeshRenderer/><UVMove Speed="2 0" SharedMaterial="false"/>)",
       [](SceneObject& it) { return MaterialOf(it).TextureOffset("_MainTex").x; }, 1, 0.05f},
      // Thirty steps, which take the pitch past 90 degrees.
      {R"(<Rotator x="4" z="2"/>)",
       [](SceneObject& it) {
         // Thirty steps of 4 and 2 degrees make 120 and 60. A quaternion and its negative are the
         // same rotation, so the absolute value of the dot product is 1 when the two agree.
         return std::abs(glm::dot(it.LocalRotation(), FromEuler({120, 0, 60})));
       },
       1, 0.002f},
      {R"(<RawImagePot OriginSize="64 32"/>)",
       [](SceneObject& it) {
         // The size is set on this message, so the row sends it before reading.
         it.SendMessage("SetOriginSize");
         return it.Get<AnchoredRect>()->Size().x;
       },
       64},
      {R"(<ParticleSystem/><MulMatParticle mats="UI/Default"/>)",
       [](SceneObject& it) { return MaterialOf(it).shader == Resources::Require<Shader>("UI/Default"); }, 1},
      {R"(<AtsMobileVegatation Wind="2 0 0 1" WindFrequency="3"/>)",
       [](SceneObject&) { return Shader::Globals().GetVector("_Wind").x - 2 * std::sin(Time::RealNow() * 3); }, 0},
  };
  // The wind row cannot expect a fixed strength, because the clock has moved on with the rows
  // before it. Its reading subtracts 2 * sin(3 * time) instead and expects 0.
  for (const auto& [components, read, expected, tolerance] : cases) {
    const auto object = Build(R"(<Object anchor="stretch">)" + components + "</Object>", layer->Object());
    RunFor(0.5);
    EXPECT_NEAR(read(*object), expected, tolerance) << components;
    // Removed at once, so that its components do not act during the next row.
    object->DestroyNow();
  }
}

TEST_F(DriversTest, AFocusedCellScrollsItsOwnItemToTheMiddle) {
  const auto grid = Build(R"(<Use template="Kit/Grid" size="200 800" columns="1" padding="0">
    <Object name="Cell" size="200 100"><FocusKelmItem/></Object></Use>)",
                          layer->Object())
                        ->Get<SimpleScroller>();
  // A frame 800 high shows about eight cells of 100, so a hundred items leave plenty of room to
  // scroll.
  grid->SetDatas(std::vector<int>(100));
  Step(2);
  // The last of the visible cells, which is away from the middle, so focusing it has to move the
  // list.
  const Ref<SceneObject> cell = grid->VisibleCells().back().root;
  FocusManager::Ins()->Focus(cell->Get<FocusItem>());
  RunFor(0.4);
  // It is the cell's edge with the larger y that comes to rest on the frame's middle line, not the
  // cell's own centre.
  EXPECT_NEAR(cell->Get<AnchoredRect>()->ScreenRect().Max().y, grid->Frame().ScreenRect().Center().y, 1);
}

TEST_F(DriversTest, TheFirstFontWatcherStaysInCharge) {
  const auto first = Build("<Object><UIFontDirty/></Object>");
  const auto second = Build("<Object><UIFontDirty/></Object>");
  // The later watcher gives way within one frame and takes its whole object with it, so the
  // reference to that object reads as empty. The first remains the instance that Ins returns.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(UIFontDirty::Ins(), first->Get<UIFontDirty>());
}

}  // namespace
}  // namespace barricade
