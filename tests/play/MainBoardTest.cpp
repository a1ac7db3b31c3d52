/*
 * Exercises the main board and what lies over it: videos, dialogs, toasts, fades, the result
 * banner, sound and the fit to the screen. The tests press buttons through the driver or call the
 * static `Show` and fade functions, then read views, reachable buttons and texts. Many of the
 * waits fall just before or just after a moment that matters, so changing one can void what the
 * test proves.
 */
#include "shell/mainboard/MainBoard.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/toolkit/AnchoredRect.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "model/services/MiscConfig.h"
#include "play/BoardTest.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Black.h"
#include "shell/common/CommonDialog.h"
#include "shell/common/CommonTip.h"
#include "shell/common/WaitTip.h"
#include "shell/layers/ScreenFit.h"
#include "shell/mainboard/GameResult.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

using namespace ::testing;

using MainBoardTest = BoardTest;

// Counts the sounds now playing from that clip, so 1 also rules out the clip being started twice.
int Sounding(const std::string& clip) { return Mixer::Current().CountSounding(*Resources::Require<AudioClip>(clip)); }

TEST_F(MainBoardTest, TheDiamondVideoPaysOnlyWhenWatchedToItsEnd) {
  const int before = Diamonds();
  // Leaves the video running: the button first asks for confirmation, and the pause lets the video
  // begin.
  const auto startVideo = [&] {
    Do("tap MainBoard.DiamondClick");
    TapWhenReady("CommonDialog.ConfirmClick");
    Do("wait 0.3");
  };
  startVideo();
  EXPECT_EQ(Sounding("Audio/Music"), 0);
  // Gives up the video early; the two seconds after it leave time for a wrong payment to show and
  // for the music to return.
  Do("key Escape");
  Do("wait 2");
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(Sounding("Audio/Music"), 1);

  startVideo();
  EXPECT_TRUE(WaitUntil([&] { return Diamonds() == before + MiscConfig::Get().AdReward; }, 8));
}

TEST_F(MainBoardTest, ALockedFeatureOnlyNamesItsLevel) {
  const MiscConfig& config = MiscConfig::Get();
  // The expected levels come from the configuration, so the test holds when they are changed
  // there.
  for (const auto& [button, level] : {std::pair{"MainBoard.OnExploreClick", config.WorldUnlock},
                                      std::pair{"MainBoard.OnDoubleAttackClick", config.DoubleAttackUnlock}}) {
    Do(fmt::format("tap {}", button));
    Do("wait 0.3");
    EXPECT_THAT(Texts(), Contains(fmt::format("Opens at level {}", level)));
    // The message is a text over the board, not a view of its own.
    EXPECT_THAT(Views(), ElementsAre("UI/MainBoard"));
  }
}

TEST_F(MainBoardTest, EachPressOfBackClosesOneViewAndTheLastAsksToQuit) {
  // The same presses must work with the focus for a remote control switched off and on.
  for (const bool remote : {false, true}) {
    SCOPED_TRACE(remote);
    FocusManager::Ins()->SetEnable(remote);
    // Both dialogs' callbacks refer to this list, and both dialogs are closed before the pass
    // ends.
    Names cancelled;
    CommonDialog::Confirm("lower", nullptr, [&] { cancelled.push_back("lower"); });
    Do("wait 0.1");
    CommonDialog::Confirm("upper", nullptr, [&] { cancelled.push_back("upper"); });
    Do("wait 0.1");
    Do("key Escape");
    EXPECT_THAT(cancelled, ElementsAre("upper"));
    Do("wait 0.1");
    Do("key Escape");
    Do("wait 0.1");
    EXPECT_THAT(cancelled, ElementsAre("upper", "lower"));
    // The press that closed the last dialog must not open the quit sheet as well.
    EXPECT_THAT(Buttons(), Not(Contains("QuitSheet.Quit")));

    Do("key Escape");
    Do("wait 0.1");
    EXPECT_THAT(Buttons(), Contains("QuitSheet.Quit"));
    // Back also closes the quit sheet, which leaves a plain board for the second pass.
    Do("key Escape");
    Do("wait 0.1");
    EXPECT_THAT(Buttons(), Contains("MainBoard.OnTeamClick"));
  }
}

TEST_F(MainBoardTest, TheWaitTipHoldsBackTapsAndTheBackKeyUntilItHides) {
  CommonDialog::Alert("notice");
  WaitTip::Show(1);
  // Pressed while the tip is up. The notice is still there once the tip has gone, so the press was
  // dropped and not kept for later.
  Do("key Escape");
  EXPECT_THAT(Buttons(), IsEmpty());
  Do("wait 1.1");
  EXPECT_THAT(Buttons(), Contains("CommonDialog.ConfirmClick"));
}

TEST_F(MainBoardTest, ANewToastReplacesTheLastAndRunsItsFullTimeWhileTheGameIsFrozen) {
  // Stops game time, so the toasts must run on a clock that ignores the scale.
  Time::SetScale(0);
  CommonTip::Show("first");
  Do("wait 0.5");
  CommonTip::Show("second");
  // By now 2.2 seconds have passed since the first toast and 1.7 since the second. A toast is gone
  // by 2.1 seconds, so the first one's end must not take the second away.
  Do("wait 1.7");
  EXPECT_THAT(Texts(), AllOf(Contains("second"), Not(Contains("first"))));
  Do("wait 0.4");
  EXPECT_THAT(Texts(), Not(Contains("second")));
}

