/*
 * Reads and writes a component's field by name. `Parse` turns text into a component and a member
 * name; the component is settled there, but the field is looked up anew on each access. Values
 * travel as `std::any`, and `Set` has `Convert` bring them to the field's type before the setter
 * sees them. The name may also be that of a method, which `EventDelegate` relies on; where no
 * field has that name, `Get` returns an empty value and `Set` returns false.
 */
#include "ui/tween/PropertyReference.h"

namespace barricade {
namespace {

// Starts at the object itself and climbs through its parents, so the closest match wins. The name
// of a base class matches too.
Ref<Component> NearestComponent(Ref<SceneObject> object, std::string_view className) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->GetType().IsA(className)) return component.get();
    }
  }
  return nullptr;
}

// A `std::string` never gets here, because `Convert` returns it unchanged first. Types not listed
// give their type name, not their content.
std::string TextOf(const std::any& value) {
  if (!value.has_value()) return "null";
  if (const auto* text = std::any_cast<const char*>(&value)) return *text;
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
  if (const auto* number = std::any_cast<int>(&value)) return fmt::to_string(*number);
  if (const auto* number = std::any_cast<float>(&value)) return fmt::to_string(*number);
  if (const auto* number = std::any_cast<double>(&value)) return fmt::to_string(*number);
  return ShortTypeName(value.type());
}

template <class Number>
bool ParseInPlace(std::any& value) {
  // A value that is not a string, or does not parse, stays as it was, so `Set` can still name its
  // type in the error.
  const auto* text = std::any_cast<std::string>(&value);
  const std::optional<Number> number = text ? ParseNumber<Number>(Trim(*text)) : std::nullopt;
  if (number) value = *number;
  return number.has_value();
}

// Empty when the type is not in the list, which tells the caller that there is no default to use.
template <class... Types>
std::any DefaultAmong(std::type_index type) {
  std::any value;
  ((type == typeid(Types) ? void(value = Types{}) : void()), ...);
  return value;
}

}  // namespace

PropertyReference PropertyReference::Parse(const FieldText& text) {
  std::string_view member = text.text;
  SceneObject* object = text.scope;
  // In `#Count:Slider.value` the search starts at the object of the part `#Count` instead of at
  // the scope.
  if (const size_t colon = member.find(':'); colon != member.npos) {
    object = &text.Part(member.substr(0, colon)).Object();
    member.remove_prefix(colon + 1);
  }
  const std::vector<std::string_view> names = Split(member, '.');
  // Only the nearest component of the class is considered: if it lacks the member, parsing fails
  // even when one further up has it. So does text without exactly two names.
  const Ref<Component> target = names.size() == 2 ? NearestComponent(object, names[0]) : nullptr;
  if (!target || !(target->GetType().FindField(names[1]) || target->GetType().FindMethod(names[1])))
    text.FailExpecting("\"Class.member\" of a component within reach");
  return {target, std::string(names[1])};
}

void PropertyReference::Remap(const CloneMap& map) { Codec<Ref<Component>>::Remap(mTarget, map); }

bool PropertyReference::Convert(std::any& value, std::type_index to) {
  if (to == value.type()) return true;
  if (to == typeid(std::string) || value.type() == typeid(const char*)) {
    value = TextOf(value);
    // A literal becomes a `std::string` and goes round once more: "42" meant for an int is parsed
    // on the second pass, and for a string the first check ends it.
    return Convert(value, to);
  }
  if (to == typeid(int) && value.type() == typeid(float)) {
    value = RoundToInt(std::any_cast<float>(value));
    return true;
  }
  if (to == typeid(int)) return ParseInPlace<int>(value);
  return to == typeid(float) && ParseInPlace<float>(value);
}

std::any PropertyReference::Get() const {
  const FieldInfo* member = Member();
  return member && member->get ? member->get(mTarget.Get()) : std::any();
}

bool PropertyReference::Set(std::any value) const {
  const FieldInfo* member = Member();
  if (!member || !member->set) return false;
  const std::type_index type = member->type->id;
  // An empty value resets the field, for instance to 0 or a null object. A field whose type has no
  // default here keeps its value.
  if (!value.has_value()) {
    value = DefaultAmong<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Ref<SceneObject>>(type);
    if (!value.has_value()) return false;
  } else if (!Convert(value, type)) {
    Log::Error("Unable to convert {} to {}", ShortTypeName(value.type()), ShortTypeName(type));
    return false;
  }
  member->set(mTarget.Get(), std::move(value));
  return true;
}

std::type_index PropertyReference::GetPropertyType() const { return Member() ? Member()->type->id : typeid(void); }

std::string PropertyReference::ToString() const {
  return mTarget ? mTarget->GetType().name + "." + (mName.empty() ? "[property]" : mName) : "";
}

const FieldInfo* PropertyReference::Member() const { return isValid() ? mTarget->GetType().FindField(mName) : nullptr; }

}  // namespace barricade
