// Shows a web address as a QR code, on a TV, where there is no browser to open it in.
#pragma once

#include <string>

#include "ui/stack/UIBehaviour.h"

namespace engine {
class RawImage;
}

namespace barricade {

class QRCodeDialog : public UIBehaviour {
 public:
  static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

  static void Describe(Type<QRCodeDialog>& type);
  static void Show(const std::string& URL);

  void OnUIShowArgs(const std::string& url);

 private:
  Ref<RawImage> imgQRCode;
};

}  // namespace barricade
