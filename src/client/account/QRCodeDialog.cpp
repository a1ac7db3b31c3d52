#include "client/account/QRCodeDialog.h"

#include "client/Ports.h"
#include "engine/toolkit/Image.h"
#include "ui/stack/ShowArgs.h"
#include "ui/stack/UIMod.h"
#include "ui/widgets/QRGenerator.h"

namespace barricade {

REGISTER_COMPONENT(QRCodeDialog);

void QRCodeDialog::Describe(Type<QRCodeDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("imgQRCode", &QRCodeDialog::imgQRCode)
      .Method("OnUIShowArgs", &QRCodeDialog::OnUIShowArgs);
}

void QRCodeDialog::Show(const std::string& URL) {
  ClientPorts::Get().MenuLayer()->Overlay({"UI/AlphaBG", ITEM_NAME}, ShowArgs(&QRCodeDialog::OnUIShowArgs, URL));
}

void QRCodeDialog::OnUIShowArgs(const std::string& url) { imgQRCode->SetTexture(QRGenerator::EncodeString(url)); }

}  // namespace barricade
