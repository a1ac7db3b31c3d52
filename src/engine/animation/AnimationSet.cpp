/*
 * Turns a markup tree into clips, parameters and transitions, and refuses what it does not know
 * with the place of the error. Names are resolved to indices while reading, so transitions are
 * read in a second pass, after all the clips and parameters they may refer to. The tracks of all
 * clips draw on one list of channels, and each track holds an index into it.
 */
#include "engine/animation/AnimationSet.h"

namespace engine {
namespace {

constexpr float UsualFade = 0.12f;

// When two entries share a name, the first is found.
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

// A colour, or up to four numbers of which one may stand for all.
Vec4 ReadKeyValue(const FieldText& text) {
  if (const std::optional<Color> color = Color::Parse(Trim(text.text))) return color->ToVec4();
  const size_t count = SplitWords(text.text).size();
  if (count < 1 || count > 4) text.FailExpecting("a colour, or one to four numbers");
  std::vector<float> numbers = text.Floats(count);
  // "2" becomes 2, 2, 2, 2, while "1 2" becomes 1, 2, 0, 0.
  numbers.resize(4, count == 1 ? numbers[0] : 0);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The curve rests at its ends and turning points, so it never overshoots a key.
void Smooth(std::vector<Curve::Key>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    // Both slopes are copied before either is overwritten.
    const float in = keys[i].inTangent, out = keys[i].outTangent;
    // The harmonic mean, which leans towards the flatter side: slopes of 1 and 3 give 1.5. Slopes
    // of opposite sign, or a zero on either side, give 0, and the test also keeps the divisor from
    // being zero. The first key comes in with slope 0 and the last goes out with 0, which is why
    // the ends are flat.
    keys[i].inTangent = keys[i].outTangent = in * out > 0 ? 2 * in * out / (in + out) : 0;
  }
}

// "time: value, time: value", or one value that holds throughout.
std::array<Curve, 4> ReadCurves(const Attribute& attribute, bool linear) {
  std::array<std::vector<Curve::Key>, 4> keys;
  for (const FieldText& item : FieldText{attribute.value, &attribute.place}.Items()) {
    const std::vector<std::string_view> parts = Split(item.text, ':');
    // A value without a time sits at 0. Two such values in one list fail the check below, as the
    // second does not rise.
    const float time = parts.size() > 1 ? Codec<float>::Parse(item.Part(parts.front())) : 0;
    const Vec4 value = ReadKeyValue(item.Part(parts.back()));
    // Rising times also keep the division for the slope from having a zero divisor.
    if (!keys[0].empty() && time <= keys[0].back().time) item.Fail("the times of keys must rise");
    for (int i = 0; i < 4; ++i) {
      float slope = 0;
      // The slope leaves the previous key and enters the new one. From 1 at time 0 to 3 at time
      // 0.5 it is 4. With `linear` these slopes stand as they are; otherwise Smooth replaces them.
      if (!keys[i].empty()) {
        slope = keys[i].back().outTangent = (value[i] - keys[i].back().value) / (time - keys[i].back().time);
      }
      keys[i].push_back({time, value[i], slope, 0});
    }
  }
  if (!linear) std::ranges::for_each(keys, Smooth);
  return {Curve(keys[0]), Curve(keys[1]), Curve(keys[2]), Curve(keys[3])};
}

AnimationParameter ReadParameter(const Element& element) {
  element.AllowOnly("name type value");
  return {element.Require("name").value, ReadAttribute<ParameterType>(element, "type"),
          ReadAttribute(element, "value", 0.0f)};
}

}  // namespace

Vec4 AnimationTrack::Evaluate(float time) const {
  return {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time), curves[3].Evaluate(time)};
}

AnimationSet::AnimationSet(const Element& element) {
  for (const Element& child : element.children) {
    if (child.name == "Clip") {
      ReadClip(child);
    } else if (child.name == "Parameter") {
      parameters_.push_back(ReadParameter(child));
    } else if (child.name != "Transition") {
      child.place.Fail(fmt::format("expected <Clip>, <Parameter> or <Transition>, not <{}>", child.name));
    }
  }
  // Guarantees that index 0 is a valid clip for whoever uses the set.
  if (clips_.empty()) element.place.Fail("there must be a clip");
  // A transition may stand in the file before the clips and parameters it names.
  for (const Element& child : element.children) {
    if (child.name == "Transition") ReadTransition(child);
  }
}

AnimationSetPtr AnimationSet::Load(const std::string& path) {
  // Null only when no markup was loaded; a file with unknown or wrong content throws from the
  // constructor.
  const std::shared_ptr<Markup> markup = Markup::Load(path);
  return markup ? std::make_shared<AnimationSet>(markup->root) : nullptr;
}

