// Short forms of `./run bench soak`.

#include "drive/soak/KillTrial.h"
#include "play/PlayTest.h"

namespace barricade {
namespace {

class SoakTest : public PlayTest {
 protected:
  void UseRoughly() {
    // Makes 600 random inputs in all, with the board command after each 200.
    for (int round = 0; round < 3; ++round) {
      Do("monkey 200");
      Do("board");
    }
  }
};

TEST_F(SoakTest, ANewGameSurvivesRandomInputs) { UseRoughly(); }

TEST_F(SoakTest, AnAdvancedGameSurvivesRandomInputs) {
  Do("sample");
  UseRoughly();
}

// The trial reports failure by throwing, so any exception that escapes it fails the test.
TEST_F(SoakTest, AKillLeavesTheLastWholeSave) { EXPECT_NO_THROW(RunKillTrial(folder.Path(), 6)); }

}  // namespace
}  // namespace barricade
