// Does behind a loading screen what would otherwise stall the frame that first shows something.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

// Each drawn frame prepares one more letter and one more template, so a game that is not drawn pays nothing.
class Preloader : public Drawable {
 public:
  static void Describe(Type<Preloader>& type);

  bool IsSeenBy(const Camera* camera) const override { return !camera; }
  void Draw(DrawList& list) override;

 private:
  std::string letters;
  std::vector<std::string> templates;

  size_t step_ = 0;
};

}  // namespace engine
