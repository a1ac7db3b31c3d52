/*
 * Starts a client on whichever host is installed and plays mouse and key input into it, running
 * frames so that the effects arrive. Host and server address must be set before StartClient, which
 * StartOnDesktop takes care of. RecordingPorts reads its granted orders from the preferences, so a
 * later run knows what an earlier one saved.
 */
#include "ClientTest.h"

#include "client/host/BuildSettings.h"
#include "core/localization/LocalizedDict.h"
#include "desktop/DesktopHost.h"
#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "ui/focus/FocusManager.h"
#include "ui/stack/UIMod.h"

namespace barricade {
namespace {

constexpr double SettleSeconds = 0.5;

constexpr const char* GrantedOrdersKey = "Test.GrantedOrders";

}  // namespace

RecordingPorts::RecordingPorts() {
  const std::string granted = Global<Preferences>().GetString(GrantedOrdersKey);
  for (const std::string_view id : Split(granted, ',')) {
    if (!id.empty()) grantedOrders.emplace(id);
  }
}

// Only the orders reach the preferences; the diamonds go to a field of this object, so the ports
// of the next start begin with none.
void RecordingPorts::SaveProgress() {
  savedDiamonds = diamonds;
  Global<Preferences>().SetString(GrantedOrdersKey, fmt::format("{}", fmt::join(grantedOrders, ",")));
}

void ClientTest::StartClient() {
  LocalizedDict::Ins().UnLoad();
  for (const char* table : {"ScriptText", "UIPrefabText"}) LocalizedDict::Ins().Load(table);
  Resources::Provide("UI/AlphaBG.xml", R"(<Use template="Kit/Backdrop"/>)");
  ports = std::make_shared<RecordingPorts>();
  ports->menu = Build(R"(<Object layer="UI"><Canvas/><NativeBackPress/></Object>)")->Add<UIMod>();
  ClientPorts::Install(ports);
  client = Client::Create();
  client->Init();
  // A failure here leaves StartClient but not the test that called it.
  ASSERT_TRUE(RunUntil(Client::IsInited, 30));
  RunFor(SettleSeconds);
}

void ClientTest::Tap(const std::string& handler) {
  for (const SurveyedControl& control : SurveyControls()) {
    if (!control.reachableAt || std::ranges::count(control.handlers, handler) == 0) continue;
    InputFeed::MoveMouse(*control.reachableAt);
    // Press and release fall in separate frames, so that the client sees the button both down and
    // up.
    for (const bool down : {true, false}) {
      InputFeed::SetMouseButton(MouseButton::Left, down);
      Step();
    }
    return RunFor(SettleSeconds);
  }
  FAIL() << handler << " cannot be reached";
}

void ClientTest::Press(Key key) {
  for (const bool down : {true, false}) {
    InputFeed::SetKey(key, down);
    Step();
  }
  RunFor(SettleSeconds);
}

void ScriptedClientTest::ServeOnly(std::string body, int status) {
  // Port 0 lets the system pick a free port, so the address changes with each call and has to be
  // passed on again.
  server.emplace(0,
                 [reply = ServerReply{status, "text/html", std::move(body)}](const ServerRequest&) { return reply; });
  BuildSettings::Current().UseServer(server->Origin());
}

DesktopClientTest::DesktopClientTest() { StartServer(); }

void DesktopClientTest::StartOnDesktop(bool tv) {
  HostRuntime::Install(std::make_shared<DesktopHost>(tv));
  BuildSettings::Current().UseServer(origin);
  if (tv) {
    BuildSettings::Current().UseTvConfig();
    FocusManager::Ins()->SetEnable(true);
  }
  StartClient();
}

void DesktopClientTest::StartServer() {
  // The first start takes a free port, later ones reuse it: an origin ending in ":8123" gives
  // 8123. A client that is already running therefore finds the server again.
  const int port = origin.empty() ? 0 : std::stoi(origin.substr(origin.rfind(':') + 1));
  origin = server.emplace(serverFolder.Path(), engine->ShippedDir(), port).Origin();
}

}  // namespace barricade
