// The parts of rendering that need no GL context.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RenderSceneTest = EngineTest;

TEST_F(RenderSceneTest, CameraConversionsAgreeWithItsProjection) {
  for (const char* lens : {R"(fieldOfView="40")", R"(orthographic="true")", R"(minAspect="1")"}) {
    const auto camera =
        Build(fmt::format(R"(<Object position="14 18 1" rotation="50 -90 0"><Camera {}/></Object>)", lens))
            ->Get<Camera>();
    const Vec3 point(-1, 0.5f, 2);
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
    // Dividing by w gives -1 to 1, which is moved to 0 to 1 and scaled to pixels: a clip x of 0
    // lands in the middle of the screen.
    EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size()), 0.01f) << lens;
    // The camera looks along -x, so +z is to its right, and the point at z 2 must lie right of the
    // camera at z 1. A mirrored projection would pass the check above but not this one.
    EXPECT_GT(onScreen.x, Screen::Size().x / 2) << lens;
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f) << lens;
    const Ray ray = camera->ScreenPointToRay(onScreen);
    // Measured from the ray's own origin, so it also holds for an orthographic camera, whose rays
    // do not share one.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f) << lens;
  }
}

TEST_F(RenderSceneTest, SolidShapesAreClosedAndFaceOutwards) {
  // Expected volumes follow from the sizes: a box tapered to a point is a pyramid of 27 / 3 = 9,
  // and the L-shaped prism has an area of 3 and a depth of 2. The small bevel and the many-sided
  // round shapes lose less than the tolerance.
  const std::pair<const char*, float> volumes[] = {
      {R"(<Box size="1 2 3"/>)", 6},
      {R"(<Box size="2" bevel="0.01" turn="10 20 30"/>)", 8},
      {R"(<Box size="3" taper="0"/>)", 9},
      {R"(<Cylinder size="2 1 2" sides="4" at="3 0 0" mirror="x"/>)", 4},
      {R"(<Sphere size="2" sides="100" rings="50"/>)", Pi * 4 / 3},
      {R"(<Dome size="2 1 2" sides="100" rings="25"/>)", Pi * 2 / 3},
      {R"(<Prism points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="2"/>)", 6},
  };
  for (const auto& [shape, expected] : volumes) {
    const auto object = Build(fmt::format("<Object><MeshRenderer><model>{}</model></MeshRenderer></Object>", shape));
    const Geometry& geometry = object->Get<MeshRenderer>()->mesh->Shape();
    float volume = 0;
    for (size_t i = 0; i < geometry.triangles.size(); i += 3) {
      // Shifted by one because a hole in a plane through the origin would not change the sum.
      const auto corner = [&](size_t n) { return geometry.vertices[geometry.triangles[i + n]].position + 1.0f; };
      // Adds the signed volume between the origin and each triangle. The sum is the shape's volume
      // if it is closed and faces outwards; triangles turned inwards count as negative.
      volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    EXPECT_NEAR(volume, expected, 0.02f) << shape;
  }
}

TEST_F(RenderSceneTest, DamagedContentNamesItsFile) {
  // Each case provides its file afresh, mostly under the same name, so a failed load must not
  // stand in the way of the next.
  const auto expectError = [](auto load, const std::string& file, const std::string& bytes, const std::string& place) {
    Resources::Provide(file, bytes);
    EXPECT_THAT([&] { load("Bad"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(place))) << bytes;
  };
  expectError(Texture::Load, "Bad.png", "not a picture", "Bad.png");
  expectError(Model::Load, "Bad.xml", "<Model>\n<Blob/></Model>", "Bad.xml:2");
  expectError(Model::Load, "Bad.xml", "<Model>\n<Box colour='red'/></Model>", "Bad.xml:2");
  expectError(Material::Load, "Bad.xml", "<Material shader='UI/Default'>\n<Float name='_A' value='x'/></Material>",
              "Bad.xml:2");
  expectError(Shader::Load, "Shaders/Bad.glsl", "\n#pragma blend Sometimes", "Bad.glsl:2");
}

TEST_F(RenderSceneTest, ParticlesBurstStreamAndDieWithoutTouchingTheGamesRandomness) {
  // A copy of the game's random source. If the particles drew a number from the original, the two
  // would disagree on the last line.
  RandomSource untouched = Random::Source();
  const Ref<SceneObject> effect = Build(R"(<Object><ParticleSystem burst="5" lifetime="0.5" duration="0.1"/>
      <Object name="Smoke"><ParticleSystem rate="20" lifetime="2" loop="true"/></Object></Object>)");
  const auto flash = effect->Get<ParticleSystem>();
  const auto smoke = effect->Find("Smoke")->Get<ParticleSystem>();
  Step();
  EXPECT_EQ(flash->ParticleCount(), 5);
  RunFor(1.5);
  EXPECT_FALSE(flash->IsPlaying());
  // At 20 a second for 1.5 seconds and a lifetime of 2, none of the 30 has died yet.
  EXPECT_NEAR(smoke->ParticleCount(), 30, 1);

  // Stopping the parent stops the smoke too. A second later the 10 born in the first half second
  // are gone, leaving 20; had it gone on, there would be 40.
  flash->Stop();
  RunFor(1);
  EXPECT_NEAR(smoke->ParticleCount(), 20, 1);

  effect->SetActive(false);
  effect->SetActive(true);
  Step();
  EXPECT_EQ(flash->ParticleCount(), 5);
  // Switching the object off and on starts it afresh: the burst comes at once, while one frame is
  // too short for the smoke's first particle.
  EXPECT_EQ(smoke->ParticleCount(), 0);
  EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
