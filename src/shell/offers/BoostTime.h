// The captions of the boosts' buttons: their idle content, or the time that the boost has left.
#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace barricade {

class BoostTime : public Component {
 public:
  static void Describe(Type<BoostTime>& type);

 private:
  // Null while the boost's keeper does not exist.
  virtual Event<>* Changed() const = 0;
  virtual bool IsRun() const = 0;
  virtual int64_t SurplusTime() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  Routine CountDown();

  Ref<SceneObject> originText;
  Ref<Text> timeText;
};

class DoubleAttackTime : public BoostTime {
 public:
  static void Describe(Type<DoubleAttackTime>& type);

 private:
  Event<>* Changed() const override;
  bool IsRun() const override;
  int64_t SurplusTime() const override;
};

class AutoMergeTime : public BoostTime {
 public:
  static void Describe(Type<AutoMergeTime>& type);

 private:
  Event<>* Changed() const override;
  bool IsRun() const override;
  int64_t SurplusTime() const override;
};

}  // namespace barricade
