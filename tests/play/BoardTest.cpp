/*
 * Brings a scenario to the main board: it waits for the services, ends the tutorial, lets
 * PreparePlayer act on the loaded services, then waits until the board exists.
 */
#include "play/BoardTest.h"

#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/economy/SignService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/progress/PlotService.h"
#include "model/services/Services.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

void FinishTutorial() {
  Services::Plot().SetGuide(GuideType::Complete);
  ModelPorts::Get().SetGuideType();
  Services::Sign().SignIn();
  for (const RoleType role : {RoleType::Warrior, RoleType::Mage}) {
    // The place is dereferenced at once, so one must be free for both heroes.
    Services::Package().AddHeroByRandom(role, DrawCardType::S)->SetTeam(*Services::Team().AnyNoHeroPlace(), true);
  }
}

}  // namespace

void BoardTest::OpenBoard() {
  // A failed ASSERT leaves this function, so nothing below touches services that have not loaded.
  ASSERT_TRUE(WaitUntil(Services::IsLoaded));
  FinishTutorial();
  PreparePlayer();
  WaitForBoard();
}

void BoardTest::WaitForBoard() {
  ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(MainBoard::Ins()); }));
}

int BoardTest::Diamonds() { return Services::Common().GetItemAmount(ItemType::Diamond); }

}  // namespace barricade
