// What a busy frame costs: animated figures under a screen of widgets, drawn and not drawn.
#include "Bench.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace barricade {
namespace {

// About 600 triangles on six bones.
constexpr const char* Figure = R"xml(
<Model>
  <Bone name="Body" at="0 0.9 0"> <Box size="0.7 0.7 0.4" bevel="0.06" color="blue"/>
    <Bone name="Head" at="0 0.7 0"> <Sphere size="0.8" sides="14" rings="10" color="green"/> </Bone>
    <Repeat count="4" as="i">
      <Bone name="Limb$i" at="$(i % 2 * 0.7 - 0.35) $(0.2 - floor(i / 2) * 0.5) 0">
        <Cylinder size="0.25 0.6 0.25" at="0 -0.3 0" sides="18" color="muted"/>
      </Bone>
    </Repeat>
  </Bone>
</Model>)xml";

// The targets are the bone names of Figure: Head, and Limb0 to Limb3 from a Repeat of the same
// count. A bone renamed or added there has to be matched here. The first and last keys are equal,
// so the loop closes without a jump.
constexpr const char* Walk = R"xml(
<Clips> <Clip name="Walk" length="0.8" loop="true">
  <Track target="Head" turn="0: 0 -10 0, 0.5: 0 10 0, 1: 0 -10 0"/>
  <Repeat count="4" as="i"> <Track target="Limb$i" turn="0: -30 0 0, 0.5: 30 0 0, 1: -30 0 0"/> </Repeat>
</Clip> </Clips>)xml";

// Sixty figures, and thirty cards of five widgets each.
constexpr const char* Stage = R"xml(
<Object>
  <Object position="0 14 -12" rotation="48 0 0"> <Camera layers="0"/> </Object>
  <Object rotation="50 -30 0"> <Light/> </Object>
  <Object> <MeshRenderer> <model> <Quad size="60 60" color="line"/> </model> </MeshRenderer> </Object>
  <Repeat count="60" as="i">
    <Object position="$(i % 6 * 1.6 - 4) 0 $(floor(i / 6) * 1.8 - 6)">
      <SkinnedMeshRenderer model="Bench/Figure"/> <Animator clips="Bench/Walk"/>
    </Object>
  </Repeat>
  <Object position="0 0 -10"> <Camera orthographic="true" depth="1" clear="Depth" layers="5"/> </Object>
  <Object layer="UI"> <Canvas/> <GridLayout cellSize="190 190" spacing="24 130" align="center"/>
    <Repeat count="30" as="i">
      <Object> <Image sprite="UI/card"/> <Button/>
        <Object at="0 30" size="110"> <Image sprite="Item/i_item_$(i % 6)"/> </Object>
        <Object anchor="stretch-bottom" size="0 30" margin="16"> <Image sprite="UI/bar_fill" fill="horizontal"/> </Object>
        <Object anchor="top-left" size="90 40"> <Text style="Tag" text="LV.$i"/> </Object>
        <Object at="0 -30" size="170 44"> <Text style="Label" text="12.48a"/> </Object>
      </Object>
    </Repeat>
  </Object>
</Object>)xml";

}  // namespace

BENCHMARK(frame) {
  constexpr int Frames = 201;
  // Declared first and so destroyed last, after the stage, the labels and images, the offscreen
  // context and the renderer.
  Engine engine(bench.FreshEngine());
  // Stage refers to the other two by path, without the extension, so all three are provided before
  // it is required.
  Resources::Provide("Bench/Figure.xml", Figure);
  Resources::Provide("Bench/Walk.xml", Walk);
  Resources::Provide("Bench/Stage.xml", Stage);
  const Ref<SceneObject> stage = RequireTemplate("Bench/Stage")->Clone();
  const std::vector<Ref<Text>> labels = stage->GetAllInChildren<Text>();
  const std::vector<Ref<Image>> images = stage->GetAllInChildren<Image>();
  // Every bar moves and one label in six changes, in every frame.
  const auto step = [&] {
    for (const Ref<Image>& image : images) {
      // Of the three images on a card only the bar is given a fill in Stage. Its amount follows
      // the clock, so it differs from frame to frame.
      if (image->IsFilled()) image->SetFillAmount(Repeat(static_cast<float>(Time::Now()), 1));
    }
    // Thirty cards hold 60 labels, and i takes 1, 7, 13 and so on up to 55, so ten labels change.
    // The frame count gives them a new text in every frame; a fixed string would leave the cost of
    // changing text out.
    for (size_t i = 1; i < labels.size(); i += 6) labels[i]->SetText(std::to_string(Time::FrameCount()));
    engine.Step();
  };
  // Measured before the context and the renderer exist, so this is the cost of the changes and the
  // engine's step alone.
  bench.Report("60 figures and 150 widgets, not drawn", Bench::MedianMilliseconds(Frames, step), "ms");

  const OffscreenContext context;
  FrameRenderer renderer;
  FrameStats stats;
  // The step is timed again along with Draw and Finish, so the figure is that of a whole frame and
  // can be set beside the one above.
  const double drawn = Bench::MedianMilliseconds(Frames, [&] {
    step();
    // Overwritten in every run: the draw calls and triangles reported below are those of the last
    // frame, not a median.
    stats = renderer.Draw();
    renderer.Finish();
  });
  bench.ReportAtMost("60 figures and 150 widgets, drawn at 540x960", drawn, "ms", 16);
  bench.ReportAtMost("draw calls", stats.drawCalls, "calls", 100);
  bench.Report("triangles", stats.triangles, "triangles");
}

}  // namespace barricade
