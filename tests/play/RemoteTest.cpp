// The game on a TV, by arrows, confirm and back alone. `gallery` with --tv makes the same check of every exhibit.
#include "drive/RemoteCheck.h"
#include "drive/gallery/Gallery.h"
#include "play/PlayTest.h"

namespace barricade {
namespace {

using namespace ::testing;

class RemoteTest : public PlayTest, public WithParamInterface<std::vector<std::string>> {
 protected:
  RemoteTest() { options.tv = true; }

  TempFolder saves;
};

TEST_P(RemoteTest, TheArrowsReachEveryButtonAndBackLeaves) {
  VisitExhibits(GetDriver(), GetParam(), saves.Path(),
                [](const std::string& name) { EXPECT_THAT(FindRemoteFaults(), IsEmpty()) << name; });
}

INSTANTIATE_TEST_SUITE_P(Screens, RemoteTest,
                         Values(std::vector<std::string>{"HudAtWork", "DungeonRun", "Settings"},
                                std::vector<std::string>{"HeroTeam", "HeroBag", "ResearchLines"}));

}  // namespace
}  // namespace barricade
