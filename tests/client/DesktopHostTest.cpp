/*
 * Exercises the desktop host's own versions of device functions, with its sheets for videos,
 * interstitials and quitting, through the client's modules and key presses. Closing times are
 * pinned by running to just before the expected moment and then just past it. Each video that ends
 * adds its status to `watched`, so one still playing shows as a missing entry.
 */
#include "ClientTest.h"
#include "client/ads/AdsModule.h"
#include "client/native/NativeModule.h"
#include "desktop/HostSheet.h"
#include "engine/host/HostFunctions.h"
#include "engine/toolkit/ScreenSurvey.h"

namespace barricade {
namespace {

using testing::ElementsAre;

class Desktop : public DesktopClientTest {
 protected:
  void ShowVideo() {
    client->Ads->ShowVideo("", nullptr, [this](const JObject& end) { watched.push_back(end["Status"].AsBool()); });
    RunFor(0.5);
  }

  static bool SheetIsOpen() { return static_cast<bool>(World::Current().FindFirst<HostSheet>()); }

  std::vector<bool> watched;
};

TEST_F(Desktop, KnowsEveryFunction) {
  StartOnDesktop();
  for (const auto& [name, id] : std::span(funcIdMap).subspan(1)) {
    try {
      HostRuntime::Current().Call(NativeModule::GetJavaIns(), NativeModule::getFunc(name), {});
    } catch (const std::out_of_range&) {
      // Known, but it wants its arguments.
    }
  }
  EXPECT_THROW(HostRuntime::Current().Call(NativeModule::GetJavaIns(), "fly", {}), std::invalid_argument);
}

TEST_F(Desktop, AVideoCountsOnlyWhenWatchedToItsEnd) {
  StartOnDesktop();
  ShowVideo();
  EXPECT_TRUE(ClippedTexts().empty());
  Tap("AdSheet.Skip");
  ShowVideo();
  Press(Key::Escape);
  EXPECT_THAT(watched, ElementsAre(false, false));

  // Game time stands still from here, so the video has to run on real time.
  Time::SetScale(0);
  ShowVideo();
  EXPECT_FALSE(client->Ads->IsVideoReady(""));
  // ShowVideo has already run 0.5 seconds, so this reaches 2.8 with the video still going; the
  // next 0.4 reach 3.2, past its end.
  RunFor(2.3);
  EXPECT_EQ(watched.size(), 2u);
  RunFor(0.4);
  EXPECT_THAT(watched, ElementsAre(false, false, true));
  EXPECT_FALSE(SheetIsOpen());
}

TEST_F(Desktop, AnInterstitialClosesItself) {
  StartOnDesktop();
  std::string heard;
  client->Ads->ShowInter(
      "", [&](auto&) { heard += "start "; }, [&](auto&) { heard += "finish"; });
  RunFor(1.8);
  EXPECT_EQ(heard, "start ");
  RunFor(0.4);
  EXPECT_EQ(heard, "start finish");
}

class DesktopKeys : public Desktop, public testing::WithParamInterface<bool> {};

TEST_P(DesktopKeys, TheBackKeyAsksBeforeQuitting) {
  const bool tv = GetParam();
  StartOnDesktop(tv);
  Press(Key::Escape);
  EXPECT_TRUE(SheetIsOpen());
  Press(Key::Escape);
  EXPECT_FALSE(SheetIsOpen());
  EXPECT_FALSE(engine->QuitRequested());
  Press(Key::Escape);
  // With focus on, Return presses the focused button, so the focus has to move to the one that
  // quits first.
  if (tv) Press(Key::Left);
  Press(Key::Return);
  EXPECT_TRUE(engine->QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutFocus, DesktopKeys, testing::Bool());

}  // namespace
}  // namespace barricade
