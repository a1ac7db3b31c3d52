// Shows the player level, and where the level being played lies within its area of ten.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace barricade {

class LevelPoint;

class LevelItem : public Component {
 public:
  static void Describe(Type<LevelItem>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetPlayerLevel();
  void SetLevelPoint();

  Ref<Text> playerLevelText;
  Ref<Text> levelProgressText;
  Ref<SceneObject> pointParent;
  std::vector<Ref<LevelPoint>> _allPoints;
};

}  // namespace barricade
