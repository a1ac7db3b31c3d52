/*
 * Manages drawing into a framebuffer whose storage is made on the first Bind and again whenever
 * the size changes. Copying and reading use the size of the last Bind, so that must come first.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace engine {

RenderTarget RenderTarget::Window() {
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
  RenderTarget window(0, alphaBits > 0);
  window.isWindow_ = true;
  return window;
}

void RenderTarget::Bind(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  glViewport(0, 0, width, height);
  // The window's size is remembered too, since CopyTo and Read need it, but its storage belongs to
  // the context.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (isWindow_) return;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color_, hasAlpha_ ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::CopyTo(const RenderTarget& target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// GL cannot read pixels from a multisampled framebuffer, so such a target must first be copied to
// a plain one.
Bitmap RenderTarget::Read() const {
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width_;
  Bitmap bitmap{width_, height_, std::vector<uint8_t>(rowBytes * height_)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  // GL delivers the bottom row first.
  bitmap.FlipRows();
  return bitmap;
}

}  // namespace engine
