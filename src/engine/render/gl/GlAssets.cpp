/*
 * Copies textures, meshes and shaders into GL objects. A texture is either uploaded whole, perhaps
 * without its finest levels on a small screen, or has only its changed rows replaced, and then its
 * mipmaps are made again. Shaders are compiled as two stages of one source, linked, and asked for
 * their uniforms. The texture functions work on whatever is bound to GL_TEXTURE_2D, so
 * GlTexture::Upload binds first, and it reports back to the texture last, as that may free the
 * texels.
 */
#include "engine/render/gl/GlAssets.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/render/Screen.h"

namespace engine {
namespace {

// Smaller levels would mix neighbours in an atlas.
constexpr int LastMipLevel = 2;

// How many of the finest levels the screen cannot show. One is left out only when the next is exactly half its size,
// as the device would have made it.
int LevelsToLeaveOut(const Texture& texture) {
  // Halve knows only four-byte texels, and only a mipmapped texture would be drawn from its
  // smaller levels anyway.
  if (!texture.atUiScale || texture.filter != TextureFilter::Mipmapped || texture.Format() != TextureFormat::Rgba) {
    return 0;
  }
  // A screen of 540 pixels for a layout of 1080 must count as a half.
  constexpr float Tolerance = 1e-3f;
  int levels = 0;
  // At a UI scale of 0.5 the first test is 0.5 * 2 = 1 and passes, the second is 0.5 * 4 = 2 and
  // fails, so one level goes. At 0.25 two go, but a width of 102 stops at one, since 51 is odd.
  while (levels < LastMipLevel && Screen::UiScale() * static_cast<float>(2 << levels) <= 1 + Tolerance &&
         (texture.Width() >> levels) % 2 == 0 && (texture.Height() >> levels) % 2 == 0) {
    ++levels;
  }
  return levels;
}

// Four bytes a texel; each one of the result is the mean of a square of four.
std::vector<uint8_t> Halve(std::span<const uint8_t> texels, int width, int height) {
  const size_t rowBytes = size_t{4} * width;
  std::vector<uint8_t> half(texels.size() / 4);
  uint8_t* to = half.data();
  for (int y = 0; y + 1 < height; y += 2) {
    const uint8_t* below = texels.data() + y * rowBytes;
    const uint8_t* above = below + rowBytes;
    // Two texels, eight bytes, are taken at a time from each of two rows.
    for (size_t byte = 0; byte + 4 < rowBytes; byte += 8) {
      // The 2 added to the sum rounds to the nearest value: 1, 1, 2 and 2 add up to 6, and (6 + 2)
      // / 4 gives 2, where 6 / 4 would give 1.
      for (size_t channel = byte; channel < byte + 4; ++channel) {
        *to++ =
            static_cast<uint8_t>((below[channel] + below[channel + 4] + above[channel] + above[channel + 4] + 2) / 4);
      }
    }
  }
  return half;
}

// The internal format, format and type that glTexImage2D takes. GL ES accepts only certain
// combinations, so they are chosen together.
struct TexelLayout {
  GLint stored;
  GLenum channels;
  GLenum type;
};

TexelLayout LayoutOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::Rgba:
      return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case TextureFormat::Shorts:
      // Integer texels need the _INTEGER channel order; the plain one is for values that are read
      // as fractions.
      return {GL_RGBA16UI, GL_RGBA_INTEGER, GL_UNSIGNED_SHORT};
    case TextureFormat::Alpha:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
  }
  // Reached only by a value outside the enum.
  throw std::logic_error("A texture has no known format");
}

void UploadTexels(const Texture& texture, int levelsLeftOut) {
  int width = texture.Width();
  int height = texture.Height();
  std::span<const uint8_t> texels = texture.Bytes();
  // Owns the halved texels that the span points to, so it must outlive the upload.
  std::vector<uint8_t> smaller;
  for (int level = 0; level < levelsLeftOut; ++level) {
    // Halve returns a new vector before the old one is replaced, so it can read from the level
    // that this variable still holds.
    smaller = Halve(texels, width, height);
    texels = smaller;
    width /= 2;
    height /= 2;
  }
  const TexelLayout layout = LayoutOf(texture.Format());
  // GL expects rows padded to 4 bytes by default, while these are packed: a row of 5 one-byte
  // texels would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, width, height, 0, layout.channels, layout.type, texels.data());
  if (texture.Format() == TextureFormat::Alpha) {
    // A one-channel texture is sampled as (r, 0, 0, 1). The swizzle turns that into (1, 1, 1, r),
    // white with the texel as its alpha.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
  }
}

