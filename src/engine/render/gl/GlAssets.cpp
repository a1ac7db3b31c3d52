#include "engine/render/gl/GlAssets.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Smaller levels would mix neighbours in an atlas.
constexpr int LastMipLevel = 2;

void UploadTexels(const Texture& texture) {
  const auto upload = [&](GLint stored, GLenum channels, GLenum type) {
    glTexImage2D(GL_TEXTURE_2D, 0, stored, texture.Width(), texture.Height(), 0, channels, type,
                 texture.Bytes().data());
  };
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  switch (texture.Format()) {
    case TextureFormat::Rgba:
      upload(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
      break;
    case TextureFormat::Floats:
      upload(GL_RGBA32F, GL_RGBA, GL_FLOAT);
      break;
    case TextureFormat::Alpha:
      upload(GL_R8, GL_RED, GL_UNSIGNED_BYTE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
      for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
      }
      break;
  }
}

// Before the texels, which lets the driver allocate only the levels that will be sampled.
void SetSampling(const Texture& texture) {
  const TextureFilter filter = texture.Format() == TextureFormat::Floats ? TextureFilter::Nearest : texture.filter;
  const GLint enlarging = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, filter == TextureFilter::Mipmapped ? LastMipLevel : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// `getStatus` and `getLog` are the pair of functions for a stage or for a program.
void RequireSuccess(const Shader& shader, GLuint object, GLenum step, auto getStatus, auto getLog) {
  GLint succeeded = 0;
  getStatus(object, step, &succeeded);
  if (succeeded) return;
  std::array<char, 2048> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("{}: {}", shader.FileName(), log.data()));
}

GlName CompileStage(const Shader& shader, GlKind kind) {
  GlName stage(kind);
  const std::string source =
      fmt::format("#version 300 es\n{}{}\n#line 1\n{}", kind == GlKind::VertexShader ? "#define VERTEX\n" : "",
                  Shader::Prelude(), shader.Source());
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  RequireSuccess(shader, stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  return stage;
}

std::vector<GlProgram::Uniform> ListUniforms(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<GlProgram::Uniform> uniforms;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &length, &type, name.data());
    uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type});
  }
  return uniforms;
}

}  // namespace

void GlTexture::Upload(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name);
  SetSampling(texture);
  UploadTexels(texture);
  if (texture.filter == TextureFilter::Mipmapped && texture.Format() != TextureFormat::Floats) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  texture.Uploaded();
}

void GlMesh::Upload(const Mesh& mesh) {
  const auto vertexBytes = std::as_bytes(std::span(mesh.Shape().vertices));
  const auto indexBytes = std::as_bytes(std::span(mesh.Shape().triangles));
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexBytes), vertexBytes.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indexBytes), indexBytes.data(), GL_STATIC_DRAW);
}

void GlProgram::Upload(const Shader& shader) {
  const GlName vertexStage = CompileStage(shader, GlKind::VertexShader);
  const GlName fragmentStage = CompileStage(shader, GlKind::FragmentShader);
  glAttachShader(name, vertexStage);
  glAttachShader(name, fragmentStage);
  glLinkProgram(name);
  RequireSuccess(shader, name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  uniforms = ListUniforms(name);
}

}  // namespace engine
