// Keyframed clips, and the rules by which an animator goes from one to another. docs/CONTENT.md describes the format.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/tween/Curve.h"

namespace engine {

// The first three are relative to where the object rests, so figures of different builds can share clips.
enum class ChannelKind { Move, Turn, Scale, Field };

// Something that clips animate.
struct AnimationChannel {
  std::string target;  // a descendant's name, or a path of names; empty for the animator's own object
  ChannelKind kind = ChannelKind::Move;
  std::string field;  // "Class.field", or "active"

  bool operator==(const AnimationChannel&) const = default;
};

// Times within a clip run from 0 to 1.
struct AnimationTrack {
  size_t channel = 0;
  std::array<Curve, 4> curves;

  Vec4 Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
};

// Each clip is also a state of the machine.
struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

NAMED_ENUM(ParameterType, Bool, Trigger, Float);

struct AnimationParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float initial = 0;
};

// Set booleans and triggers count as 1.
struct AnimationCondition {
  size_t parameter = 0;
  bool above = true;
  float threshold = 0.5f;
};

struct AnimationTransition {
  std::vector<size_t> from;  // empty: every clip
  size_t to = 0;
  std::vector<AnimationCondition> conditions;
  float after = 0;  // how much of the present clip must have played
  float fade = 0;   // seconds
};

class AnimationSet;
using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

class AnimationSet {
 public:
  // Of the children of `element`. Throws, naming file and line, on anything it does not know.
  explicit AnimationSet(const Element& element);

  // For `Resources::Load<AnimationSet>`: the file `path`.xml.
  static AnimationSetPtr Load(const std::string& path);

  // Never empty; the first plays first.
  const std::vector<AnimationClip>& Clips() const { return clips_; }
  const std::vector<AnimationChannel>& Channels() const { return channels_; }
  const std::vector<AnimationParameter>& Parameters() const { return parameters_; }
  // The first that applies is taken.
  const std::vector<AnimationTransition>& Transitions() const { return transitions_; }

  std::optional<size_t> FindClip(std::string_view name) const;
  std::optional<size_t> FindParameter(std::string_view name) const;

 private:
  void ReadClip(const Element& element);
  void ReadTracks(const Element& element, AnimationClip& clip);
  void ReadTransition(const Element& element);
  AnimationCondition ReadCondition(std::string_view text, const SourcePlace& place) const;
  size_t ChannelIndex(const AnimationChannel& channel);

  std::vector<AnimationClip> clips_;
  std::vector<AnimationChannel> channels_;
  std::vector<AnimationParameter> parameters_;
  std::vector<AnimationTransition> transitions_;
};

// A field names a set by its path, or holds its clips in a child element.
template <>
struct Codec<AnimationSetPtr> {
  static AnimationSetPtr Parse(const FieldText& text) {
    return Resources::Require<AnimationSet>(std::string(text.text));
  }
  static void Absorb(AnimationSetPtr& set, const Element& element, SceneObject*) {
    set = std::make_shared<AnimationSet>(element);
  }
};

}  // namespace engine
