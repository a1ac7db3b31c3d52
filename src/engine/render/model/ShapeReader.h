// Reads one shape of a model: <Box>, <Cylinder>, <Cone>, <Sphere>, <Dome>, <Prism>, <Quad>, <Disc> or <Plate>.
#pragma once

#include "engine/assets/Markup.h"
#include "engine/render/Mesh.h"

namespace engine {

// Deformed and painted, but not yet placed.
Geometry ReadShape(const Element& element);

}  // namespace engine
