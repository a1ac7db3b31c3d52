/*
 * Runs an animator once per animation phase: Advance binds the channels on first use, takes at
 * most one transition, moves the clock, writes the pose to the scene and then sends the events
 * that the clock passed. Time is held in cycles of the present clip, and multiplying by the clip's
 * length gives seconds. Parameters are held as changes laid over the set's initial values, so
 * clearing the changes resets them. Play, OnDisable and transitions all switch clips through
 * Enter, which restarts the clock and notes the pose to fade from.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Engine.h"
#include "engine/reflect/Type.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
  type.Field("clips", &Animator::clips)
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Method("Play", &Animator::Play)
      .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetFloat(const std::string& name, float value) { changedParameters_[ParameterIndex(name)] = value; }

float Animator::GetFloat(const std::string& name) const { return ValueOf(ParameterIndex(name)); }

void Animator::Play(const std::string& clip) {
  const std::optional<size_t> index = Set().FindClip(clip);
  if (!index) throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Object().Path(), clip));
  Enter(*index, 0);
}

AnimatorState Animator::CurrentState() const {
  const AnimationClip& clip = CurrentClip();
  return {clip.name, clip.length, static_cast<float>(cycles_), clip.loop};
}

void Animator::OnCreate() { Engine::Current().On(Phase::Animation).Subscribe(this, &Animator::Advance); }

void Animator::OnDisable() {
  // Disabling the component alone, on an object that stays active, keeps its clip and parameters.
  if (Object().IsActive()) return;
  changedParameters_.clear();
  Enter(0, 0);
}

const AnimationSet& Animator::Set() const {
  if (!clips) throw std::logic_error(fmt::format("The animator of {} has no clips", Object().Path()));
  return *clips;
}

size_t Animator::ParameterIndex(const std::string& name) const {
  const std::optional<size_t> index = Set().FindParameter(name);
  if (!index) throw std::invalid_argument(fmt::format("{} has no animation parameter \"{}\"", Object().Path(), name));
  return *index;
}

float Animator::ValueOf(size_t parameter) const {
  const auto changed = changedParameters_.find(parameter);
  // Reads `clips` unchecked: a caller must have gone through Set() or the null test in Advance
  // first.
  return changed == changedParameters_.end() ? clips->Parameters()[parameter].initial : changed->second;
}

void Animator::Advance() {
  if (!IsActiveAndEnabled() || !clips) return;
  if (bindings_.empty()) Bind();
  TakeTransition();
  const double before = cycles_;
  // Half a second at speed 1 in a clip of 2 seconds adds 0.25 cycles. The transition came first,
  // so the length is that of the new clip.
  cycles_ += (unscaledTime ? Time::RealDelta() : Time::Delta()) * speed / CurrentClip().length;
  ApplyPose();
  SendEvents(before, cycles_);
}

// Waits for the first frame, by which time a skinned renderer has made its bones.
void Animator::Bind() {
  for (const AnimationChannel& channel : clips->Channels()) {
    pose_.push_back(bindings_.emplace_back(channel, Object()).Neutral());
  }
}

bool Animator::Allows(const AnimationTransition& transition) const {
  const auto isTrigger = [&](const AnimationCondition& condition) {
    return clips->Parameters()[condition.parameter].type == ParameterType::Trigger;
  };
  const auto holds = [&](const AnimationCondition& condition) {
    const float value = ValueOf(condition.parameter);
    // Both comparisons are strict, so a value equal to the threshold meets neither kind of
    // condition.
    return condition.above ? value > condition.threshold : value < condition.threshold;
  };
  // Without a trigger to use up, one from everywhere would start its own clip over in every frame.
  const bool leavesHere = transition.from.empty()
                              ? transition.to != clip_ || std::ranges::any_of(transition.conditions, isTrigger)
                              : std::ranges::count(transition.from, clip_) > 0;
  // `after` is in cycles: 0.5 holds the transition back until half of the clip has played. A
  // transition without conditions needs nothing more.
  return leavesHere && cycles_ >= transition.after && std::ranges::all_of(transition.conditions, holds);
}

void Animator::TakeTransition() {
  for (const AnimationTransition& transition : clips->Transitions()) {
    if (!Allows(transition)) continue;
    for (const AnimationCondition& condition : transition.conditions) {
      if (clips->Parameters()[condition.parameter].type == ParameterType::Trigger) {
        // Stored as 0 rather than erased, since erasing would bring back the initial value.
        changedParameters_[condition.parameter] = 0;
      }
    }
    // The first transition allowed, in the set's order, wins; the triggers of the others stay set.
    return Enter(transition.to, transition.fade);
  }
}

void Animator::Enter(size_t clip, float fade) {
  clip_ = clip;
  cycles_ = 0;
  fade_ = fade;
  // Copies the pose last applied, so a switch in the middle of a fade goes on from the blend,
  // without a jump.
  fadePose_ = pose_;
}

void Animator::ApplyPose() {
  const AnimationClip& clip = CurrentClip();
  const auto time = static_cast<float>(clip.loop ? cycles_ - std::floor(cycles_) : cycles_);
  // Starts from neutral so that a channel without a track in this clip does not keep the last
  // clip's value.
  for (size_t i = 0; i < bindings_.size(); ++i) pose_[i] = bindings_[i].Neutral();
  for (const AnimationTrack& track : clip.tracks) {
    if (track.channel < pose_.size()) pose_[track.channel] = track.Evaluate(time);
  }
  const float seconds = static_cast<float>(cycles_) * clip.length;
  // In clip seconds: 0.1 into a fade of 0.4 gives the new pose a weight of 0.25. A clip entered
  // with no fade skips this at once, as 0 is not below 0.
  if (seconds < fade_) {
    for (size_t i = 0; i < fadePose_.size(); ++i) pose_[i] = Lerp(fadePose_[i], pose_[i], seconds / fade_);
  }
  for (size_t i = 0; i < bindings_.size(); ++i) bindings_[i].Apply(pose_[i]);
}

void Animator::SendEvents(double from, double to) {
  const AnimationClip& clip = CurrentClip();
  for (const AnimationEvent& event : clip.events) {
    // Moves the event to the first cycle where it is not behind `from`: time 0.25 with `from` at
    // 1.2 gives 1.25.
    const double due = event.time + (clip.loop ? std::ceil(from - event.time) : 0);
    // The end is left out, so an event that falls exactly on it is sent by the next frame and not
    // twice.
    if (due < from || due >= to) continue;
    // The reference is tested again after the message, because a called method may have destroyed
    // the object; the walk up then ends.
    for (Ref<SceneObject> object = Object(); object; object = object ? object->Parent() : nullptr) {
      object->SendMessage(event.method);
    }
  }
}

REGISTER_COMPONENT(Animator);

}  // namespace engine
