// Components that set up how a scene is shown.
#pragma once

#include <vector>

#include "core/util/Singleton.h"

namespace barricade {

class CommonPlayerSetting : public Component {
 public:
  static void Describe(Type<CommonPlayerSetting>& type);

  int targetFrameRate = 60;
  bool neverSleep = true;

 private:
  void OnCreate() override;
};

struct LayerCullData {
  static void Describe(Type<LayerCullData>& type);

  int Layer = 0;
  int Distance = 0;
};

// Has the camera on its object leave out whatever lies beyond its layer's distance.
class CameraLayerCull : public Singleton<CameraLayerCull> {
 public:
  static void Describe(Type<CameraLayerCull>& type);
  // Scales the distances of those that start later.
  static float& Bias();

  std::vector<LayerCullData> LayerCull;

 private:
  void OnStart() override;
};

class StaticBatchThis : public Component {
  void OnStart() override;
};

}  // namespace barricade
