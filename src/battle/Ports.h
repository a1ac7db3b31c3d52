// What the battle asks of the shell and the screens, which lie above it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/BigInt.h"
#include "model/Types.h"

namespace engine {
class Camera;
}

namespace barricade {

// The result banners: a boss beaten, the squad lost, a level passed.
NAMED_ENUM(ShowType, Win = 0, Lose = 1, Pass = 2);

// A call that concerns a view which is not shown does nothing.
class BattlePorts {
 public:
  virtual ~BattlePorts() = default;

  // Must come before the battle scene is loaded.
  static void Install(std::shared_ptr<BattlePorts> ports);
  // Throws while none is installed.
  static BattlePorts& Get();

  // The HUD.
  virtual Camera& UiCamera() = 0;
  // The parent of the HP bars, on a canvas that the UI camera draws.
  virtual SceneObject& Hud() = 0;
  virtual void EnableUICamera(bool enable) = 0;

  // The main board.
  virtual void ShowResult(ShowType type) = 0;
  virtual void ShowDeadTip(bool isShow) = 0;
  // Credits the coins, flying them from that point of the UI camera's world if the counter is shown.
  virtual void AddCoinByTween(const BigInt& amount, Vec3 startPos, bool isHeavyEffect) = 0;

  // The sound-effect player.
  virtual void PlaySfx(const std::string& clipPath) = 0;
  virtual float SfxVolume() = 0;

  // The guide.
  virtual bool InGuide(GuideType type) = 0;
  virtual void ClickShoot() = 0;

  // The dungeon screen.
  virtual bool IsDungeonsDialogShown() = 0;
  virtual void SetDropsInfo(DungeonsType type, int floor) = 0;
  virtual void DungeonFailTween() = 0;
  virtual void QuitDungeon() = 0;

  virtual void ShowCrossAward(int startLevel, int endLevel, std::function<void()> onDone) = 0;
};

}  // namespace barricade