void UploadRows(const Texture& texture, int first, int count) {
  // An edit of no rows leaves an empty range.
  if (count == 0) return;
  const TexelLayout layout = LayoutOf(texture.Format());
  const size_t rowBytes = texture.Bytes().size() / static_cast<size_t>(texture.Height());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, layout.channels, layout.type,
                  texture.Bytes().subspan(rowBytes * static_cast<size_t>(first)).data());
}

// Before the texels, which lets the driver allocate only the levels that will be sampled.
void SetSampling(const Texture& texture, int levelsLeftOut) {
  // GL cannot filter integer textures; with a linear filter they would count as incomplete.
  const TextureFilter filter = texture.Format() == TextureFormat::Shorts ? TextureFilter::Nearest : texture.filter;
  const GLint enlarging = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarging);
  // The last level stays the same size whatever is left out: without the finest, the old level 2
  // is level 1 of the copy. Other filters have level 0 alone, and must say so for the texture to
  // be complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                  filter == TextureFilter::Mipmapped ? LastMipLevel - levelsLeftOut : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// `getStatus` and `getLog` are the pair of functions for a stage or for a program.
void RequireSuccess(const Shader& shader, GLuint object, GLenum step, auto getStatus, auto getLog) {
  GLint succeeded = 0;
  getStatus(object, step, &succeeded);
  if (succeeded) return;
  // A log longer than the array is cut off, and still ends in a zero.
  std::array<char, 2048> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("{}: {}", shader.FileName(), log.data()));
}

GlName CompileStage(const Shader& shader, GlKind kind) {
  GlName stage(kind);
  // The version must come first in the text. VERTEX is defined for the vertex stage alone, which
  // is how one source serves both. The #line directive restarts the count after the prelude, so
  // that errors are numbered by the shader's own lines.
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
    // GL lists an array as one uniform, with "[0]" at the end of its name.
    glGetActiveUniform(program, i, name.size(), nullptr, &length, &type, name.data());
    uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type});
  }
  return uniforms;
}

}  // namespace

void GlTexture::Upload(const Texture& texture) {
  const int leaveOut = LevelsToLeaveOut(texture);
  // Levels of the former sizes would otherwise stay beside the new ones.
  if (leaveOut != levelsLeftOut) {
    name = GlName(GlKind::Texture);
    // No range of rows matches revision 0, so the new, empty texture gets a whole upload.
    revision = 0;
  }
  levelsLeftOut = leaveOut;
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows are copied alone only into a copy at full size.
  const std::optional<std::pair<int, int>> rows = texture.RowsChangedSince(revision);
  if (rows && levelsLeftOut == 0) {
    UploadRows(texture, rows->first, rows->second);
  } else {
    SetSampling(texture, levelsLeftOut);
    UploadTexels(texture, levelsLeftOut);
  }
  revision = texture.Revision();
  // Needed after a change of rows too, as the smaller levels would still show the old texels. GL
  // makes no mipmaps for integer formats.
  if (texture.filter == TextureFilter::Mipmapped && texture.Format() != TextureFormat::Shorts) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // After the last use of the texels. The texture now counts changed rows from the revision stored
  // above, so a later edit of rows can be copied alone.
  texture.Uploaded();
}

bool GlTexture::Outdated(const Texture& texture) const { return LevelsToLeaveOut(texture) != levelsLeftOut; }

void GlMesh::Upload(const Mesh& mesh) {
  const auto vertexBytes = std::as_bytes(std::span(mesh.Shape().vertices));
  const auto indexBytes = std::as_bytes(std::span(mesh.Shape().triangles));
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexBytes), vertexBytes.data(), GL_STATIC_DRAW);
  // This binding belongs to the vertex array that is bound at the time, and changes it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indexBytes), indexBytes.data(), GL_STATIC_DRAW);
}

void GlProgram::Upload(const Shader& shader) {
  // Both stages are deleted on return, but GL keeps an attached shader until its program lets go
  // of it.
  const GlName vertexStage = CompileStage(shader, GlKind::VertexShader);
  const GlName fragmentStage = CompileStage(shader, GlKind::FragmentShader);
  glAttachShader(name, vertexStage);
  glAttachShader(name, fragmentStage);
  glLinkProgram(name);
  RequireSuccess(shader, name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  // Locations are settled by linking, so they are asked for only now.
  uniforms = ListUniforms(name);
}

}  // namespace engine
