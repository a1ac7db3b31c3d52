// The fixture of whole-game scenarios: driver commands against a fresh game with a fixed seed and start time.
//
//   Do("wait 5");
//   Do("tap MainBoard.OnShopClick");
//   EXPECT_THAT(Views(), Contains("UI/ShopDialog"));
#pragma once

#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace barricade {

// A test fails if an error was logged that it did not claim with `ExpectError`.
class PlayTest : public ::testing::Test {
 protected:
  using Names = std::vector<std::string>;

  // Wednesday 2025-01-15 12:00 UTC.
  static constexpr int64_t StartTime = 1736942400;

  PlayTest();
  ~PlayTest() override;

  // Runs on each new engine. Override it to provide content or a save first, or to start another scene.
  virtual void StartGame(Game& game) { game.Start(); }

  // Starts the game on first use, so a test can change `options` before. Call it before touching the game directly.
  Driver& GetDriver();

  // A command that fails ends the test.
  JObject Do(const std::string& command);
  // The error of a command that must fail.
  std::string Refused(const std::string& command);
  // False when the condition still does not hold after that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  // Waits until the button can be reached and has come to rest, then taps it.
  void TapWhenReady(const std::string& button, double seconds = 30);

  JObject State() { return Do("state"); }
  Names Views() { return StateList("views"); }
  Names Buttons() { return StateList("buttons"); }
  Names Texts() { return StateList("texts"); }

  // Claims the errors logged so far. There must be one at least, and each must contain `text`.
  void ExpectError(const std::string& text = "");

  TempFolder folder;
  Options options;

 private:
  Names StateList(std::string_view field);

  std::optional<Driver> driver_;
};

}  // namespace barricade
