#include "core/components/RenderSettings.h"

#include "engine/platform/Device.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticBatch.h"

namespace barricade {

void CommonPlayerSetting::Describe(Type<CommonPlayerSetting>& type) {
  type.Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate)
      .Field("neverSleep", &CommonPlayerSetting::neverSleep);
}

void CommonPlayerSetting::OnCreate() {
  Device::Current().targetFrameRate = targetFrameRate;
  if (neverSleep) Device::Current().neverSleep = true;
}

void LayerCullData::Describe(Type<LayerCullData>& type) {
  type.Field("Layer", &LayerCullData::Layer).Field("Distance", &LayerCullData::Distance);
}

void CameraLayerCull::Describe(Type<CameraLayerCull>& type) { type.Field("LayerCull", &CameraLayerCull::LayerCull); }

float& CameraLayerCull::Bias() {
  struct Setting {
    float bias = 1;
  };
  return Global<Setting>().bias;
}

void CameraLayerCull::OnStart() {
  std::array<float, Camera::LayerCount> distances{};
  for (const LayerCullData& entry : LayerCull) distances.at(entry.Layer) = Bias() * static_cast<float>(entry.Distance);
  Object().Get<Camera>()->layerCullDistances = distances;
}

void StaticBatchThis::OnStart() { CombineStaticMeshes(Object()); }

REGISTER_COMPONENT(CommonPlayerSetting);
REGISTER_COMPONENT(CameraLayerCull);
REGISTER_COMPONENT(StaticBatchThis);

}  // namespace barricade
