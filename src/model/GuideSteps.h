// The steps of the guides, by name, and so how many each guide has: its last named step is its last. A step's number
// is that of its view "Plot/<type><number>" and of its words "Guide_<type><number>", so none may change. A step that
// only talks is named for what it tells; the others for what the player is asked to press. The level rewards' steps
// are all talk, and no code asks for one: only their last, which hands the diamonds over, is named.
#pragma once

#include "model/Types.h"

namespace barricade {

// A step carries its guide, so that it cannot be asked for with another guide's type.
struct GuideStep {
  GuideType type;
  int number;
};

namespace AllHeroFightStep {
inline constexpr GuideStep Welcome{GuideType::AllHeroFight, 1};
inline constexpr GuideStep LastTown{GuideType::AllHeroFight, 2};
inline constexpr GuideStep Squad{GuideType::AllHeroFight, 3};
inline constexpr GuideStep Horde{GuideType::AllHeroFight, 4};
}  // namespace AllHeroFightStep

namespace ClickSkillStep {
inline constexpr GuideStep LastBomber{GuideType::ClickSkill, 1};
// The main board's guide skill button, in place of the skill bar.
inline constexpr GuideStep TapAirStrike{GuideType::ClickSkill, 2};
}  // namespace ClickSkillStep

namespace HeroInitStep {
inline constexpr GuideStep OpenRift{GuideType::HeroInit, 1};
// Plays the rift by itself and ends itself.
inline constexpr GuideStep Rift{GuideType::HeroInit, 2};
inline constexpr GuideStep FirstDay{GuideType::HeroInit, 3};
inline constexpr GuideStep FirstRecruit{GuideType::HeroInit, 4};
}  // namespace HeroInitStep

namespace DrawGuideStep {
inline constexpr GuideStep TapResearch{GuideType::DrawGuide, 1};
// The research dialog's draw of all roles, which the guide pays for.
inline constexpr GuideStep TapDrawAll{GuideType::DrawGuide, 2};
// Shown once the new hero's card has closed.
inline constexpr GuideStep CloseResearch{GuideType::DrawGuide, 3};
}  // namespace DrawGuideStep

namespace DeployGuideStep {
inline constexpr GuideStep TapTeam{GuideType::DeployGuide, 1};
// The change button of an empty place of the team dialog.
inline constexpr GuideStep TapEmptyPlace{GuideType::DeployGuide, 2};
// The fight button of a hero in the bag.
inline constexpr GuideStep TapFight{GuideType::DeployGuide, 3};
inline constexpr GuideStep CloseBag{GuideType::DeployGuide, 4};
}  // namespace DeployGuideStep

namespace UpgradeGuideStep {
// Ends at the fifth upgrade, which the guide pays for.
inline constexpr GuideStep TapUpgrade{GuideType::UpgradeGuide, 1};
inline constexpr GuideStep CloseTeam{GuideType::UpgradeGuide, 2};
inline constexpr GuideStep Coins{GuideType::UpgradeGuide, 3};
}  // namespace UpgradeGuideStep

namespace ClickShootStep {
// Any tap on the road; the step ends a few seconds after the first.
inline constexpr GuideStep TapRoad{GuideType::ClickShoot, 1};
inline constexpr GuideStep Gifts{GuideType::ClickShoot, 2};
}  // namespace ClickShootStep

namespace UnlockBarrierStep {
inline constexpr GuideStep TapResearch{GuideType::UnlockBarrier, 1};
inline constexpr GuideStep TapStudyTab{GuideType::UnlockBarrier, 2};
// The unlock button of the barrier's research, free this once.
inline constexpr GuideStep TapUnlock{GuideType::UnlockBarrier, 3};
inline constexpr GuideStep Built{GuideType::UnlockBarrier, 4};
}  // namespace UnlockBarrierStep

namespace Level1000RewardStep {
inline constexpr GuideStep Diamonds{GuideType::Level1000Reward, 6};
}  // namespace Level1000RewardStep

namespace Level2000RewardStep {
inline constexpr GuideStep Diamonds{GuideType::Level2000Reward, 4};
}  // namespace Level2000RewardStep

namespace Level3000RewardStep {
inline constexpr GuideStep Diamonds{GuideType::Level3000Reward, 6};
}  // namespace Level3000RewardStep

// The last step of each guide that has steps.
inline constexpr GuideStep LastSteps[] = {
    AllHeroFightStep::Horde,       ClickSkillStep::TapAirStrike,  HeroInitStep::FirstRecruit,
    DrawGuideStep::CloseResearch,  DeployGuideStep::CloseBag,     UpgradeGuideStep::Coins,
    ClickShootStep::Gifts,         UnlockBarrierStep::Built,      Level1000RewardStep::Diamonds,
    Level2000RewardStep::Diamonds, Level3000RewardStep::Diamonds,
};

// 0 for `None` and `Complete`, which have none.
constexpr int StepCount(GuideType type) {
  for (const GuideStep& last : LastSteps) {
    if (last.type == type) return last.number;
  }
  return 0;
}

}  // namespace barricade
