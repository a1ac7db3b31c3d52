// Draws the running engine's frame with OpenGL ES 3. It is the only thing in the engine that needs a GL context.
#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Without a GPU, smoothing edges doubles the cost of a frame, which is too much on few cores or in a large window.
enum class Smoothing { IfAffordable, Always };

// Where the frame is drawn. A context without a window of the screen's size, such as the one for tests and tools, needs
// a buffer of the renderer's own; a window's buffer, which must then have a depth and a stencil buffer and no samples,
// saves that buffer and a copy each frame.
enum class FrameBuffer { Own, Window };

// Make it after the Engine and the context, and let it go before them. The frame has the size of `Screen`.
class FrameRenderer {
 public:
  explicit FrameRenderer(Smoothing smoothing = Smoothing::IfAffordable, FrameBuffer buffer = FrameBuffer::Own);
  ~FrameRenderer();

  // Draws every camera by its depth, then the overlay. Nothing in the scene changes, so frames may be left undrawn.
  // The first frames also compile the shaders, one each, and throw, naming the file, when it is damaged.
  FrameStats Draw();
  // Returns once the last frame has really been drawn, for measuring.
  void Finish();
  // The last frame, opaque. From a window's buffer, only before it is swapped.
  Bitmap ReadBack();

 private:
  class Pipeline;
  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace engine
