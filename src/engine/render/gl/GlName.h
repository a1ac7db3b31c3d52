// Owns one OpenGL object.
#pragma once

#include <utility>

namespace engine {

enum class GlKind { Buffer, Texture, Renderbuffer, Framebuffer, VertexArray, Program, VertexShader, FragmentShader };

class GlName {
 public:
  explicit GlName(GlKind kind);
  GlName(GlName&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
  // Swapping hands the object held here to `other`, whose destructor or next owner then deals with
  // it. No name is held twice or lost, and self-assignment changes nothing.
  GlName& operator=(GlName&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlName();

  operator unsigned() const { return name_; }

 private:
  GlKind kind_;
  unsigned name_ = 0;
};

}  // namespace engine
