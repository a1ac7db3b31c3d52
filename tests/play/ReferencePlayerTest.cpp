/*
 * Lets the built-in player run the game from the start, once by pointer and once by keys, and
 * checks how far it gets.
 */
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "play/PlayTest.h"

namespace barricade {
namespace {

class ReferencePlayerTest : public PlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReferencePlayerTest, FinishesTheTutorialAndBuildsUpItsSquad) {
  // Must be set before the first command, which starts the game with these options.
  options.tv = GetParam();
  Do("play 300");
  const JObject state = State();
  EXPECT_EQ(state["guide"].AsString(), "Complete");
  EXPECT_GE(state["maxLevel"].AsInt(), 11);
  EXPECT_EQ(state["defeats"].AsInt(), 0);
  EXPECT_GE(Services::Team().CurPlaceHero().size(), 3u);
  EXPECT_THAT(Views(), ::testing::ElementsAre("UI/MainBoard"));
}

INSTANTIATE_TEST_SUITE_P(ByPointerAndByKeys, ReferencePlayerTest, ::testing::Bool());

}  // namespace
}  // namespace barricade
