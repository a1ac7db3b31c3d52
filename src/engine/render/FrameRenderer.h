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

// Make it after the Engine and the context, and let it go before them. The context needs no depth buffer and must
// not be multisampled: the frame is drawn off screen at the size of `Screen`, then copied.
class FrameRenderer {
 public:
  explicit FrameRenderer(Smoothing smoothing = Smoothing::IfAffordable);
  ~FrameRenderer();

  // Draws every camera by its depth, then the overlay. Nothing in the scene changes, so frames may be left undrawn.
  // The first frames also compile the shaders, one each, and throw, naming the file, when it is damaged.
  FrameStats Draw();
  // Copies the last frame to the window's buffer, ready to be swapped.
  void Present();
  // Returns once the last frame has really been drawn, for measuring.
  void Finish();
  // The last frame, opaque.
  Bitmap ReadBack();

 private:
  class Pipeline;
  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace engine
