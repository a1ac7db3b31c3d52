// Ties an animation channel to the object or field that it moves.
#pragma once

#include "engine/animation/AnimationSet.h"

namespace engine {

struct FieldInfo;

class ChannelBinding {
 public:
  // Notes how the target rests. A target that `root` lacks is passed over, so clips can be shared by figures with
  // fewer parts; a field that the target lacks throws.
  ChannelBinding(const AnimationChannel& channel, SceneObject& root);

  // The channel's value in a clip that does not animate it.
  Vec4 Neutral() const { return neutral_; }
  void Apply(Vec4 value) const;

 private:
  void BindField(std::string_view name);
  void ApplyField(Vec4 value) const;

  ChannelKind kind_;
  Ref<SceneObject> object_;
  Ref<Component> component_;
  const FieldInfo* field_ = nullptr;  // null for "active"
  Vec3 restPosition_{0, 0, 0};
  Quat restRotation_ = NoRotation;
  Vec3 restScale_{1, 1, 1};
  Vec4 neutral_{0, 0, 0, 0};
};

}  // namespace engine
