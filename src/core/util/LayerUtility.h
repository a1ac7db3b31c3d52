// Between layer masks and layer numbers.
#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace barricade::LayerUtility {

// The number of the mask's highest bit. An empty mask, or one with bit 31, is logged as an error and gives -1.
int GetLayerIndex(uint32_t layer);
constexpr uint32_t GetLayerMaskFromIndex(int index) { return layers::Mask(index); }

// A mask or number that names no layer changes nothing.
void SetLayer(SceneObject& g, uint32_t layer);
void SetLayerRecursion(SceneObject& g, uint32_t layer);
void SetLayerRecursionByIndex(SceneObject& g, int layer);

}  // namespace barricade::LayerUtility
