// Presents one hero that the player has just got.
#pragma once

#include "screens/draw/DrawResultDialog.h"

namespace barricade {

class GetAdvanceHeroDialog : public DrawResultDialog {
 public:
  static void Describe(Type<GetAdvanceHeroDialog>& type);
  static void Show(HeroPtr info);

  void OnUIShowArgs(HeroPtr info) { Reveal(info, true); }
  void OnUIClose() override;
};

}  // namespace barricade
