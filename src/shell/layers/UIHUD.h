// The parent of what the battle draws in the UI's space, under all views, and the keeper of the UI camera.
#pragma once

#include "core/util/Singleton.h"

namespace engine {
class Camera;
}

namespace barricade {

class UIHUD : public Singleton<UIHUD> {
 public:
  static void Describe(Type<UIHUD>& type);

  void EnableUICamera(bool enable);

  Ref<Camera> UiCamera;
};

}  // namespace barricade
