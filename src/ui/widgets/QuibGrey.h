// Greys out images and buttons with one shared material. Remote-control focus passes over what is greyed.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/Graphic.h"

namespace barricade::QuibGrey {

// Null, with an error logged, when the shader is missing.
const MaterialPtr& UI_Default_Grey_Mat();

// `originMaterial` is the one to go back to; null is the default one.
void SetGreyMaterial(Graphic& image, bool grey, MaterialPtr originMaterial = nullptr);
// Every active image on and below the object.
void SetChildrenGrey(SceneObject& obj, bool grey);
// Greys the button and makes it deaf unless `enable`.
void SetBtnDisableGrey(Control& btn, bool enable);
bool IsGrey(const Graphic& image);

}  // namespace barricade::QuibGrey
