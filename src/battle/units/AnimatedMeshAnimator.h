// Chooses which of a monster's baked frames the shader plays, so that animating it costs nothing per frame.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace barricade {

struct AnimationFrameInfo {
  static void Describe(Type<AnimationFrameInfo>& type);

  std::string Name;
  int StartFrame = 0;
  int EndFrame = 0;
  int FrameCount = 0;
};

// Gathers values for the renderer on its object, which draws with them from the next `Apply` on.
class MaterialPropertyBlockController : public Component {
 public:
  void SetFloat(std::string_view propertyName, float value) { _materialPropertyBlock.SetFloat(propertyName, value); }
  void SetColor(std::string_view propertyName, Color color) { _materialPropertyBlock.SetColor(propertyName, color); }
  void Apply();

 private:
  PropertyBlock _materialPropertyBlock;
};

class AnimatedMeshAnimator : public Component {
 public:
  static void Describe(Type<AnimatedMeshAnimator>& type);

  void Setup(std::vector<AnimationFrameInfo> frameInformations, Ref<MaterialPropertyBlockController> controller);
  // Throws when there is no clip of that name.
  void Play(const std::string& animationName, float offsetSeconds);
  // Holds the first frame.
  void Stop();

  // When the template lists none, those that the renderer has baked.
  std::vector<AnimationFrameInfo> FrameInformations;
  bool IsPlaying = false;

 private:
  void OnCreate() override;
  void Loop(const AnimationFrameInfo& frames);

  Ref<MaterialPropertyBlockController> PropertyBlockController;
};

}  // namespace barricade
