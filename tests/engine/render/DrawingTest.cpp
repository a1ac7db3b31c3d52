// What really ends up in the frame.
#include "engine/render/BakedMeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/QuadList.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// The camera sees from -5 to 5 both ways, at ten pixels to the unit.
class DrawingTest : public EngineTest {
 protected:
  // The setup lives in Stage rather than here so that a test can repeat it after Restart.
  DrawingTest() { Stage(); }

  // Sets up the screen, the box model, the camera and a new renderer. The box is two units wide,
  // so it covers 20 by 20 pixels, and the camera at z -10 looks along +z, so a smaller z is
  // nearer.
  void Stage() {
    Screen::SetSize(100, 100);
    Resources::Provide("Box.xml", R"(<Model><Box size="2" glow="1"/></Model>)");
    camera = Build(R"(<Object position="0 0 -10"><Camera orthographic="true" backgroundColor="#000"/></Object>)")
                 ->Get<Camera>();
    renderer.emplace();
  }

  // Keeps a copy of the drawn frame, which At and BytesChangedSince read. They show the old
  // picture until Draw is called again.
  FrameStats Draw() {
    const FrameStats stats = renderer->Draw();
    frame = renderer->ReadBack();
    return stats;
  }

  // World y points up and bitmap rows run down, hence the minus: (3, 3) reads column 80 of row 20.
  Color At(float x, float y) const { return frame.At(RoundToInt(50 + x * 10), RoundToInt(50 - y * 10)); }

  // By more than rounding.
  int BytesChangedSince(const Bitmap& before) const {
    int changed = 0;
    // Counts bytes, not pixels, so one changed pixel can count several times. Both bitmaps must be
    // of the same size.
    for (size_t i = 0; i < frame.bytes.size(); ++i) changed += std::abs(frame.bytes[i] - before.bytes[i]) > 2;
    return changed;
  }

  Ref<SceneObject> AddBox(std::string_view position, std::string_view color, Ref<SceneObject> parent = nullptr) {
    return Build(
        fmt::format(R"(<Object position="{}"><MeshRenderer model="Box" color="{}"/></Object>)", position, color),
        parent);
  }

  // Members are destroyed in reverse order, so the context declared before the renderer outlives
  // it.
  OffscreenContext context;
  std::optional<FrameRenderer> renderer;
  Ref<Camera> camera;
  Bitmap frame;
};

// Covers the whole screen, as an overlay.
struct Sheet : Drawable {
  Sheet(Color color, int order, std::optional<Rect> clip) : batch{.clip = clip, .sort = {0, order}} {
    quad.Add({.color = color}, {1000, 0, 0}, {0, 1000, 0}, {});
    batch.vertices = quad.vertices;
    batch.indices = quad.indices;
  }
  // The overlay pass asks with a null camera, so a sheet is left out of what each real camera
  // draws.
  bool IsSeenBy(const Camera* camera) const override { return !camera; }
  void Draw(DrawList& list) override { list.Add(batch); }

  QuadList quad;
  TriangleBatch batch;
};

// Red covers 2 to 4 both ways and green, five units behind, 2.5 to 4.5. Both lie over (3, 3),
// where the nearer red wins, while (4.3, 4.3) has green alone. The box at x 300 is out of view and
// adds no triangles: two boxes of 12 make 24.
TEST_F(DrawingTest, MeshesHideEachOtherByDepthAndShareOneCall) {
  AddBox("3 3 0", "#f00");
  AddBox("3.5 3.5 5", "#0f0");
  AddBox("300 0 0", "#00f");
  const FrameStats stats = Draw();
  EXPECT_EQ(At(3, 3), Red);
  EXPECT_EQ(At(4.3f, 4.3f), Green);
  EXPECT_EQ(At(-3, 3), colors::Black);
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.triangles, 24);
}

