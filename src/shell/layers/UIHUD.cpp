/*
 * Turns the camera held in UiCamera on or off; the field must be set before that.
 */
#include "shell/layers/UIHUD.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"

namespace barricade {

REGISTER_COMPONENT(UIHUD);

void UIHUD::Describe(Type<UIHUD>& type) { type.Field("UiCamera", &UIHUD::UiCamera); }

void UIHUD::EnableUICamera(bool enable) { UiCamera->SetEnabled(enable); }

}  // namespace barricade
