/*
 * Opens a sheet by cloning its template and ends it at most once. Whichever button, key or timer
 * comes first removes the sheet and passes its verdict to the function given to Open. The Describe
 * methods register the names of the fields and button methods.
 */
#include "desktop/HostSheet.h"

#include "engine/assets/Template.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace barricade {

REGISTER_COMPONENT(AdSheet);
REGISTER_COMPONENT(PurchaseSheet);
REGISTER_COMPONENT(QuitSheet);

Ref<HostSheet> HostSheet::Open(const std::string& path, std::function<void(bool accepted)> onEnd) {
  const Ref<SceneObject> object = RequireTemplate(path)->Clone();
  // A change of scene must not take the sheet away before its caller has an answer.
  object->KeepAcrossScenes();
  Ref<HostSheet> sheet = object->Get<HostSheet>();
  sheet->onEnd_ = std::move(onEnd);
  return sheet;
}

void HostSheet::End(bool accepted) {
  // Taking the function out first makes a second End do nothing. It also has to be a local,
  // because DestroyNow removes this sheet with its members. The sheet goes before the call, so the
  // receiver may open another.
  const auto onEnd = std::exchange(onEnd_, nullptr);
  if (!onEnd) return;
  Object().DestroyNow();
  onEnd(accepted);
}

void AdSheet::Describe(Type<AdSheet>& type) {
  type.Field("seconds", &AdSheet::seconds)
      .Field("countdown", &AdSheet::countdown)
      .Field("progress", &AdSheet::progress)
      .Method("Skip", &AdSheet::Skip);
}

void AdSheet::OnUpdate() {
  elapsed_ += Time::RealDelta();
  // Must return at once, since End destroys the sheet. A length of 0 ends here too, before the
  // division below.
  if (elapsed_ >= seconds) return End(true);
  // Rounded up, so the last second shows 1 and 0 never appears.
  countdown->SetText(fmt::format("{}", std::ceil(seconds - elapsed_)));
  progress->SetFillAmount(elapsed_ / seconds);
}

void PurchaseSheet::Describe(Type<PurchaseSheet>& type) {
  type.Field("nameText", &PurchaseSheet::nameText)
      .Field("descriptionText", &PurchaseSheet::descriptionText)
      .Field("priceText", &PurchaseSheet::priceText)
      .Method("Pay", &PurchaseSheet::Pay)
      .Method("Cancel", &PurchaseSheet::Cancel);
}

void PurchaseSheet::SetOffer(const std::string& name, const std::string& description, const std::string& price) {
  nameText->SetText(name);
  descriptionText->SetText(description);
  priceText->SetText(price);
}

void QuitSheet::Describe(Type<QuitSheet>& type) {
  type.Method("Quit", &QuitSheet::Quit).Method("Stay", &QuitSheet::Stay);
}

}  // namespace barricade
