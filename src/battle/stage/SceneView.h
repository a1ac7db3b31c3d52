// The battlefields: each a set piece with its own camera and anchors, of which an area uses one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace barricade {

class Zombie;

// A place for one soldier, free while its object has no child.
class SoliderPos : public Component {};

// Marks the line that zombies must cross before they can be shot.
class LimitLine : public Component {};

// Places from which zombies could attack.
class RoundPoint : public Component {
 public:
  static void Describe(Type<RoundPoint>& type);

  Ref<SceneObject> GetEmptyZombieAttackPos() const;
  // No place is ever taken: zombies crowd around the soldiers freely.
  void AddAttackZombie() {}
  void RemoveAttackZombie() {}

  std::vector<Ref<SceneObject>> point;
  // By the id of the point.
  std::map<int, Ref<Zombie>> AttackingZombies;
};

// The set piece of a view, its scenery, is big: it exists only while the view is shown.
class SceneView : public Component {
 public:
  // The physics layer of every battlefield's ground.
  static constexpr int GroundLayer = 8;

  static void Describe(Type<SceneView>& type);
  // That of the running area, or of the saved level before the first area starts.
  static SceneView& Current();

  // Activates or deactivates the view, and builds or destroys its scenery with it.
  void Show(bool shown);
  // Whether the scenery that is shown has anything in it.
  bool HasScenery() const;
  // Whether a soldier stands in one of its places.
  bool HasSquad() const;

  // Does nothing when the player has switched shaking off.
  void SharkView(Vec3 strength, float duration);
  // The point of the UI camera's world that covers this point of the battlefield.
  Vec3 ToUIPosition(Vec3 position) const;

  Ref<SceneObject> zombieSpawnPos;
  Ref<SceneObject> BarrierPos;
  Ref<SceneObject> ActiveSkillPos;
  Ref<Camera> viewCamera;
  std::vector<Ref<SoliderPos>> soliderStandPos;
  // The template of the scenery.
  std::string scenery;

 private:
  void OnCreate() override;

  Vec3 orignalCamearPos{0, 0, 0};
  Tween shake_;
  Ref<SceneObject> shownScenery_;
};

class SceneViewManager : public Singleton<SceneViewManager> {
 public:
  static void Describe(Type<SceneViewManager>& type);

  void SetViewByLevel(int level);

  Ref<SceneView> CurSceneView;

 private:
  // So that the boards shown before the first area have a battlefield behind them.
  void OnCreate() override;

  std::vector<Ref<SceneView>> SceneViews;
};

}  // namespace barricade
