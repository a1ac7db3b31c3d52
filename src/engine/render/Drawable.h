// The base of every component that puts something on the screen.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawList;

// A subclass that overrides OnEnable or OnDisable calls these too.
class Drawable : public Component {
 public:
  // Those that are enabled on an active object, oldest first.
  static const std::vector<Drawable*>& All();

  // Null asks about the overlay, which is drawn over all cameras. By default: the cameras that see the object's layer.
  virtual bool IsSeenBy(const Camera* camera) const;
  // Called once for each camera that sees it, and only in frames that are drawn. Must leave the scene as it is.
  virtual void Draw(DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
