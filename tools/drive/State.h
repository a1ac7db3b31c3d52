// What the driver tells of the running game. Looking changes nothing.
#pragma once

#include "core/json/Json.h"

namespace barricade {

JObject DescribeState();
// Starts the count of the running game's lost battles, which is part of its state.
void WatchDefeats();

int CountZombies();

}  // namespace barricade