std::optional<size_t> AnimationSet::FindClip(std::string_view name) const { return IndexOf(clips_, name); }

std::optional<size_t> AnimationSet::FindParameter(std::string_view name) const { return IndexOf(parameters_, name); }

void AnimationSet::ReadClip(const Element& element) {
  element.AllowOnly("name length loop");
  AnimationClip clip{element.Require("name").value, ReadAttribute(element, "length", 1.0f),
                     ReadAttribute(element, "loop", false)};
  // Written as a negation so that a length that is not a number is refused as well.
  if (!(clip.length > 0)) element.place.Fail("a clip must have a length");
  for (const Element& child : element.children) {
    if (child.name == "Track") {
      ReadTracks(child, clip);
    } else if (child.name == "Event") {
      clip.events.push_back({ReadAttribute<float>(child, "at"), child.Require("call").value});
    } else {
      child.place.Fail(fmt::format("expected <Track> or <Event>, not <{}>", child.name));
    }
  }
  clips_.push_back(std::move(clip));
}

// A later track for the same channel replaces the earlier one, so a clip can vary a shared one.
void AnimationSet::ReadTracks(const Element& element, AnimationClip& clip) {
  element.AllowOnly("target move turn scale field keys linear");
  // Adds one track, taking its keys from the named attribute. The channel is identified by target,
  // kind and field together, so moving and turning the same target do not replace each other.
  const auto read = [&](std::string_view attribute, ChannelKind kind, std::string field) {
    const size_t channel = ChannelIndex({std::string(element.Value("target")), kind, std::move(field)});
    std::erase_if(clip.tracks, [&](const AnimationTrack& track) { return track.channel == channel; });
    clip.tracks.push_back({channel, ReadCurves(element.Require(attribute), ReadAttribute(element, "linear", false))});
  };
  // These are not alternatives: an element with both `move` and `turn` yields two tracks that
  // share its target and its `linear` flag.
  if (element.Find("move")) read("move", ChannelKind::Move, "");
  if (element.Find("turn")) read("turn", ChannelKind::Turn, "");
  if (element.Find("scale")) read("scale", ChannelKind::Scale, "");
  if (element.Find("field")) read("keys", ChannelKind::Field, element.Require("field").value);
}

void AnimationSet::ReadTransition(const Element& element) {
  element.AllowOnly("from to when after fade");
  const auto clipNamed = [&](const std::string& name) {
    const std::optional<size_t> clip = FindClip(name);
    if (!clip) element.place.Fail(fmt::format("there is no clip \"{}\"", name));
    return *clip;
  };
  using Names = std::vector<std::string>;
  AnimationTransition transition{.to = clipNamed(element.Require("to").value),
                                 .after = ReadAttribute(element, "after", element.Find("when") ? 0.0f : 1.0f),
                                 .fade = ReadAttribute(element, "fade", UsualFade)};
  for (const std::string& name : ReadAttribute(element, "from", Names())) transition.from.push_back(clipNamed(name));
  for (const std::string& text : ReadAttribute(element, "when", Names())) {
    transition.conditions.push_back(ReadCondition(text, element.place));
  }
  transitions_.push_back(std::move(transition));
}

// "Name", "not Name", "Name above 2" or "Name below 2".
AnimationCondition AnimationSet::ReadCondition(std::string_view text, const SourcePlace& place) const {
  const std::vector<std::string_view> words = SplitWords(text);
  const bool negated = words.size() == 2 && words[0] == "not";
  const bool compares = words.size() == 3 && (words[1] == "above" || words[1] == "below");
  const bool isWellFormed = words.size() == 1 || negated || compares;
  // The shape is checked before any word is indexed, since an empty text has no words. A malformed
  // condition and an unknown parameter end in the same error.
  const std::optional<size_t> parameter = isWellFormed ? FindParameter(words[negated ? 1 : 0]) : std::nullopt;
  if (!parameter) place.Fail(fmt::format("\"{}\" is not a condition on a parameter", text));
  // Keeps the default threshold of 0.5, which lies between unset at 0 and set at 1. "Name" asks
  // for a value above it and "not Name" for one below.
  if (!compares) return {*parameter, !negated};
  return {*parameter, words[1] == "above", Codec<float>::Parse({words[2], &place})};
}

// Adds the channel if it is new. Entries are only appended, so indices already held by tracks stay
// valid, and two clips that move the same target get the same index.
size_t AnimationSet::ChannelIndex(const AnimationChannel& channel) {
  const size_t index = std::ranges::find(channels_, channel) - channels_.begin();
  if (index == channels_.size()) channels_.push_back(channel);
  return index;
}

}  // namespace engine
