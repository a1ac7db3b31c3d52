// Plays the clips of an animation set on its object's tree, going from one to another as its parameters say.
#pragma once

#include "engine/animation/ChannelBinding.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float length = 0;          // of one cycle, in seconds
  float normalizedTime = 0;  // cycles played; it goes on rising after a clip that does not loop has ended
  bool loop = false;
};

// Deactivating its object returns it to the first clip and the initial parameters, as a pooled object needs.
// A clip's events call the methods of their name on the components of this object and of its ancestors.
class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);

  // All throw on a name that the set does not have.
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  // Stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  // Jumps to the start of a clip.
  void Play(const std::string& clip);

  AnimatorState CurrentState() const;
  const AnimationClip& CurrentClip() const { return Set().Clips()[clip_]; }

  // Not to be changed once the animator runs.
  AnimationSetPtr clips;
  float speed = 1;
  bool unscaledTime = false;

 private:
  void OnCreate() override;
  void OnDisable() override;

  const AnimationSet& Set() const;
  size_t ParameterIndex(const std::string& name) const;
  float ValueOf(size_t parameter) const;

  void Advance();
  void Bind();
  bool Allows(const AnimationTransition& transition) const;
  void TakeTransition();
  void Enter(size_t clip, float fade);
  void ApplyPose();
  void SendEvents(double from, double to);

  std::map<size_t, float> changedParameters_;
  std::vector<ChannelBinding> bindings_;
  std::vector<Vec4> pose_;      // one value for each channel
  std::vector<Vec4> fadePose_;  // the pose that the present clip fades in from
  size_t clip_ = 0;
  double cycles_ = 0;
  float fade_ = 0;
};

}  // namespace engine
