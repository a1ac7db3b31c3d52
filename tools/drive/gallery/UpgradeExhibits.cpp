// The research, equipment, dungeon, rebirth and breakthrough screens.
#include "drive/Hands.h"
#include "drive/gallery/Gallery.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "screens/breakthrough/CrossDialog.h"
#include "screens/equipment/BuySparDialog.h"
#include "screens/equipment/EquipDialog.h"
#include "screens/equipment/EquipDrawDialog.h"
#include "screens/equipment/NotEnoughDialogs.h"
#include "screens/rebirth/RebirthDialog.h"
#include "screens/rebirth/RebirthGetMoreStoneDialog.h"
#include "screens/research/ResearchDialog.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

// The half second gives a view that was opened just before time to come up, so that its button is
// there to be tapped.
void Press(std::string_view button) {
  hands::Wait(0.5);
  hands::TapButton(button);
}

// The equipment view opens first, so that the crate's dialog lies over it.
void OpenCrate(bool isAdvance) {
  EquipDialog::Show();
  EquipDrawDialog::Show(isAdvance);
}

// The level is lowered before the dialog opens, so that it finds a gap to jump. With a highest
// level of 64 the player stands at 32; an odd one is rounded down.
void OpenBreakthrough() {
  Services::Common().SetChallengeLevel(Services::Common().MaxLevel() / 2);
  CrossDialog::Show(false);
}

}  // namespace

EXHIBIT(ResearchCards) { ResearchDialog::Show(); }

EXHIBIT(ResearchSkills) {
  ResearchDialog::Show();
  Press("ResearchDialog.SkillTabClick");
}

EXHIBIT(ResearchLines) {
  ResearchDialog::Show();
  Press("ResearchDialog.StudyTabClick");
}

EXHIBIT(ResearchBuffs) {
  ResearchDialog::Show();
  Press("ResearchDialog.BuffTabClick");
}

EXHIBIT(ResearchNoTickets) { TicketNotEnough::Show(); }

EXHIBIT(EquipCollection) { EquipDialog::Show(); }

EXHIBIT(EquipCrate) { OpenCrate(true); }

// The first wait lets the crate's dialog open before its draw button is tapped, and the second
// lets the draw play until the picks can be seen.
EXHIBIT(EquipPicks) {
  OpenCrate(false);
  hands::Wait(0.5);
  hands::TapButton("EquipDrawDialog.OnDrawClick", 1);
  hands::Wait(1);
}

EXHIBIT(EquipNoSpar) { SparNotEnough::Show(true); }

EXHIBIT(EquipBuySpar) { BuySparDialog::Show(false); }

EXHIBIT(DungeonChoice) { MainBoard::Ins()->OnExploreClick(); }

EXHIBIT(DungeonRun) {
  MainBoard::Ins()->OnExploreClick();
  Press("DungeonsDialog.OnChallengeBtnClick");
  hands::Wait(2);
}

EXHIBIT(RebirthMap) { RebirthDialog::Show(); }

EXHIBIT(RebirthHole) {
  RebirthDialog::Show();
  Press("RebirthDialog.OnRebirthClick");
  hands::Wait(1.6);
}

EXHIBIT(RebirthMoreStones) { RebirthGetMoreStoneDialog::Show(32); }

EXHIBIT(CrossJumps) { OpenBreakthrough(); }

// Stops right after the tap, while the breakthrough is still under way. CrossAward takes the same
// steps and differs only in its four seconds of waiting, so a change to the order here belongs
// there too.
EXHIBIT(CrossHole) {
  OpenBreakthrough();
  Press("CrossDialog.NormalBreakThroughBtnClick");
}

EXHIBIT(CrossAward) {
  OpenBreakthrough();
  Press("CrossDialog.NormalBreakThroughBtnClick");
  hands::Wait(4);
}

}  // namespace barricade
