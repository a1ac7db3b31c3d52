/*
 * Fills the list of a tab whenever that tab is chosen. Products are asked of the store on each
 * visit, so a list that arrives late appears on the next one, while the packs are read from their
 * tables and kept for the dialog's lifetime.
 */
#include "screens/shop/ShopDialog.h"

#include "client/host/Client.h"
#include "client/purchase/IAPModule.h"
#include "engine/reflect/Type.h"
#include "model/services/Loading.h"
#include "shell/common/Views.h"
#include "shell/widgets/TabButton.h"
#include "ui/widgets/SimpleScroller.h"

namespace barricade {
namespace {

void ShowProducts(SimpleScroller& scroller, SceneObject& unreachable) {
  std::vector<std::shared_ptr<IAPProduct>> products = Client::Ins()->IAP->GetProductList();
  // Tested before the video's entry goes in, since from then on the list is never empty. With no
  // products, the scroller still gets one entry.
  unreachable.SetActive(products.empty());
  // The empty entry is the free video.
  products.insert(products.begin(), nullptr);
  scroller.SetDatas(std::as_const(products));
}

void ShowPacks(SimpleScroller& scroller, std::vector<ShopItem>& packs, const std::string& table) {
  // An empty list means not yet read, so later visits reuse the packs.
  if (packs.empty()) packs = ReadTable<ShopItem>(table);
  scroller.SetDatas(packs);
}

}  // namespace

REGISTER_COMPONENT(ShopDialog);

void ShopDialog::Describe(Type<ShopDialog>& type) {
  type.Base<UIBehaviour>()
      .Field("diamondScroller", &ShopDialog::diamondScroller)
      .Field("sparScroller", &ShopDialog::sparScroller)
      .Field("ticketScroller", &ShopDialog::ticketScroller)
      .Field("tabButton", &ShopDialog::tabButton)
      .Field("unreachableObj", &ShopDialog::unreachableObj)
      .Method("OnUIShowArgs", &ShopDialog::OnUIShowArgs);
}

void ShopDialog::Show(int index) { OpenDialog<ShopDialog>(index); }

void ShopDialog::OnUIShowArgs(int index) {
  tabButton->Init([this](int tab) { OnTabClick(tab); }, index);
  // The opening tab is filled here directly, without relying on the tab button to call back. An
  // index other than the three tabs fills nothing.
  OnTabClick(index);
}

void ShopDialog::OnTabClick(int index) {
  if (index == DiamondTab) ShowProducts(*diamondScroller, *unreachableObj);
  if (index == SparTab) ShowPacks(*sparScroller, _sparList, "ShopSpar");
  if (index == TicketTab) ShowPacks(*ticketScroller, _ticketList, "ShopTicket");
}

}  // namespace barricade
