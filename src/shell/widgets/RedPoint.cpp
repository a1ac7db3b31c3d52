/*
 * Passes a badge's changes on to its parent, which keeps a count of lit children and shows itself
 * while that is above zero.
 */
#include "shell/widgets/RedPoint.h"

#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(RedPoint);

void RedPoint::SetParent(Ref<RedPoint> parent) {
  _parentPoint = std::move(parent);
  Object().SetActive(false);
  _parentPoint->Object().SetActive(false);
}

void RedPoint::SetState(bool state) {
  Object().SetActive(state);
  // Repeated states must stop here, or the parent would count one child twice.
  if (!_parentPoint || state == _state) return;
  _parentPoint->SetCount(state);
  _state = state;
}

void RedPoint::SetCount(bool state) {
  _count = std::max(0, _count + (state ? 1 : -1));
  Object().SetActive(_count > 0);
}

}  // namespace barricade
