/*
 * Looks up a channel's object and field once, in the constructor, and from then on only writes
 * values to them. Values travel as Vec4 whatever the field's type; ToVector and FromVector convert
 * at the two ends and must cover the same types. Moves, turns and scales are relative to the rest
 * noted at binding, while a field takes its value outright.
 */
#include "engine/animation/ChannelBinding.h"

#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

Ref<SceneObject> FindTarget(SceneObject& root, std::string_view path) {
  Ref<SceneObject> object = root;
  if (path.empty()) return object;
  for (std::string_view name : Split(path, '/')) {
    // Once a name is not found the object stays null, and the remaining names are passed over.
    if (object) object = object->FindDescendant(name);
  }
  return object;
}

std::optional<Vec4> ToVector(const std::any& value) {
  // Each cast needs the exact type, so an int, for one, falls through to nullopt and counts as not
  // animatable.
  if (const auto* flag = std::any_cast<bool>(&value)) return Vec4(*flag ? 1 : 0);
  if (const auto* number = std::any_cast<float>(&value)) return Vec4(*number);
  if (const auto* pair = std::any_cast<Vec2>(&value)) return Vec4(*pair, 0, 0);
  if (const auto* triple = std::any_cast<Vec3>(&value)) return Vec4(*triple, 0);
  if (const auto* color = std::any_cast<Color>(&value)) return color->ToVec4();
  return std::nullopt;
}

std::any FromVector(Vec4 value, std::type_index type) {
  // A fade between false and true thus flips just past the middle.
  if (type == typeid(bool)) return value.x > 0.5f;
  if (type == typeid(float)) return value.x;
  if (type == typeid(Vec2)) return Vec2(value);
  if (type == typeid(Vec3)) return Vec3(value);
  // Needs no test: BindField keeps only fields that ToVector could read, and Color is the one type
  // left.
  return Color{value.r, value.g, value.b, value.a};
}

}  // namespace

ChannelBinding::ChannelBinding(const AnimationChannel& channel, SceneObject& root)
    : kind_(channel.kind), object_(FindTarget(root, channel.target)) {
  if (!object_) return;
  restPosition_ = object_->LocalPosition();
  restRotation_ = object_->LocalRotation();
  restScale_ = object_->LocalScale();
  // Scale is multiplied onto the rest, so 1 changes nothing; moves and turns keep the zeros.
  if (kind_ == ChannelKind::Scale) neutral_ = Vec4(1);
  if (kind_ == ChannelKind::Field) BindField(channel.field);
}

void ChannelBinding::Apply(Vec4 value) const {
  if (!object_) return;
  switch (kind_) {
    case ChannelKind::Move:
      // Counted from the rest, not from the present position, so repeated calls do not add up.
      return object_->SetLocalPosition(restPosition_ + Vec3(value));
    case ChannelKind::Turn:
      return object_->SetLocalRotation(FromEuler(value) * restRotation_);
    case ChannelKind::Scale:
      return object_->SetLocalScale(restScale_ * Vec3(value));
    case ChannelKind::Field:
      return ApplyField(value);
  }
}

void ChannelBinding::BindField(std::string_view name) {
  if (name == "active") {
    neutral_ = Vec4(object_->ActiveSelf() ? 1 : 0);
    // `field_` stays null, which is how ApplyField knows to switch the object itself.
    return;
  }
  const std::vector<std::string_view> parts = Split(name, '.');
  for (const std::unique_ptr<Component>& component : object_->Components()) {
    // The name reads "Class.field". The first component of that class whose field can be read,
    // written and converted is taken.
    const FieldInfo* field =
        component->GetType().IsA(parts.front()) ? component->GetType().FindField(parts.back()) : nullptr;
    const std::optional<Vec4> value =
        field && field->get && field->set ? ToVector(field->get(component.get())) : std::nullopt;
    if (!value) continue;
    component_ = component.get();
    field_ = field;
    neutral_ = *value;
    return;
  }
  throw ContentError(fmt::format("{} has no field {} that a clip can animate", object_->Path(), name));
}

void ChannelBinding::ApplyField(Vec4 value) const {
  if (!field_) {
    object_->SetActive(value.x > 0.5f);
  } else if (component_) {
    field_->set(component_.Get(), FromVector(value, field_->type->id));
  }
}

}  // namespace engine
