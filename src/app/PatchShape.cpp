/*
 * Holds a patched resource against the shipped one at the same path and throws a ContentError when
 * something needed is gone. Shipped versions come through WithShippedFiles or ReadShipped, patched
 * ones through the ordinary resource calls. Comparison goes one way: a patch may add names,
 * members or sprites, but not drop them. Where a shipped template, JSON file or atlas does not
 * read itself, there is nothing to compare with. Sounds, pictures and shaders are tested by
 * loading them, without a shipped counterpart.
 */
#include "app/PatchShape.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <set>

#include "core/json/Json.h"
#include "engine/assets/Markup.h"
#include "engine/assets/XmlFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlAssets.h"

namespace barricade::PatchShape {
namespace {

// Sets drop repeats and order: if two shipped buttons call the same handler, a patch with one such
// button still passes.
struct Shape {
  std::string root;
  std::set<std::string> components;
  std::set<std::string> handlers;
};

// The engine's widgets and renderers are what a restyling changes; the game's own classes are what code reaches.
bool IsTheGamesOwn(std::string_view component) {
  const TypeInfo* type = TypeInfo::Find(component);
  return type && !FullTypeName(type->id).starts_with("engine::");
}

// "Shop.Buy(3); #Sound:ClickSound.Play" names Shop.Buy and ClickSound.Play; "MainBoard.OnTeamClick" may also stand
// in a field of the guide, which finds the button bound to it.
void AddHandlers(std::string_view value, std::set<std::string>& handlers) {
  for (std::string_view call : Split(value, ';')) {
    call = Trim(call);
    // Cuts "#Sound:" off "#Sound:ClickSound.Play". Without a colon, npos + 1 wraps round to 0 and
    // nothing is cut.
    if (call.starts_with('#')) call.remove_prefix(std::min(call.size(), call.find(':') + 1));
    call = call.substr(0, call.find('('));
    const size_t dot = call.find('.');
    if (dot == call.npos) continue;
    // Both halves must be known to reflection, so ordinary text with a dot in it, such as a
    // decimal number or a sentence, adds no handler.
    const TypeInfo* type = TypeInfo::Find(call.substr(0, dot));
    if (type && type->FindMethod(call.substr(dot + 1))) handlers.emplace(call);
  }
}

// Goes down the whole tree, unlike AddComponents, because a button may move to another depth in a
// restyling and still be found by its handler.
void AddAllHandlers(const Element& element, std::set<std::string>& handlers) {
  for (const Attribute& attribute : element.attributes) AddHandlers(attribute.value, handlers);
  for (const Element& child : element.children) AddAllHandlers(child, handlers);
}

// Looks at direct children alone and skips nested objects, so the game's components deeper in the
// tree are not demanded of a patch.
void AddComponents(const Element& object, std::set<std::string>& components) {
  for (const Element& child : object.children) {
    if (child.name != "Object" && IsTheGamesOwn(child.name)) components.insert(child.name);
  }
}

Shape ShapeOf(const Element& root) {
  Shape shape{root.name, {}, {}};
  if (root.name == "Scene") {
    for (const Element& object : root.children) AddComponents(object, shape.components);
  } else {
    AddComponents(root, shape.components);
  }
  AddAllHandlers(root, shape.handlers);
  return shape;
}

// set_difference needs both ranges sorted, which std::set guarantees. Shipped {A, B} against
// patched {B, C} leaves A lacking, and the extra C goes unmentioned.
void ExpectWithin(const std::set<std::string>& shipped, const std::set<std::string>& patched, std::string_view what) {
  std::vector<std::string> lacking;
  std::ranges::set_difference(shipped, patched, std::back_inserter(lacking));
  if (!lacking.empty()) {
    throw ContentError(fmt::format("it lacks {} {}, which the game relies on", what, fmt::join(lacking, ", ")));
  }
}

// Nothing for text that is no JSON, such as a ciphered file.
std::optional<JToken> TryParse(const std::string& text) {
  try {
    return JToken::Parse(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void ExpectRoot(const std::string& patched, const std::string& shipped) {
  if (patched != shipped) throw ContentError(fmt::format("it is a <{}> where the game's is a <{}>", patched, shipped));
}

// `what` is the patched value, as "it" or "its \"Key\"".
void ExpectKind(const JToken& patched, const JToken& shipped, const std::string& what) {
  if (patched.Type() == shipped.Type()) return;
  throw ContentError(fmt::format("{} is a JSON {} where the game's is a JSON {}", what, EnumName(patched.Type()),
                                 EnumName(shipped.Type())));
}

}  // namespace

void CheckTemplate(const std::string& path) {
  // A part that does not expand alone, as a kit part that needs a parameter, is judged by the views built of it.
  std::shared_ptr<Markup> shipped;
  try {
    Resources::WithShippedFiles([&] { shipped = Markup::Load(path); });
  } catch (const ContentError&) {
    return;
  }
  if (!shipped) return;
  // The same call as above, now outside WithShippedFiles, so it reads the patched version. A
  // ContentError thrown here is not caught, since a patch that does not expand where the shipped
  // file does has failed.
  const std::shared_ptr<Markup> patched = Markup::Load(path);
  if (!patched) throw ContentError(fmt::format("it lacks {}.xml", path));
  const Shape want = ShapeOf(shipped->root);
  const Shape have = ShapeOf(patched->root);
  ExpectRoot(have.root, want.root);
  ExpectWithin(want.components, have.components, "the components");
  ExpectWithin(want.handlers, have.handlers, "buttons bound to");
}

void CheckJson(const std::string& path, std::string_view extension) {
  const std::optional<std::string> shippedText = Resources::ReadShipped(path, extension);
  const std::optional<JToken> shipped = shippedText ? TryParse(*shippedText) : std::nullopt;
  if (!shipped) return;
  const std::optional<std::string> text = Resources::Read(path, extension);
  if (!text) throw ContentError(fmt::format("it lacks {}{}", path, extension));
  // Reached only when the shipped text parsed as JSON; plain or ciphered text has returned before
  // this.
  const std::optional<JToken> read = TryParse(*text);
  if (!read) throw ContentError(fmt::format("{}{} holds no JSON", path, extension));
  ExpectKind(*read, *shipped, "it");
  if (!shipped->IsObject()) return;
  const JObject have = read->AsObject();
  // Members are compared one level deep. With a shipped {"Title": "Shop"}, a patch with {"Title":
  // 3} fails on the kind and one with {} fails on the key, but what lies inside a nested object or
  // array is not looked at.
  for (const auto& [key, value] : shipped->AsObject()) {
    if (!have.Contains(key)) throw ContentError(fmt::format("it lacks \"{}\", which the game asks for", key));
    ExpectKind(have[key], value, fmt::format("its \"{}\"", key));
  }
}

void CheckXml(const std::string& path, const std::string& shippedRoot) {
  ExpectRoot(Resources::Require<XmlFile>(path)->root.name, shippedRoot);
}

void CheckAtlas(const std::string& path) {
  // Loaded before the shipped atlas is read, so a patched atlas that does not load fails even
  // where there are no shipped sprites to compare.
  const std::shared_ptr<SpriteAtlas> atlas = Resources::Require<SpriteAtlas>(path);
  const std::optional<std::string> shipped = Resources::ReadShipped(path, ".atlas");
  pugi::xml_document document;
  if (!shipped || !document.load_buffer(shipped->data(), shipped->size())) return;
  // With no Atlas element pugixml gives an empty node, and the loop does not run.
  for (pugi::xml_node sprite : document.child("Atlas").children("Sprite")) {
    const std::string name = sprite.attribute("name").value();
    if (!atlas->GetSprite(name)) throw ContentError(fmt::format("it lacks the sprite {}/{}", path, name));
  }
}

void CheckSound(const std::string& path) {
  if (Resources::Require<AudioClip>(path)->Length() <= 0) throw ContentError(fmt::format("{}.wav is silent", path));
}

// The texture is dropped at once; that Require did not throw is the whole test.
void CheckPicture(const std::string& path) { Resources::Require<Texture>(path); }

void CheckShader(const std::string& path) {
  constexpr std::string_view Folder = "Shaders/";
  if (!path.starts_with(Folder)) return;
  // A part that shaders include is read with each of them.
  std::vector<ShaderPtr> shaders;
  // An include is no shader by itself, so a change to it is tried by compiling every shipped
  // shader, at a higher cost than the single one below.
  if (Resources::Read(path, ".inc")) {
    shaders = Shader::AllShipped();
  } else {
    // Shaders are asked for without their folder: "Shaders/Glow" is required as "Glow".
    shaders.push_back(Resources::Require<Shader>(path.substr(Folder.size())));
  }
  const auto compile = [&shaders] {
    for (const ShaderPtr& shader : shaders) GlProgram().Upload(*shader);
  };
  // A machine without an OpenGL context passes the patch with a warning, as the lack says nothing
  // about the file. Errors that the compiling throws are not caught here.
  if (!WithSomeContext(compile)) Log::Warning("{} is not compiled, as no OpenGL context can be made", path);
}

}  // namespace barricade::PatchShape
