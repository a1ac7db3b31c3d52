/*
 * Keeps enabled drawables in one shared list.
 */
#include "engine/render/Drawable.h"

#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"

namespace engine {

const std::vector<Drawable*>& Drawable::All() { return ActiveList<Drawable>::All(); }

// False for the overlay, so a drawable that belongs there has to override this.
bool Drawable::IsSeenBy(const Camera* camera) const { return camera && camera->SeesLayer(Object().layer); }

void Drawable::OnEnable() { ActiveList<Drawable>::Add(this); }

void Drawable::OnDisable() { ActiveList<Drawable>::Remove(this); }

}  // namespace engine
