// The game on a TV, by arrows, confirm and back alone. `gallery` with --tv makes the first check of every exhibit.
#include "core/util/Timer.h"
#include "drive/Hands.h"
#include "drive/RemoteCheck.h"
#include "drive/gallery/Gallery.h"
#include "drive/gallery/SamplePlayer.h"
#include "engine/base/Random.h"
#include "engine/toolkit/Control.h"
#include "play/BoardTest.h"
#include "shell/mainboard/AwardBox.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

using namespace ::testing;

class RemoteTest : public BoardTest {
 protected:
  void SetUp() override { options.tv = true; }

  void ExpectNoFaultIn(const Names& exhibits) {
    const TempFolder saves;
    VisitExhibits(GetDriver(), exhibits, saves.Path(),
                  [](const std::string& name) { EXPECT_THAT(FindRemoteFaults(), IsEmpty()) << name; });
  }

  void ConfirmOn(const std::string& handler) {
    const std::vector<hands::ReachableButton> buttons = hands::ReachableButtons();
    const auto button = std::ranges::find(buttons, handler, &hands::ReachableButton::name);
    ASSERT_NE(button, buttons.end()) << handler;
    FocusManager::Ins()->Focus(button->control->Object().Get<FocusItem>());
    Do("key Return");
    Do("wait 0.5");
  }
};

TEST_F(RemoteTest, TheArrowsReachAllOfTheBoardAndNothingUnderACover) {
  ExpectNoFaultIn({"HudAtWork", "HudWaiting", "CrossHole"});
}

TEST_F(RemoteTest, TheArrowsReachAllOfADialogAndBackLeaves) { ExpectNoFaultIn({"ResearchBuffs", "DailyAchievements"}); }

// Presses change what is shown: lists are filled anew, buttons go, and dialogs open over each other.
TEST_F(RemoteTest, RandomKeysNeverLoseTheFocus) {
  constexpr std::array Keys{Key::Left, Key::Right, Key::Up, Key::Up, Key::Down, Key::Return, Key::Return, Key::Escape};
  BecomeSamplePlayer(GetDriver());
  RandomSource random(1);
  for (int press = 0; press < 60; ++press) {
    const auto key = Keys.at(random.Range(0, static_cast<int>(Keys.size())));
    if (key == Key::Escape && !Timer::IsDialogShow()) continue;
    hands::PressKey(key);
    hands::Wait(key == Key::Return ? 0.35 : 0.1);
    ASSERT_TRUE(WaitUntil([] { return !FindFocusFault(); }, 1)) << *FindFocusFault() << " in " << TopView();
  }
}

TEST_F(RemoteTest, TheFocusStaysInARowWhoseButtonGoes) {
  BecomeSamplePlayer(GetDriver());
  for (const char* handler : {"MainBoard.OnResearchClick", "ResearchDialog.BuffTabClick", "ShopBuffItem.BuyClick"})
    ConfirmOn(handler);
  EXPECT_EQ(FocusManager::Ins()->CurrentFocusItem->Object().Parent()->name, "Owned");
}

TEST_F(RemoteTest, TheSupplyCrateOpensAndAVideoPays) {
  OpenBoard();
  Do("wait 2");
  AwardBox::Show();
  Do("wait 0.2");
  ConfirmOn("AwardBoxButton.OnClick");
  EXPECT_EQ(TopView(), "UI/CoinAwardDialog");
  Do("key Escape");
  Do("wait 0.5");

  const int diamonds = Diamonds();
  ConfirmOn("MainBoard.DiamondClick");
  Do("key Return");
  EXPECT_TRUE(WaitUntil([&] { return Diamonds() > diamonds && !FindFocusFault(); }, 8));
}

}  // namespace
}  // namespace barricade
