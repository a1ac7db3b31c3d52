// The shapes in which a tween can travel from its start to its end.
#pragma once

#include "engine/base/Enum.h"

namespace engine {

NAMED_ENUM(Ease, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint,
           OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           Linear, Spring, InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic);

// The share of the way covered at `t`, from 0 to 1. Spring, back and elastic overshoot; the exponential ones miss
// their flat end by a thousandth. A value outside the enumeration is linear.
float Eased(Ease ease, float t);

}  // namespace engine
