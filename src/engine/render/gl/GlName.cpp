/*
 * Ties one GL object to the lifetime of a C++ object: the constructor has GL make it, the
 * destructor deletes it. The kind is remembered because each kind has its own delete call. Both
 * ends need the GL context to be current.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

namespace engine {

// For the glGen calls this only reserves a name; the object itself comes into being when it is
// first bound. Programs and shaders exist at once, and give 0 on failure.
GlName::GlName(GlKind kind) : kind_(kind) {
  switch (kind) {
    case GlKind::Buffer:
      glGenBuffers(1, &name_);
      break;
    case GlKind::Texture:
      glGenTextures(1, &name_);
      break;
    case GlKind::Renderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case GlKind::Framebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case GlKind::VertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case GlKind::Program:
      name_ = glCreateProgram();
      break;
    case GlKind::VertexShader:
      name_ = glCreateShader(GL_VERTEX_SHADER);
      break;
    case GlKind::FragmentShader:
      name_ = glCreateShader(GL_FRAGMENT_SHADER);
      break;
  }
}

// GL ignores the name 0 in each of these calls.
GlName::~GlName() {
  switch (kind_) {
    case GlKind::Buffer:
      glDeleteBuffers(1, &name_);
      break;
    case GlKind::Texture:
      glDeleteTextures(1, &name_);
      break;
    case GlKind::Renderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
    case GlKind::Framebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case GlKind::VertexArray:
      glDeleteVertexArrays(1, &name_);
      break;
    case GlKind::Program:
      glDeleteProgram(name_);
      break;
    case GlKind::VertexShader:
    case GlKind::FragmentShader:
      glDeleteShader(name_);
      break;
  }
}

}  // namespace engine
