#include "engine/render/Shader.h"

#include <filesystem>

#include "engine/assets/Markup.h"
#include "engine/base/Engine.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::string_view Folder = "Shaders/";
constexpr std::string_view Extension = ".glsl";

struct GlobalValues : PropertyBlock {};

template <NamedEnum Mode>
bool ReadMode(Mode& mode, std::span<const std::string_view> words) {
  // Exactly one known word is accepted. On anything else the mode keeps its value and the caller
  // reports the line.
  const std::optional<Mode> named = words.size() == 1 ? ParseEnum<Mode>(words[0]) : std::nullopt;
  mode = named.value_or(mode);
  return named.has_value();
}

// A name and up to four numbers.
bool ReadDefault(PropertyBlock& defaults, std::span<const std::string_view> words) {
  // At least one number must follow the name. `_Color 1 0.5` gives (1, 0.5, 0, 0), as components
  // left out stay 0.
  if (words.size() < 2 || words.size() > 5) return false;
  Vec4 value(0);
  for (int i = 1; i < std::ssize(words); ++i) {
    const std::optional<float> number = ParseNumber<float>(words[i]);
    if (!number) return false;
    value[i - 1] = *number;
  }
  defaults.SetVector(words[0], value);
  return true;
}

// The text of `#include "Name"`, which is Shaders/Name.inc, followed by the number of the line after the include so
// that the compiler's messages still point into the shader's own file.
std::string ReadPart(const SourcePlace& place, const std::vector<std::string_view>& words) {
  // The least length of 3 demands a character between the quotes, and also turns away a lone
  // quote, which both starts and ends with one.
  if (words.size() != 2 || words[1].size() < 3 || !words[1].starts_with('"') || !words[1].ends_with('"'))
    place.Fail("an include names one part in quotes");
  const std::string part = fmt::format("{}{}", Folder, words[1].substr(1, words[1].size() - 2));
  const std::optional<std::string> text = Resources::Read(part, ".inc");
  if (!text) place.Fail(fmt::format("{}.inc is missing", part));
  return fmt::format("{}\n#line {}", *text, place.line + 1);
}

}  // namespace

Shader::Shader(std::string name, std::string_view source) : name_(std::move(name)) {
  int line = 0;
  for (std::string_view text : Split(source, '\n')) {
    const SourcePlace place{FileName(), ++line};
    // The break goes before each line but the first, so the source ends just as the file does.
    if (line > 1) source_ += '\n';
    // Only a line that begins with the directive counts; an indented one is passed on as it is.
    if (text.starts_with("#include ")) {
      source_ += ReadPart(place, SplitWords(text));
      continue;
    }
    if (text.starts_with("#pragma ") && !ReadPragma(SplitWords(text)))
      place.Fail(fmt::format("cannot make sense of \"{}\"", text));
    source_ += text;
  }
}

ShaderPtr Shader::Load(const std::string& name) {
  std::optional<std::string> source = Resources::Read(std::string(Folder) + name, Extension);
  // A missing file gives null, which lets `Material::Load` go on to look for a markup file.
  return source ? std::make_shared<Shader>(name, *source) : nullptr;
}

std::vector<ShaderPtr> Shader::AllShipped() {
  const std::filesystem::path folder = Engine::Current().ShippedDir() / Folder;
  std::vector<ShaderPtr> shaders;
  for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.extension() != Extension) continue;
    // The path below the folder, without its extension, is the shader's name:
    // Shaders/Unlit/GroundShadow.glsl becomes Unlit/GroundShadow.
    shaders.push_back(Resources::Require<Shader>(file.lexically_relative(folder).replace_extension()));
  }
  return shaders;
}

std::string Shader::Prelude() {
  std::optional<std::string> prelude = Resources::Read(std::string(Folder) + "Prelude", ".inc");
  if (!prelude) throw ContentError(fmt::format("{}Prelude.inc is missing", Folder));
  return std::move(*prelude);
}

PropertyBlock& Shader::Globals() { return Global<GlobalValues>(); }

std::string Shader::FileName() const { return fmt::format("{}{}{}", Folder, name_, Extension); }

bool Shader::ReadPragma(const std::vector<std::string_view>& words) {
  // The words are the directive, the setting and at least one argument, so `subspan(2)` below
  // stays in range.
  if (words.size() < 3) return false;
  const auto arguments = std::span(words).subspan(2);
  if (words[1] == "blend") return ReadMode(blend_, arguments);
  if (words[1] == "depth") return ReadMode(depth_, arguments);
  if (words[1] == "cull") return ReadMode(cull_, arguments);
  if (words[1] == "default") return ReadDefault(defaults_, arguments);
  // A setting of any other name fails here too, and so do more than four instanced floats.
  if (words[1] != "instanced" || arguments.size() > 4) return false;
  // A second `instanced` line replaces the first, whereas `default` lines add up.
  instancedFloats_ = {arguments.begin(), arguments.end()};
  return true;
}

}  // namespace engine