TEST_F(DrawingTest, ShadowsFallAlongTheLightAndGetNoDarkerWhereTheyOverlap) {
  camera->Object().SetPosition({0, 10, 0});
  camera->Object().SetEuler({90, 0, 0});
  camera->backgroundColor = colors::White;
  Build(R"(<Object rotation="45 90 0"><Light/></Object>)");
  for (const char* position : {"-3 4 0", "-3 4 1"}) {
    Build(fmt::format(R"(<Object position="{}"><MeshRenderer model="Box"/><GroundShadow/></Object>)", position));
  }
  // The second pass shows whether anything left over from the first frame alters the next one.
  for (int pass = 0; pass < 2; ++pass) {
    Draw();
    EXPECT_LT(At(1, -0.5f).r, 0.9f);
    EXPECT_EQ(At(1, 0.5f), At(1, -0.5f));
    EXPECT_EQ(At(4, 0), colors::White);
  }
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepth) {
  AddBox("0 0 0", "#f00");
  AddBox("1 0 5", "#0f0")->layer = 5;
  AddBox("-3 0 5", "#00f")->layer = 7;
  // The first camera skips layer 5 and drops layer 7 beyond a distance of 5. The blue box is about
  // 15 away, so its place stays black.
  camera->cullingMask = ~layers::Mask(5);
  camera->layerCullDistances[7] = 5;
  // Clearing depth but not colour lets this later camera draw green over the nearer red at x 0.5,
  // while red stays wherever green does not reach.
  Build(R"(<Object position="0 0 -10"><Camera orthographic="true" depth="1" clear="Depth" layers="5"/></Object>)");
  Draw();
  EXPECT_EQ(At(-0.5f, 0), Red);
  EXPECT_EQ(At(0.5f, 0), Green);
  EXPECT_EQ(At(-3, 0), colors::Black);
}

// Red and blue share an order, so they merge into one call in which the later blue covers red.
// Green was added first but has the higher order, so it is drawn last, in a call of its own
// because of its clip. The clip counts from the bottom left: (-2, -2) is inside it and (-2, 2)
// above it.
TEST_F(DrawingTest, BatchesAreSortedClippedAndMerged) {
  const Ref<SceneObject> object = SceneObject::Create("Sheets");
  object->Add<Sheet>(Green, 2, Rect{{0, 0}, {50, 50}});
  object->Add<Sheet>(Red, 1, std::nullopt);
  object->Add<Sheet>(Blue, 1, std::nullopt);
  EXPECT_EQ(Draw().drawCalls, 2);
  EXPECT_EQ(At(-2, -2), Green);
  EXPECT_EQ(At(-2, 2), Blue);
}

TEST_F(DrawingTest, AnAtlasSpriteStandsUpright) {
  Bitmap picture{8, 16};
  for (int i = 0; i < 8 * 16; ++i) {
    const uint8_t row = i / 8;
    // Rows 0 to 3 are red, 4 to 7 green and the rest black. The first sprite takes the upper eight
    // rows, so red must end up above green. Black would mean that the second sprite was used.
    picture.bytes.insert(picture.bytes.end(), {uint8_t(row < 4 ? 255 : 0), uint8_t(row / 4 == 1 ? 255 : 0), 0, 255});
  }
  Resources::Provide("Flags.png", picture.EncodePng());
  // A second sprite of the same name is passed over.
  Resources::Provide("Flags.atlas",
                     R"(<Atlas><Sprite name="Top" rect="0 0 8 8"/><Sprite name="Top" rect="0 8 8 8"/></Atlas>)");
  Build(R"(<Object><SpriteRenderer sprite="Flags/Top" pixelsPerUnit="1"/></Object>)");
  Draw();
  EXPECT_EQ(At(0, 2), Red);
  EXPECT_EQ(At(0, -2), Green);

  // The first device has let go of the file's texels, so a second reads them again.
  renderer.emplace();
  Draw();
  EXPECT_EQ(At(0, 2), Red);
  EXPECT_EQ(At(0, -2), Green);
}

