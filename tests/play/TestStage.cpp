/*
 * Provides a model, its animation clips and a scene as XML texts and starts the game on that
 * scene. The scene's buttons and input field call methods of the Stage component by name. Those
 * methods toggle the sheet, quit the game or append to a log that is kept in a Global and read by
 * tests through StageLog.
 */
#include "play/TestStage.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/Type.h"

namespace barricade {
namespace {

// The Repeat makes Leg0 at x -0.2 and Leg1 at x 0.2, the names that the clip's tracks target. Each
// cylinder hangs 0.35, half its length, below its bone, so that a turn of the bone swings the leg
// from the hip.
constexpr const char* Figure = R"xml(
<Model>
  <Box size="0.7 0.8 0.4" at="0 1.1 0" color="blue"/>
  <Box size="0.7" at="0 1.9 0" bevel="0.1" color="green"/>
  <Repeat each="-0.2, 0.2" as="x" index="i">
    <Bone name="Leg$i" at="$x 0.7 0"><Cylinder size="0.28 0.7 0.28" at="0 -0.35 0" color="violet"/></Bone>
  </Repeat>
</Model>)xml";

// The legs turn by opposite angles, and the first and last keys of a track are equal, so the loop
// closes without a jump.
constexpr const char* Walk = R"xml(
<Animations>
  <Clip name="Walk" length="1" loop="true">
    <Track target="Leg0" turn="0: 40 0 0, 0.5: -40 0 0, 1: 40 0 0"/>
    <Track target="Leg1" turn="0: -40 0 0, 0.5: 40 0 0, 1: -40 0 0"/>
  </Clip>
</Animations>)xml";

// The three walkers, i from 0 to 2, stand at x -2, 0 and 2, turned by 130, 180 and 230. In the
// scrolled column, button Three starts 776 down (16 + 120 + 16 + 4 * 156), outside the 400 in
// view, so it can be pressed only after scrolling.
constexpr const char* Scene = R"xml(
<Scene>
  <Define name="Key" label="" call="">
    <Object size="320 120">
      <Image sprite="UI/button_green"/>
      <Button onClick="$call"/>
      <Object anchor="stretch"><Text style="Button" text="$label"/></Object>
    </Object>
  </Define>
  <Object name="Camera" position="0 3 -12" rotation="25 0 0"><Camera backgroundColor="line"/></Object>
  <Object name="Sun" rotation="50 30 0"><Light/></Object>
  <Repeat count="3" as="i">
    <Object tag="Zombie" position="$(i * 2 - 2) 0 0" rotation="0 $(i * 50 + 130) 0">
      <SkinnedMeshRenderer model="Test/Figure"/>
      <Animator clips="Test/Walk"/>
    </Object>
  </Repeat>
  <Object name="Sparks" position="0 2.5 0">
    <ParticleSystem sprite="Effects/star" loop="true" rate="30" speed="2 4" spread="50" gravity="4" size="0.4" colors="amber"/>
  </Object>
  <Object name="Stage" layer="UI">
    <Canvas/>
    <Stage sheet="#Sheet"/>
    <Object anchor="top" at="0 -40" size="900 100"><Text style="Title" text="Hold the line 守住防线"/></Object>
    <Use template="Key" at="-350 -100" label="One" call="Stage.Press(1)"/>
    <Use template="Key" at="0 -100" label="Two" call="Stage.Press(2)"/>
    <Use template="Key" at="350 -100" label="Cover" call="Stage.Cover"/>
    <Object at="-180 -260" size="660 110">
      <Image sprite="UI/input"/>
      <InputField label="#Typed" onValueChanged="Stage.Typed"/>
      <Object name="Typed" anchor="stretch" margin="30 0 30 0"><Text align="left"/></Object>
    </Object>
    <Object name="Switch" at="260 -260" size="96 96">
      <Image sprite="UI/check_box"/>
      <Toggle isOn="true" onMark="#Tick"/>
      <Object name="Tick" anchor="stretch"><Image sprite="UI/tick"/></Object>
    </Object>
    <Object at="430 -260" size="110 110"><Image sprite="UI/circle" color="amber" fill="radial" fillAmount="0.7"/></Object>
    <Object name="Volume" at="0 -400" size="900 50">
      <Image sprite="UI/bar_track"/>
      <Slider fill="#Fill" handle="#Knob" value="0.6"/>
      <Object name="Fill" anchor="stretch"><Image sprite="UI/bar_fill" color="blue"/></Object>
      <Object name="Knob" size="80 80"><Image sprite="UI/knob"/></Object>
    </Object>
    <Object at="0 -680" size="900 400">
      <Image sprite="UI/well"/>
      <ScrollView/>
      <Object name="Content" anchor="stretch-top">
        <ColumnLayout spacing="16" padding="16" fit="height"/>
        <Use template="Key" label="Leave" call="Stage.Leave"/>
        <Repeat count="4" as="i">
          <Object size="800 140"><Image sprite="UI/card"/><Object anchor="stretch"><Text text="Row $i 第${i}行"/></Object></Object>
        </Repeat>
        <Use template="Key" label="Three" call="Stage.Press(3)"/>
      </Object>
    </Object>
    <Object name="Sheet" anchor="stretch" active="false">
      <Image color="ink/0.7"/>
      <Use template="Key" label="Uncover" call="Stage.Cover"/>
    </Object>
  </Object>
</Scene>)xml";

// Global finds its object by type, so the log gets a type of its own.
struct Heard {
  std::vector<std::string> log;
};

class Stage : public Component {
 public:
  // The names given here are those the scene's XML uses, as in Stage.Press(2), which logs "press
  // 2". Renaming one means changing the scene too.
  static void Describe(Type<Stage>& type) {
    type.Field("sheet", &Stage::sheet)
        .Method("Press", &Stage::Press)
        .Method("Typed", &Stage::Typed)
        .Method("Cover", &Stage::Cover)
        .Method("Leave", &Stage::Leave);
  }

 private:
  void Press(int number) { StageLog().push_back(fmt::format("press {}", number)); }
  void Typed(const std::string& text) { StageLog().push_back("typed " + text); }
  // A toggle, so that the same method serves the Cover button and the Uncover button on the sheet
  // itself.
  void Cover() { sheet->SetActive(!sheet->ActiveSelf()); }
  void Leave() { Engine::Current().RequestQuit(); }
  void OnAppPause(bool paused) override { StageLog().emplace_back(paused ? "paused" : "resumed"); }

  Ref<SceneObject> sheet;
};

REGISTER_COMPONENT(Stage);

}  // namespace

std::vector<std::string>& StageLog() { return Global<Heard>().log; }

// The texts are provided under names with .xml, but the scene, model and clips are asked for
// without it. All three are in place before the start, which needs them.
void StartTestStage(Game& game) {
  Resources::Provide("Test/Figure.xml", Figure);
  Resources::Provide("Test/Walk.xml", Walk);
  Resources::Provide("Test/Stage.xml", Scene);
  game.Start("Test/Stage");
}

}  // namespace barricade
