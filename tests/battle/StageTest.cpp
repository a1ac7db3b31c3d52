// How the battlefield is framed.
#include "battle/BattleTest.h"
#include "battle/stage/SceneView.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

namespace barricade {
namespace {

using StageTest = BattleTest;

TEST_F(StageTest, TheFightStaysBetweenTheBarsOnAnyScreen) {
  const Vec3 corners[] = {{-13, 0, -4.5f}, {-13, 0, 4.5f}, {11, 0, -4.5f}, {11, 0, 4.5f}};
  const Rect betweenTheBars{{0.03f, 0.15f}, {0.94f, 0.73f}};
  Battle().StartGame(1);
  for (const auto& [width, height] : {std::pair{540, 960}, {1440, 3200}, {1536, 2048}, {1280, 720}}) {
    Screen::SetSize(width, height);
    for (Vec3 corner : corners) {
      const Vec2 shown = SceneView::Current().viewCamera->WorldToViewportPoint(corner);
      EXPECT_TRUE(betweenTheBars.Contains(shown)) << width << "x" << height << ": " << shown.x << " " << shown.y;
    }
  }
}

// Each area builds the scenery of its view, and nothing keeps the geometry of the one it leaves, until the first view
// comes round again.
TEST_F(StageTest, OnlyTheShownBattlefieldIsBuilt) {
  const Ref<SceneObject> views = World::Current().Find("Views");
  std::weak_ptr<const Mesh> left;
  for (int area = 0; area <= 4; ++area) {
    Battle().StartGame(area * GameManager::LevelsPerArea + 1);
    Step();
    SCOPED_TRACE(area);
    EXPECT_TRUE(left.expired());
    const std::vector<Ref<Fog>> sceneries = views->GetAllInChildren<Fog>(true);
    ASSERT_EQ(sceneries.size(), 1u);
    EXPECT_TRUE(sceneries[0]->Object().IsInside(SceneView::Current().Object()));
    left = sceneries[0]->Object().GetInChildren<MeshRenderer>()->mesh;
  }
}

}  // namespace
}  // namespace barricade