TEST_F(DrawingTest, UiPicturesHoldOnlyTheDetailThatTheScreenShowsAndGetItBackWhenItGrows) {
  // Red and blue columns, one texel wide, which the next level down mixes.
  Bitmap stripes{4, 4};
  for (int i = 0; i < 16; ++i) {
    stripes.bytes.insert(stripes.bytes.end(), {uint8_t(i % 2 ? 0 : 255), 0, uint8_t(i % 2 ? 255 : 0), 255});
  }
  for (const std::string name : {"Ui", "World"}) Resources::Provide(name + ".png", stripes.EncodePng());
  Resources::Provide("Ui.atlas", R"(<Atlas scale="ui"><Sprite name="All" rect="0 0 4 4"/></Atlas>)");
  Resources::Provide("World.atlas", R"(<Atlas><Sprite name="All" rect="0 0 4 4"/></Atlas>)");
  Build(R"(<Object position="0 2.5 0"><SpriteRenderer sprite="Ui/All" pixelsPerUnit="1"/></Object>)");
  Build(R"(<Object position="0 -2.5 0"><SpriteRenderer sprite="World/All" pixelsPerUnit="1"/></Object>)");
  // The red in the middle of the first column; pixels lie a twentieth of a texel off its centre.
  const auto expectRed = [&](float ui) {
    Draw();
    EXPECT_NEAR(At(-1.5f, 2.5f).r, ui, 0.06f);
    EXPECT_NEAR(At(-1.5f, -2.5f).r, 1, 0.06f);
    EXPECT_NEAR(At(-0.5f, -2.5f).r, 0, 0.06f);
  };
  expectRed(1);
  // At half scale the four columns shrink to two, each an even mix of red and blue, hence 0.5. At
  // 0.6 two columns would be too few, so the full picture is back.
  Screen::SetUiScale(0.5f);
  expectRed(0.5f);
  Screen::SetUiScale(0.6f);
  expectRed(1);
}