TEST_F(MainBoardTest, ANewFadeDropsTheRestOfTheLast) {
  Names calls;
  Black::FadeOutIn(
      1, [&] { calls.push_back("dark"); }, [&] { calls.push_back("clear"); });
  // Past the dark point of the one-second fade but before its end, so "clear" is still due when
  // the new fade drops it.
  Do("wait 0.6");
  Black::FadeIn(0.5f, [&] { calls.push_back("second clear"); });
  Do("wait 0.6");
  EXPECT_THAT(calls, ElementsAre("dark", "second clear"));
  EXPECT_THAT(Buttons(), Contains("MainBoard.OnTeamClick"));
}

TEST_F(MainBoardTest, OnlyALoseBannerThatRunsToItsEndOpensTheRebirthDialog) {
  GameResult& result = *MainBoard::Ins()->GameResult;
  result.Show(ShowType::Lose);
  Do("wait 1");
  EXPECT_THAT(Texts(), Contains("Overrun!"));
  result.Show(ShowType::Pass);
  // The lose banner began 3.1 seconds ago, well past the 1.7 seconds after which a whole one opens
  // the dialog, so being replaced has cancelled it.
  Do("wait 2.1");
  EXPECT_THAT(Texts(), AllOf(Not(Contains("Overrun!")), Not(Contains("Next wave!"))));
  EXPECT_EQ(TopView(), "UI/MainBoard");

  result.Show(ShowType::Lose);
  Do("wait 1.7");
  EXPECT_THAT(Views(), ElementsAre("UI/MainBoard", "UI/RebirthDialog"));
}

TEST_F(MainBoardTest, ButtonsClickUnlessMutedAndVolumesAreKept) {
  Do("tap MainBoard.OnExploreClick");
  EXPECT_EQ(Sounding("Audio/click"), 1);
  // Both settings are changed just before the restart and read back from the new game's audio
  // manager.
  AudioManager::Ins()->sfxPlayer->SetEnable(false);
  AudioManager::Ins()->musicPlayer->SetVol(0.4f);

  GetDriver().Restart();
  WaitForBoard();
  Do("tap MainBoard.OnExploreClick");
  EXPECT_EQ(Sounding("Audio/click"), 0);
  EXPECT_EQ(AudioManager::Ins()->musicPlayer->Vol(), 0.4f);
}

TEST_F(MainBoardTest, TheBoardKeepsAllItsButtonsInsideTheGameAreaOfAnyScreen) {
  // `screen` is in pixels and `area` in layout units. The bars are the thickness of the top and
  // left edges, 0 where the edge is inactive.
  struct Case {
    Vec2 screen, area;
    float topBar, leftBar;
  };
  Do("wait 0.1");
  // The buttons at the starting size are the standard for the sizes below.
  const Names buttons = Buttons();
  const auto thickness = [](const AnchoredRect& bar, int axis) {
    return bar.Object().IsActive() ? bar.Size()[axis] : 0;
  };
  // A bar takes half of what the area leaves over, rounded. 1440x3200 is 1080x2400 in layout
  // units, so (2400 - 2338.56) / 2 = 30.72 gives 31. 1280x720 is 3413.33 wide at a height of 1920,
  // so (3413.33 - 1440) / 2 = 986.67 gives 987. The other two screens match their areas exactly.
  for (const Case& given : {Case{{1440, 3200}, {1080, 2338.56f}, 31, 0}, Case{{1536, 2048}, {1440, 1920}, 0, 0},
                            Case{{1280, 720}, {1440, 1920}, 0, 987}, Case{{540, 960}, {1080, 1920}, 0, 0}}) {
    SCOPED_TRACE(given.screen.x);
    Screen::SetSize(static_cast<int>(given.screen.x), static_cast<int>(given.screen.y));
    Do("wait 0.1");
    const ScreenFit& fit = *ScreenFit::Ins();
    EXPECT_LT(glm::distance(fit.GameArea->Size(), given.area), 0.01f);
    EXPECT_EQ(thickness(*fit.TopEdge, 1), given.topBar);
    EXPECT_EQ(thickness(*fit.LeftEdge, 0), given.leftBar);
    EXPECT_EQ(Buttons(), buttons);
    EXPECT_THAT(ClippedTexts(), IsEmpty());
  }
}

TEST_F(MainBoardTest, ANotchShrinksTheBoardButNotTheBackdrop) {
  Screen::SetSize(1080, 1920);
  // Takes the top 192 pixels away, leaving 1728 of 1920.
  Screen::SetSafeArea({{0, 0}, {1080, 1728}});
  CommonDialog::Alert("notice");
  Do("wait 0.1");
  const ScreenFit& fit = *ScreenFit::Ins();
  EXPECT_NEAR(fit.SafeArea->ScreenRect().Max().y, 1728, 0.5f);
  // The height stays 1920 layout units though it covers 1728 pixels, so the board is scaled down
  // and not cut.
  EXPECT_NEAR(fit.SafeArea->Size().y, 1920, 0.5f);
  const Rect backdrop = World::Current().FindFirst<FullScreen>()->Object().Get<AnchoredRect>()->ScreenRect();
  // Adds the distance of the corner from the origin to the difference in size, so both together
  // must be off by less than a pixel.
  EXPECT_LT(glm::length(backdrop.min) + glm::distance(backdrop.size, Screen::Size()), 1);
}

}  // namespace
}  // namespace barricade
