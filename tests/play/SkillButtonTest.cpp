/*
 * Taps skill buttons on a running main board and checks the toasts, the video offer and the unlock
 * announcement that follow. Bomb is the skill under test, and its shared SkillInfo is read and
 * changed in place. SetUp returns only once the game state is Play, as taps in some other states
 * are refused.
 */
#include "battle/flow/GameManager.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "model/upgrades/SkillService.h"
#include "play/BoardTest.h"
#include "shell/common/CommonDialog.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

using namespace ::testing;

constexpr const char* TapBomb = "tap SkillButton.OpenClick";

class SkillButtonTest : public BoardTest {
 protected:
  // Makes the player's level exactly the one Bomb unlocks at, so its button works from the start.
  void PreparePlayer() override { Services::Common().SetMaxLevel(Bomb().Data.Unlock); }
  void SetUp() override {
    OpenBoard();
    ASSERT_TRUE(WaitUntil([] { return GameManager::Ins()->GameState == GameState::Play; }));
  }

  static SkillInfo& Bomb() { return Services::Skill().GetSkillInfo(SkillType::Bomb); }
  static bool IsOffered() { return MainBoard::Ins()->Object().FindDescendant("Skill1")->Find("Video")->IsActive(); }

  void ExpectToast(const std::string& command, const std::string& text) {
    Do(command);
    Do("wait 0.3");
    EXPECT_THAT(Texts(), Contains(text));
  }

  // Fires afresh until the draw comes out that way.
  void FireUntilOffer(bool offered) {
    // The offer is drawn at random, so each try clears the cooldown, tells the listeners and taps
    // again. After 60 misses FAIL leaves only this helper, and the calling test runs on.
    for (int tries = 0; tries < 60; ++tries) {
      Bomb().CdStamp = 0;
      Bomb().OnSkillChange.Raise(false);
      Do(TapBomb);
      if (IsOffered() == offered) return;
    }
    FAIL() << "The draw never came out that way";
  }
};

TEST_F(SkillButtonTest, EveryRefusalSaysWhy) {
  ExpectToast("tap SkillButton.OpenClick 1", "This skill unlocks at level 28");
  for (const auto& [state, text] : {std::pair{GameState::LevelSwitch, "Wait until the next area begins"},
                                    std::pair{GameState::Lose, "Wait until a hero is back in the fight"}}) {
    GameManager::Ins()->GameState = state;
    ExpectToast(TapBomb, text);
    // A refused tap must not start the cooldown.
    EXPECT_FALSE(Bomb().IsCoolDown());
  }
  GameManager::Ins()->GameState = GameState::Play;
  FireUntilOffer(false);
  ExpectToast(TapBomb, "This skill is still cooling down");
}

TEST_F(SkillButtonTest, OnlyAWholeVideoUsesTheOfferAndTheCooldownGoesOn) {
  FireUntilOffer(true);
  // The shot that brought the offer also set this stamp; neither the broken-off video nor the
  // whole one may move it.
  const int64_t end = Bomb().CdStamp;
  Do(TapBomb);
  Do("wait 0.3");
  Do("key Escape");
  Do("wait 0.3");
  EXPECT_TRUE(IsOffered());

  GameManager::Ins()->GameState = GameState::Play;
  Do(TapBomb);
  Do("wait 3.5");
  EXPECT_FALSE(IsOffered());
  EXPECT_EQ(Bomb().CdStamp, end);
}

TEST_F(SkillButtonTest, AnUnlockIsAnnouncedOnceTheScreenIsFreeEvenIfTheBarWasHidden) {
  EXPECT_EQ(TopView(), "UI/MainBoard") << "a skill unlocked from the start is not announced";
  CommonDialog::Alert("busy", [] {});
  MainBoard::Ins()->ChangeGuideSkill(true);
  // Lowering the requirement to the level already reached unlocks the skill without a level
  // change, while the bar is hidden and the alert is open.
  Services::Skill().GetSkillInfo(SkillType::ElectricBarrier).Data.Unlock = Services::Common().MaxLevel();
  MainBoard::Ins()->ChangeGuideSkill(false);
  Do("wait 1");
  EXPECT_THAT(Views(), Not(Contains("UI/UnlockFunctionDialog")));
  EXPECT_TRUE(Services::Skill().ShowRedPoint);

  TapWhenReady("CommonDialog.ConfirmClick");
  TapWhenReady("UnlockFunctionDialog.OnCloseClick");
  ASSERT_TRUE(WaitUntil([&] { return TopView() == "UI/ClickByUnlock"; }, 3));
  TapWhenReady("SkillButton.OpenClick");
  EXPECT_EQ(TopView(), "UI/MainBoard");
}

}  // namespace
}  // namespace barricade
