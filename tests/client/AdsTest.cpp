/*
 * Follows an ad from its readiness through its pictures to the reward, first on the desktop host
 * in TV mode with a real server, then on a scripted host with chosen replies. Results are watched
 * from outside, through reward callbacks and the tips, wait sign and dialog count in
 * RecordingPorts. Replies arrive in later frames, so the tests step the engine before they look.
 */
#include "ClientTest.h"
#include "client/ads/AdsModule.h"
#include "client/ads/TarloAdInfo.h"
#include "client/host/BuildSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/toolkit/AnchoredRect.h"

namespace barricade {
namespace {

using testing::ElementsAre;
using TvAds = DesktopClientTest;
using Ads = ScriptedClientTest;

TEST_F(TvAds, AnAdIsFetchedPicturedAndRewardedOnce) {
  StartOnDesktop(true);
  const auto ad = client->Ads->TarloAdInfo();
  ASSERT_TRUE(ad);
  std::vector<bool> rewards;
  ad->LoadADTextureAysnc([] {});
  // Both claims on the same ad must be answered, the second with false.
  for (int claim = 0; claim < 2; ++claim) {
    ad->GetReward([&](bool reward) { rewards.push_back(reward); });
    Step(5);
  }
  ASSERT_TRUE(ad->ADTexture && ad->QRCodeTexture);
  EXPECT_THAT(rewards, ElementsAre(true, false));

  client->Ads->ShowTarloAd(nullptr);
  EXPECT_TRUE(ports->waiting);
  Step(3);
  EXPECT_FALSE(ports->waiting);
  EXPECT_EQ(ports->adDialogs, 1);
  const auto next = client->Ads->TarloAdInfo();
  EXPECT_FALSE(next->IsRewarded);

  server.reset();
  // This load is finished when it returns, so the texture can be checked without a step in
  // between.
  next->LoadADTexture();
  EXPECT_TRUE(next->ADTexture) << "from the cache";
}

TEST_F(Ads, EveryBadReplyEndsInAToastAndNoReward) {
  BuildSettings::Current().UseTvConfig();
  StartClient();
  for (const char* reply : {"", "[]", "{}", R"({"code":0,"msg":"none today"})", R"({"code":1,"data":{"id":1}})"}) {
    ServeOnly(reply);
    ports->tips.clear();
    std::vector<bool> rewards;
    client->Ads->ShowTarloAd([&](bool reward) { rewards.push_back(reward); });
    Step(3);
    EXPECT_THAT(rewards, ElementsAre(false)) << reply;
    // Demands exactly one tip, and one with a text, even where the reply brings no message of its
    // own.
    EXPECT_THAT(ports->tips, ElementsAre(testing::Not(""))) << reply;
    EXPECT_FALSE(ports->waiting);
  }
}

TEST_F(Ads, APictureIsNeverReadFromALocalAddress) {
  const std::string file = (engine->ShippedDir() / "Server/Ad.png").string();
  for (const std::string& address : {file, "file://" + file}) {
    const auto ad = std::make_shared<TarloAdInfo>(JObject{{"id", 1}, {"type", 2}, {"url", ""}, {"img", address}});
    ad->LoadADTexture();
    EXPECT_FALSE(ad->ADTexture);
  }
}

// The clock stands on a Wednesday at noon.
TEST_F(Ads, TheHideWindowCoversItsDaysAndHours) {
  StartClient();
  // Days come first, then hours, and Wednesday is day 3. At noon [12,13] hides the ad and [9,12]
  // does not, so the end hour is exclusive. Days 6 to 3 run past the week's end and include
  // Wednesday, while 4 to 2 leave it out. A last day of 7 or a malformed entry hides nothing.
  const std::pair<std::string, bool> cases[] = {
      {"[[1,5],[12,13]]", false}, {"[[3,3],[0,24]]", false},     {"[[6,3],[9,18]]", false},
      {"[[1,5],[9,12]]", true},   {"[[1,5],[13,18]]", true},     {"[[4,2],[0,24]]", true},
      {"[[1,7],[0,24]]", true},   {R"([[1,"x"],[0,24]])", true}, {"[3,[0,24]]", true}};
  for (const auto& [window, shown] : cases) {
    client->Config.AdHideTime = JArray::OptParse(window);
    EXPECT_EQ(client->Ads->IsTarloAdReady(), shown) << window;
  }
}

TEST_F(Ads, ARectangleIsGivenInFractionsFromTheTopLeft) {
  StartClient();
  Screen::SetSize(400, 800);
  // The rectangle spans x 0 to 200 and y 400 to 800, counted upwards. On a 400 by 800 screen that
  // touches the top left corner and gives 0, 0 and half of each side.
  client->Ads->ShowNative(Build(R"(<Object size="200 400" at="100 600"/>)")->Get<AnchoredRect>(), nullptr);
  EXPECT_EQ(std::get<std::string>(host->CallsOf("showNativeAds").at(0)[1]), "0|0|0.5|0.5");
  client->Ads->ShowBox(nullptr, nullptr);
  ExpectError("[AdModule]:ShowBox Rect is NULL");
}

}  // namespace
}  // namespace barricade
