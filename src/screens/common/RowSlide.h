// The motion with which a row of a list changes what it shows.
#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace barricade {

// `face` leaves to the left and comes back from the right, each in `seconds`; `whileAway` may be null. It comes back
// to where it is now, so complete its last slide first.
Sequence SlideRow(Owner owner, Ref<SceneObject> face, float seconds, std::function<void()> whileAway);

}  // namespace barricade