TEST_F(DrawingTest, ACrowdPlaysItsOwnBakedFramesInOneCall) {
  Resources::Provide("Jumper.xml", R"(<Model><Bone name="Body"><Box glow="1" color="#f00"/></Bone></Model>)");
  Resources::Provide("Moves.xml", R"(<Clips><Clip name="Low"><Track target="Body" move="0 -3 0"/></Clip>
      <Clip name="Rise"><Track target="Body" move="0: 0 0 0, 1: 0 4 0" linear="true"/></Clip></Clips>)");
  Build(R"(<Object position="-2 0 0"><BakedMeshRenderer model="Jumper" clips="Moves"/></Object>)");
  const auto riser = Build(R"(<Object position="2 0 0"><BakedMeshRenderer model="Jumper" clips="Moves"/></Object>)")
                         ->Get<BakedMeshRenderer>();
  // Time passes before the clip is chosen, to show that it starts from the choice. Rise climbs
  // four units in its one second and repeats, so 1.5 seconds later it is halfway, at y 2. Counted
  // from the beginning it would be 1.8 seconds, and y 3.2.
  RunFor(0.3);
  PropertyBlock range;
  riser->BakedClips().at(1).Select(range);
  riser->SetPropertyBlock(range);
  RunFor(1.5);
  // The two figures play different clips yet share a call, since the choice sits in a property
  // block and not in the material. The one without a choice plays the first clip, Low.
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_EQ(At(-2, -3), Red);
  EXPECT_EQ(At(2, 2), Red);

  // The frames are baked again for a second device.
  renderer.emplace();
  Draw();
  EXPECT_EQ(At(-2, -3), Red);
  EXPECT_EQ(At(2, 2), Red);
}

TEST_F(DrawingTest, BakedFramesAreLitAsTheFigureDrawnFromItsBones) {
  Resources::Provide("Ball.xml", R"(<Model><Bone name="Body" at="0.5 0 0" turn="0 0 15"><Sphere size="6" color="#fc8"/>
      <Cone at="2 3 0" size="2" color="#8cf"/></Bone></Model>)");
  Resources::Provide("Still.xml", R"(<Clips><Clip name="Still"><Track target="Body" turn="0 0 0"/></Clip></Clips>)");
  const Ref<SceneObject> whole = Build(R"(<Object rotation="20 30 0"><SkinnedMeshRenderer model="Ball"/></Object>)");
  Draw();
  const Bitmap drawn = frame;
  // Hidden so that the second frame shows the baked figure alone.
  whole->SetActive(false);
  Build(R"(<Object rotation="20 30 0"><BakedMeshRenderer model="Ball" clips="Still"/></Object>)");
  Draw();
  EXPECT_LT(BytesChangedSince(drawn), 20);
  // Two empty frames would also match, so the centre must not be black.
  EXPECT_NE(At(0, 0), Color::Hex(0));
}

TEST_F(DrawingTest, CombinedPartsStillFollowTheirOwnBones) {
  const Ref<SceneObject> figure = Build(R"(<Object><Repeat each="#f00, #0f0" as="color"><Object><SkinnedMeshRenderer>
      <model><Bone name="Limb"><Box glow="1" color="$color"/></Bone></model></SkinnedMeshRenderer></Object></Repeat></Object>)");
  const auto parts = figure->GetAllInChildren<SkinnedMeshRenderer>();
  figure->Add<SkinnedMeshRenderer>()->Combine(parts);
  // With the parts switched off, what is drawn comes from the combined renderer alone, though
  // their bones still steer it.
  for (const auto& part : parts) part->Object().SetActive(false);
  // Both parts have a bone named Limb, so moving the second one tells whether the combined mesh
  // keeps them apart: green goes to x 3 and red stays.
  parts[1]->Object().Find("Limb")->SetPosition({3, 0, 0});
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_EQ(At(0, 0), Red);
  EXPECT_EQ(At(3, 0), Green);
}

// Mirroring turns a shape's triangles the other way round, so a batch that ignored it would show
// the cone inside out. The frames before and after are compared, with the calls going from two to
// one.
TEST_F(DrawingTest, AStaticBatchLooksTheSameMirrorsIncluded) {
  const Ref<SceneObject> scenery = Build(R"(<Object position="1 0 0" rotation="20 30 0">
      <MeshRenderer><model><Cone at="-3 0 0" size="2" mirror="y" color="green"/></model></MeshRenderer></Object>)");
  AddBox("1 0 0", "#f00", scenery);
  EXPECT_EQ(Draw().drawCalls, 2);
  const Bitmap before = frame;
  CombineStaticMeshes(*scenery);
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_LT(BytesChangedSince(before), 20);
}

TEST_F(DrawingTest, AChangedMeshAndASecondEngineAreDrawnAfresh) {
  const MeshPtr mesh = AddBox("0 0 0", "#fff")->Get<MeshRenderer>()->mesh;
  // This first draw gives the device a copy of the white mesh, so the next one shows whether the
  // edit renews it.
  Draw();
  for (MeshVertex& vertex : mesh->Edit().vertices) vertex.color = Blue;
  Draw();
  EXPECT_EQ(At(0, 0), Blue);

  // The renderer goes before the engine restarts, and Stage then builds the box model, camera and
  // renderer anew. The context stays the same throughout.
  renderer.reset();
  Restart();
  Stage();
  AddBox("0 0 0", "#0f0");
  Draw();
  EXPECT_EQ(At(0, 0), Green);
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileNamesItsFile) {
  Resources::Provide("Shaders/Broken.glsl", "void main() { nonsense }");
  // Requiring the material stands outside the check, so a broken shader must not throw here but at
  // the first draw.
  AddBox("0 0 0", "#fff")->Get<MeshRenderer>()->SetSharedMaterial(Resources::Require<Material>("Broken"));
  EXPECT_THAT([&] { Draw(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("Shaders/Broken.glsl")));
}

// A shader file is compiled once with VERTEX defined and once without. The shared part supplies
// the main of the second case and the file that of the first, so green on a box coloured red
// proves that the part was taken in.
TEST_F(DrawingTest, AShaderTakesInTheSharedPartsThatItIncludes) {
  Resources::Provide("Shaders/Paint.inc", "#ifndef VERTEX\nvoid main() { outColor = vec4(0, 1, 0, 1); }\n#endif\n");
  Resources::Provide(
      "Shaders/Painted.glsl",
      "#include \"Paint\"\n#ifdef VERTEX\nvoid main() { gl_Position = uViewProjection * WorldPosition(); }\n"
      "#endif\n");
  AddBox("0 0 0", "#f00")->Get<MeshRenderer>()->SetSharedMaterial(Resources::Require<Material>("Painted"));
  Draw();
  EXPECT_EQ(At(0, 0), Green);

  // The line after an include keeps its number for the compiler.
  Resources::Provide("Shaders/AfterPart.glsl", "#include \"Paint\"\nvoid main() { nonsense }\n");
  AddBox("0 0 0", "#fff")->Get<MeshRenderer>()->SetSharedMaterial(Resources::Require<Material>("AfterPart"));
  EXPECT_THAT([&] { Draw(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("0:2(")));

  EXPECT_THAT([] { Shader("Lost", "// Needs a part.\n#include \"Nowhere\"\n"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("Shaders/Lost.glsl:2")));
}

}  // namespace
}  // namespace engine
