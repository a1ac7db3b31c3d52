// The easing table of the tween components, under the names that templates use.
#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace barricade {

// In the order of the engine's `Ease`, which supplies the shapes. `punch` is linear.
NAMED_ENUM(EaseType, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic, easeInQuart,
           easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine, easeOutSine,
           easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear,
           spring, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic,
           easeOutElastic, easeInOutElastic, punch);

namespace EaseManager {

float EasingFromType(float start, float end, float t, EaseType type);
// Between two angles in degrees, the short way round.
float clerp(float start, float end, float value);
// A swing that dies away; 0 at both ends.
float punch(float amplitude, float value);

}  // namespace EaseManager
}  // namespace barricade
