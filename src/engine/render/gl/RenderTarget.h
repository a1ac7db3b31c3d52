// An off-screen picture with a depth and stencil buffer, to draw into.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlName.h"

namespace engine {

class RenderTarget {
 public:
  // 0 samples is a plain target.
  explicit RenderTarget(int samples) : samples_(samples) {}

  // Makes it the target of drawing; a new size loses the contents.
  void Bind(int width, int height);
  // `target` must have the same size.
  void CopyTo(const RenderTarget& target) const { CopyTo(target.framebuffer_); }
  void CopyToWindow() const { CopyTo(0); }
  Bitmap Read() const;

 private:
  void CopyTo(unsigned framebuffer) const;

  int samples_;
  int width_ = 0;
  int height_ = 0;
  GlName framebuffer_{GlKind::Framebuffer};
  GlName color_{GlKind::Renderbuffer};
  GlName depth_{GlKind::Renderbuffer};
};

}  // namespace engine
