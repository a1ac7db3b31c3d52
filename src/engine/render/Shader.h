// A GLSL ES program with the drawing state that belongs to it. docs/CONTENT.md describes the file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/render/DeviceAsset.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

NAMED_ENUM(BlendMode, Off, Alpha, Premultiplied, Add);
// `Once` is `Test`, but of all that is drawn this way only the first reaches a pixel, so overlaps blend no darker.
NAMED_ENUM(DepthMode, Off, Test, Write, Once);
NAMED_ENUM(CullMode, Off, Back);

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

class Shader : public DeviceAsset {
 public:
  // Puts in the parts that `#include "Name"` lines name. Throws, naming the file and line, on a pragma that makes no
  // sense or a part that is missing.
  Shader(std::string name, std::string_view source);

  // For `Resources::Load<Shader>`: the file Shaders/`name`.glsl.
  static ShaderPtr Load(const std::string& name);
  static std::vector<ShaderPtr> AllShipped();
  // The declarations that stand before every shader's source.
  static std::string Prelude();
  // The values that every shader sees.
  static PropertyBlock& Globals();

  const std::string& Name() const { return name_; }
  std::string FileName() const;
  const std::string& Source() const { return source_; }
  BlendMode Blend() const { return blend_; }
  DepthMode Depth() const { return depth_; }
  CullMode Cull() const { return cull_; }
  const PropertyBlock& Defaults() const { return defaults_; }
  // The floats, at most four, that travel with each instance, so that renderers differing in them are drawn at once.
  const std::vector<std::string>& InstancedFloats() const { return instancedFloats_; }

 private:
  bool ReadPragma(const std::vector<std::string_view>& words);

  std::string name_;
  std::string source_;
  BlendMode blend_ = BlendMode::Off;
  DepthMode depth_ = DepthMode::Write;
  CullMode cull_ = CullMode::Back;
  PropertyBlock defaults_;
  std::vector<std::string> instancedFloats_;
};

}  // namespace engine
