// What the driver tells of the running game. Looking changes nothing.
#pragma once

#include "core/json/Json.h"

namespace barricade {

JObject DescribeState();

int CountZombies();

}  // namespace barricade
