/*
 * Clones the shared backdrop into the guide layer on creation and removes it on destruction.
 */
#include "shell/guide/PlotAlphaBg.h"

#include "core/resources/UResources.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "shell/common/Views.h"
#include "shell/guide/ModPlot.h"

namespace barricade {

REGISTER_COMPONENT(PlotAlphaBg);

void PlotAlphaBg::Describe(Type<PlotAlphaBg>& type) { type.Field("alpha", &PlotAlphaBg::alpha); }

void PlotAlphaBg::OnCreate() {
  _bg = UResources::Load<SceneObject>(Backdrop)->Clone(ModPlot::Ins()->Object());
  // First among its siblings, so the layer's views are drawn over it.
  _bg->SetSiblingIndex(0);
  Image& image = *_bg->GetInChildren<Image>();
  image.raycastTarget = false;
  image.SetAlpha(alpha);
}

void PlotAlphaBg::OnDestroy() {
  // The clone belongs to the layer, so it would outlive this component.
  if (_bg) _bg->Destroy();
}

}  // namespace barricade
