// The opening motion of the views that announce something gained.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
}

namespace barricade {

// After a beat of real time the content fades in from the right, and the title is stamped onto it.
void PlayStampEntry(Ref<CanvasGroup> content, Ref<SceneObject> title);

}  // namespace barricade
