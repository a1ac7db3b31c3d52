/*
 * Reads field values from template text and elements, and finds the objects that references name.
 * ReadFields looks up each field and hands its text to the parser of its ValueType, which leads
 * back through Codec to the FieldText helpers and ParsePlain here. Each FieldText carries its
 * place and scope along, so that an error deep in a list can still name the place and a reference
 * still starts from the right object.
 */
#include "engine/reflect/Value.h"

#include "engine/assets/Template.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

std::string Loosely(std::string_view name) { return ToLower(ReplaceAll(name, "-", "")); }

Ref<SceneObject> Follow(Ref<SceneObject> from, std::span<const std::string_view> steps) {
  for (const std::string_view step : steps) {
    // Once a step finds nothing, the rest are skipped and the result stays null.
    if (from && step != ".") from = step == ".." ? from->Parent() : from->FindDescendant(step);
  }
  return from;
}

Ref<SceneObject> FindNear(SceneObject& scope, std::string_view path) {
  const std::vector<std::string_view> steps = Split(path, '/');
  // A path that starts with a dot is tied to the scope and is not tried on its ancestors.
  if (path.starts_with('.')) return Follow(scope, steps);
  for (Ref<SceneObject> around = scope; around; around = around->Parent()) {
    if (Ref<SceneObject> found = Follow(around, steps)) return found;
    // An ancestor can itself be the first step. For "A/B" with the scope inside A, B is looked for
    // below A; for plain "A" no steps remain and A itself is the result.
    if (around->name != steps.front()) continue;
    if (Ref<SceneObject> found = Follow(around, std::span(steps).subspan(1))) return found;
  }
  return nullptr;
}

const FieldInfo& RequireField(const TypeInfo& type, const std::string& name, const SourcePlace& place) {
  const FieldInfo* field = type.FindField(name);
  // A field that can only be read counts as missing, since a template could do nothing with it.
  if (!field || !field->set) place.Fail(fmt::format("{} has no field \"{}\"", type.name, name));
  return *field;
}

}  // namespace

void FieldText::Fail(std::string_view problem) const { (place ? *place : SourcePlace()).Fail(problem); }

void FieldText::FailExpecting(std::string_view what) const { Fail(fmt::format("\"{}\" is not {}", text, what)); }

std::vector<float> FieldText::Floats(size_t count) const {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text)) numbers.push_back(Codec<float>::Parse(Part(word)));
  // One number is spread over all: "2" with a count of 3 gives 2, 2, 2. Empty text yields no
  // numbers and fails below for any count but 0.
  if (numbers.size() == 1) return std::vector(count, numbers[0]);
  if (numbers.size() != count) FailExpecting(fmt::format("{} numbers", count));
  return numbers;
}

int FieldText::EnumValue(const EnumTable& table) const {
  std::vector<std::string_view> names;
  for (const EnumTable::Entry& entry : table.Entries()) {
    // Text that is no number gives an empty optional, which equals no value. A number must belong
    // to an entry, so the cast to the enum never makes an unnamed value. By name, "Top-Left" and
    // "topleft" match, as both sides are loosened.
    if (ParseNumber<int>(text) == entry.value || Loosely(entry.name) == Loosely(text)) return entry.value;
    names.push_back(entry.name);
  }
  FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

SceneObject& FieldText::Object() const {
  if (!text.starts_with('#')) return *RequireTemplate(std::string(text));
  const Ref<SceneObject> found = scope ? FindNear(*scope, text.substr(1)) : nullptr;
  if (!found) Fail(fmt::format("there is no object \"{}\"", text));
  return *found;
}

std::vector<FieldText> FieldText::Items() const {
  std::vector<FieldText> items;
  // Blank text means an empty list, not a list of one empty item.
  if (Trim(text).empty()) return items;
  for (const std::string_view item : Split(text, ',')) items.push_back(Part(Trim(item)));
  return items;
}

std::optional<std::vector<SceneObject*>> FieldText::EachChild() const {
  // An empty optional says the text is not of this form, which differs from an object that has no
  // children.
  if (!text.ends_with("/*")) return std::nullopt;
  return Part(text.substr(0, text.size() - 2)).Object().Children();
}

template <class T>
T ParsePlain(const FieldText& text) {
  if constexpr (std::is_same_v<T, bool>) {
    // The match is exact: "True" or "yes" is refused and not read as false.
    if (text.text != "true" && text.text != "false" && text.text != "1" && text.text != "0") {
      text.FailExpecting("true or false");
    }
    return text.text == "true" || text.text == "1";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReplaceAll(text.text, "\\n", "\n");
  } else if constexpr (std::is_same_v<T, Color>) {
    const std::optional<Color> color = Color::Parse(text.text);
    if (!color) text.FailExpecting("a colour");
    return *color;
  } else if constexpr (std::is_same_v<T, Quat>) {
    return FromEuler(Codec<Vec3>::Parse(text));
  } else if constexpr (std::is_same_v<T, Rect>) {
    const Vec4 numbers = Codec<Vec4>::Parse(text);
    return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
  } else {
    T vector;
    std::ranges::copy(text.Floats(T::length()), &vector[0]);
    return vector;
  }
}

// The header only declares ParsePlain, so each type in the Plain concept needs its line here, or
// its users will not link.
template bool ParsePlain<bool>(const FieldText& text);
template std::string ParsePlain<std::string>(const FieldText& text);
template Color ParsePlain<Color>(const FieldText& text);
template Vec2 ParsePlain<Vec2>(const FieldText& text);
template Vec3 ParsePlain<Vec3>(const FieldText& text);
template Vec4 ParsePlain<Vec4>(const FieldText& text);
template Quat ParsePlain<Quat>(const FieldText& text);
template Rect ParsePlain<Rect>(const FieldText& text);

void ReadFields(const TypeInfo& type, void* instance, const Element& element, SceneObject* scope) {
  for (const Attribute& attribute : element.attributes) {
    const FieldInfo& field = RequireField(type, attribute.name, attribute.place);
    if (!field.type->parse) attribute.place.Fail(fmt::format("\"{}\" cannot be set by an attribute", field.name));
    attribute.place.Blame([&] { field.set(instance, field.type->parse({attribute.value, &attribute.place, scope})); });
  }
  // Child elements come after all attributes, whatever their order in the template.
  for (const Element& child : element.children) {
    const FieldInfo& field = RequireField(type, child.name, child.place);
    if (!field.type->absorb || !field.get) child.place.Fail(fmt::format("\"{}\" must be an attribute", field.name));
    // Absorbing works on a copy of the present value, which is then set back. That is how repeated
    // elements fill a vector: the second finds the first one's record there and appends its own.
    std::any value = field.get(instance);
    field.type->absorb(value, child, scope);
    field.set(instance, std::move(value));
  }
}

void RemapFields(const TypeInfo& type, void* instance, const CloneMap& map) {
  for (const FieldInfo& field : type.fields) {
    // Each such field is read, remapped and written back to the same instance. Records within
    // records follow, since their own remap leads here again.
    if (field.type->remap) field.Copy(instance, instance, map);
  }
}

}  // namespace engine
