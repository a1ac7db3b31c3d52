/*
 * Turns layer masks into layer numbers and sets them on one object or a whole tree, with -1 passed
 * along as the mark of an unusable mask.
 */
#include "core/util/LayerUtility.h"

#include <bit>

#include "engine/base/Log.h"

namespace barricade::LayerUtility {
namespace {

constexpr int LastLayer = 31;

}  // namespace

int GetLayerIndex(uint32_t layer) {
  // Mask 0x100 has 23 leading zeros and gives 8; an empty mask has 32 and gives -1.
  const int index = LastLayer - std::countl_zero(layer);
  if (index >= 0 && index < LastLayer) return index;
  Log::Error("获取layermask的序号时出错");
  return -1;
}

void SetLayer(SceneObject& g, uint32_t layer) {
  if (const int index = GetLayerIndex(layer); index >= 0) g.layer = index;
}

void SetLayerRecursion(SceneObject& g, uint32_t layer) { SetLayerRecursionByIndex(g, GetLayerIndex(layer)); }

void SetLayerRecursionByIndex(SceneObject& g, int layer) {
  if (layer < 0 || layer > LastLayer) return;
  g.layer = layer;
  for (SceneObject* child : g.Children()) SetLayerRecursionByIndex(*child, layer);
}

}  // namespace barricade::LayerUtility
