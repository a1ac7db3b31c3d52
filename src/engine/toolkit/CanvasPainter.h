// Hands the widgets of a root canvas to the renderer in few batches. The canvas adds it to its own object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class CanvasPainter : public Drawable {
 public:
  bool IsSeenBy(const Camera* camera) const override;
  void Draw(DrawList& list) override;

 private:
  std::vector<uint32_t> indices_;  // 0, 1, 2, …
};

}  // namespace engine
