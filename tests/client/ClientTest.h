// Fixtures for a client on a scripted host, and for one on the desktop host with a real server.
#pragma once

#include <set>

#include "client/Ports.h"
#include "client/host/Client.h"
#include "engine/input/Key.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"
#include "support/ScriptedHost.h"

namespace barricade {

// Notes what the client asks of the game.
struct RecordingPorts : ClientPorts {
  // Takes the record of granted orders that the last run saved.
  RecordingPorts();

  Ref<UIMod> MenuLayer() override { return menu; }
  void ShowTip(const std::string& text) override { tips.push_back(text); }
  void ShowWaitTip() override { waiting = true; }
  void HideWaitTip() override { waiting = false; }
  void ShowTarloAdDialog(std::function<void(bool)>) override { ++adDialogs; }
  void GrantDiamonds(int amount) override { diamonds += amount; }
  bool WasOrderGranted(const std::string& orderId) override { return grantedOrders.contains(orderId); }
  void NoteOrderGranted(const std::string& orderId) override { grantedOrders.insert(orderId); }
  // The diamonds now, and the record of granted orders in the preferences, as the game's save does.
  void SaveProgress() override;
  // Its save is written at once, unless a test holds it back.
  bool IsProgressSaveDue() override { return saveDue; }

  Ref<UIMod> menu;
  std::vector<std::string> tips;
  bool waiting = false;
  int adDialogs = 0;
  int diamonds = 0;
  int savedDiamonds = 0;
  std::set<std::string> grantedOrders;
  bool saveDue = false;
};

class ClientTest : public EngineTest {
 protected:
  // Puts up the menu layer and runs the client's start-up on the host that is installed, until its first replies
  // have arrived.
  void StartClient();
  // Presses the reachable button that is bound to "Class.Method", and lets what follows from it happen.
  void Tap(const std::string& handler);
  void Press(Key key);

  std::shared_ptr<RecordingPorts> ports;
  Ref<Client> client;
};

class ScriptedClientTest : public ClientTest {
 protected:
  // Every request from now on gets this reply.
  void ServeOnly(std::string body, int status = 200);

  std::shared_ptr<ScriptedHost> host = ScriptedHost::Install();
  std::optional<HttpServer> server;
};

class DesktopClientTest : public ClientTest {
 protected:
  DesktopClientTest();

  void StartOnDesktop(bool tv = false);
  void StartServer();

  TempFolder serverFolder;
  std::optional<LocalServer> server;
  std::string origin;
};

}  // namespace barricade
