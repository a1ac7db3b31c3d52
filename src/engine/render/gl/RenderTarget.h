// A picture with a depth and stencil buffer, to draw into: off screen, or the window's own buffer.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlName.h"

namespace engine {

class RenderTarget {
 public:
  // 0 samples is a plain target.
  explicit RenderTarget(int samples, bool hasAlpha = true) : samples_(samples), hasAlpha_(hasAlpha) {}
  // The buffer of the context's window, which must have the depth and stencil that drawing needs.
  static RenderTarget Window();

  // Makes it the target of drawing; a new size loses the contents.
  void Bind(int width, int height);
  // `target` must have the same size.
  void CopyTo(const RenderTarget& target) const;
  Bitmap Read() const;
  bool HasAlpha() const { return hasAlpha_; }

 private:
  unsigned Framebuffer() const { return isWindow_ ? 0 : framebuffer_; }

  int samples_;
  bool hasAlpha_;
  bool isWindow_ = false;
  int width_ = 0;
  int height_ = 0;
  GlName framebuffer_{GlKind::Framebuffer};
  GlName color_{GlKind::Renderbuffer};
  GlName depth_{GlKind::Renderbuffer};
};

}  // namespace engine
