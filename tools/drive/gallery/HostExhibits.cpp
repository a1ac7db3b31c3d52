// The account views, and the sheets of the desktop host.
#include "client/account/QRCodeDialog.h"
#include "client/account/TLPassUI.h"
#include "client/host/Client.h"
#include "desktop/HostSheet.h"
#include "drive/gallery/Gallery.h"
#include "engine/scene/World.h"

namespace barricade {
namespace {

// Show must run first, because the panel is chosen on the first TLPassUI found in the world, which
// Show has to have put there by the time it returns. With none there, `at(0)` throws, so the
// exhibit fails here rather than calling through a missing object.
void OpenAccount(void (TLPassUI::*showPanel)()) {
  TLPassUI::Show(Client::Ins()->Config.TarloAppID, nullptr, false);
  std::invoke(showPanel, *World::Current().FindAll<TLPassUI>().at(0));
}

// The callback takes its bool and does nothing with it, so a sheet is only put on view here and no
// exhibit acts on its result.
Ref<HostSheet> OpenSheet(const std::string& name) {
  return HostSheet::Open("Host/" + name, [](bool) {});
}

}  // namespace

EXHIBIT(AccountAgreement) { OpenAccount(&TLPassUI::ShowUserAgreement); }
EXHIBIT(AccountLogin) { OpenAccount(&TLPassUI::ShowLogin); }
EXHIBIT(AccountRegister) { OpenAccount(&TLPassUI::ShowRegister); }
EXHIBIT(AccountFindPassword) { OpenAccount(&TLPassUI::ShowFindPassword); }
EXHIBIT(AccountRealName) { OpenAccount(&TLPassUI::ShowBindCard); }
EXHIBIT(AccountQRCode) { QRCodeDialog::Show("http://localhost/feedback"); }

EXHIBIT(HostVideo) { OpenSheet("VideoSheet"); }
EXHIBIT(HostInterstitial) { OpenSheet("InterstitialSheet"); }
EXHIBIT(HostQuit) { OpenSheet("QuitSheet"); }
EXHIBIT(HostPurchase) {
  OpenSheet("PurchaseSheet").As<PurchaseSheet>()->SetOffer("Pouch of diamonds", "330 diamonds", "$4.99");
}

}  // namespace barricade
