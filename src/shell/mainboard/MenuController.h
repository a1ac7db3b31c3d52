// The main board's fold-out side menu and its badges.
#pragma once

#include "core/util/Singleton.h"

namespace engine {
class CanvasGroup;
}

namespace barricade {

class RedPoint;

class MenuController : public Singleton<MenuController> {
 public:
  static void Describe(Type<MenuController>& type);

  // Folds or unfolds the menu.
  void OnMenuClick(float duration);
  void SetSignPoint();
  void SetTaskPoint();
  void SetLevelPoint();

 private:
  void OnStart() override;

  Ref<RedPoint> menuPoint;
  Ref<RedPoint> taskPoint;
  Ref<RedPoint> signPoint;
  Ref<RedPoint> luckyPoint;
  Ref<RedPoint> levelPoint;
  Ref<SceneObject> arrowObj;
  Ref<CanvasGroup> btnCanvas;
  bool _isOn = true;
};

}  // namespace barricade
