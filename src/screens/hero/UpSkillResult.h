// The band that unrolls to tell how an attempt at a skill's next star went.
#pragma once

#include <functional>

#include "engine/toolkit/AnchoredRect.h"
#include "ui/stack/UIBehaviour.h"

namespace barricade {

class UpSkillResult : public UIBehaviour {
 public:
  static constexpr float Duration = 0.3f;

  static void Describe(Type<UpSkillResult>& type);
  // `cb` runs once, when the view begins to close by any way.
  static void Show(bool isSuccess, std::function<void()> cb);

  void OnUIShowArgs(bool isSuccess, std::function<void()> cb);
  void OnUIClose() override { RunCallback(); }
  void OnClose();

 private:
  void RunCallback();

  Ref<AnchoredRect> mask;
  Ref<SceneObject> successObj, loseObj;

  // Of the mask when it is rolled up.
  Vec2 _targetSize{0, 0};
  bool _isTween = true;
  std::function<void()> _cb;
};

}  // namespace barricade
