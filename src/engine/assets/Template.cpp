/*
 * Turns the markup of a template into a tree of scene objects. Template::Load makes the root and
 * hands it to a Builder, which works in two passes: Shape creates objects and components and
 * queues each component with its attributes, then Build goes through the queue and reads the
 * fields. Load does not wake the tree; Instantiate does, after linking it to its parent, while
 * RequireTemplate gives the root that the cache of Resources holds.
 */
#include "engine/assets/Template.h"

#include "engine/reflect/Type.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

int ParseLayer(const FieldText& text) {
  if (text.text == "UI") return layers::UI;
  if (text.text == "Default") return layers::Default;
  const int layer = Codec<int>::Parse(text);
  if (layer < 0 || layer > 31) text.FailExpecting("a layer");
  return layer;
}

// False when the attribute is none of the object's own.
bool SetOwnAttribute(SceneObject& object, const Attribute& attribute) {
  const FieldText text{attribute.value, &attribute.place};
  if (attribute.name == "name") {
    object.name = attribute.value;
  } else if (attribute.name == "tag") {
    object.tag = attribute.value;
  } else if (attribute.name == "layer") {
    object.layer = ParseLayer(text);
  } else if (attribute.name == "active") {
    object.SetActive(Codec<bool>::Parse(text));
  } else if (attribute.name == "position") {
    object.SetLocalPosition(Codec<Vec3>::Parse(text));
  } else if (attribute.name == "rotation") {
    object.SetLocalRotation(Codec<Quat>::Parse(text));
  } else if (attribute.name == "scale") {
    object.SetLocalScale(Codec<Vec3>::Parse(text));
  } else {
    return false;
  }
  return true;
}

// Makes all objects and components first and sets the fields afterwards, so that references can point forwards.
class Builder {
 public:
  // A Builder serves for one tree: settings_ keeps its entries, so a second call would set the
  // fields of the first tree again.
  void Build(SceneObject& root, const Element& element) {
    Shape(root, element);
    for (const auto& [component, fields] : settings_) {
      ReadFields(component->GetType(), component, fields, &component->Object());
    }
  }

 private:
  void Shape(SceneObject& object, const Element& element) {
    for (const Attribute& attribute : element.attributes) {
      if (!SetOwnAttribute(object, attribute)) AddObjectAttribute(object, attribute);
    }
    std::vector<Component*> written;
    for (const Element& child : element.children) {
      if (child.name != "Object") written.push_back(&AddComponent(object, child, written));
    }
    // Child objects come last, since they take this object's layer, which its attributes have set
    // by now.
    for (const Element& child : element.children) {
      if (child.name == "Object") Shape(*SceneObject::Create("Object", object), child);
    }
  }

  void AddObjectAttribute(SceneObject& object, const Attribute& attribute) {
    const TypeInfo* type = TypeInfo::FindByObjectAttribute(attribute.name);
    if (!type) attribute.place.Fail(fmt::format("an object has no attribute \"{}\"", attribute.name));
    const Ref<Component> present = object.GetByClassName(type->name);
    // Wraps the single attribute in an element of its own, so that Build can read it like a
    // written component. A component that is already there is reused.
    settings_.emplace_back(present ? present.Get() : &object.Attach(type->create()),
                           Element{.attributes = {attribute}});
  }

  // An element first claims a component of its class that came unasked, as one that another requires.
  Component& AddComponent(SceneObject& object, const Element& element, const std::vector<Component*>& written) {
    const TypeInfo* type = TypeInfo::Find(element.name);
    if (!type || !type->create) element.place.Fail(fmt::format("there is no component \"{}\"", element.name));
    // With two elements of one class, the first may claim a component that is present; it is in
    // `written` from then on, so the second attaches another. One that an object attribute
    // attached can be claimed too.
    const auto unasked = std::ranges::find_if(object.Components(), [&](const auto& component) {
      return &component->GetType() == type && std::ranges::find(written, component.get()) == written.end();
    });
    Component& component = unasked != object.Components().end() ? **unasked : object.Attach(type->create());
    settings_.emplace_back(&component, element);
    return component;
  }

  std::vector<std::pair<Component*, Element>> settings_;
};

}  // namespace

std::shared_ptr<Template> Template::Load(const std::string& path) {
  const std::shared_ptr<Markup> markup = Markup::Load(path);
  if (!markup) return nullptr;
  const Element& element = markup->root;
  if (element.name != "Object" && element.name != "Scene") element.place.Fail("this is neither an Object nor a Scene");

  SceneObject& root = World::Current().MakeObject(nullptr);
  // Set before Build, so that a name in the file replaces it. Without a slash, rfind gives npos,
  // and adding 1 wraps to 0, which keeps the whole path.
  root.name = path.substr(path.rfind('/') + 1);
  root.templatePath_ = path;
  try {
    Builder().Build(root, element);
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  return std::make_shared<Template>(Template{root});
}

Ref<SceneObject> Template::Instantiate(const std::string& path, Ref<SceneObject> parent) {
  // Calls Load directly and not through Resources, so the cache does not keep the tree and each
  // call builds a new one.
  const std::shared_ptr<Template> built = Load(path);
  if (!built) Resources::ThrowMissing(typeid(Template), path);
  SceneObject& root = *built->root;
  if (parent) root.Link(parent.Get());
  root.Wake();
  return root;
}

Ref<SceneObject> RequireTemplate(const std::string& path) { return Resources::Require<Template>(path)->root; }

}  // namespace engine
