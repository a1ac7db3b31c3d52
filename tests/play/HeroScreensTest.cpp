/*
 * Plays the team, bag, hero and draw screens by tapping their buttons and checks the outcome in
 * the services. Battle time is stopped once the board is open, so coins and items change only
 * through what a test does. Prices are read from the game's own data, and the player is given an
 * amount chosen around them, so the remainder proves that a price was paid once or not at all. Tap
 * and Back wait before they act, which lets the previous motion finish.
 */
#include "model/economy/CommonService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "play/BoardTest.h"
#include "screens/draw/GetAdvanceHeroDialog.h"
#include "screens/draw/GetTenHeroDialog.h"
#include "screens/hero/HeroDetailDialog.h"
#include "screens/hero/HeroLooks.h"
#include "screens/hero/UpSkillDialog.h"
#include "shell/mainboard/MainBoard.h"

namespace barricade {
namespace {

using ::testing::Contains;
using ::testing::Not;

class HeroScreensTest : public BoardTest {
 protected:
  static TeamPlaceInfo& Place(int index) { return *Services::Team().AllPlace().at(index); }
  static HeroPtr Trooper() { return Place(0).HeroInfo; }
  // The hero is random within the role, so tests may rely on the role but not on who comes.
  static HeroPtr Recruit(RoleType role) { return Services::Package().AddHeroByRandom(role, DrawCardType::S); }
  static int Held(ItemType type) { return Services::Common().GetItemAmount(type); }
  static void Hold(ItemType type, int amount) { Services::Common().ChangeItemAmount(type, amount - Held(type)); }

  // The battle stands still, so that it earns nothing meanwhile.
  void SetUp() override {
    OpenBoard();
    Time::SetScale(0);
  }
  void Tap(const std::string& button) {
    Do("wait 0.4");
    Do("tap " + button);
  }
  void Back() {
    Do("wait 0.4");
    Do("key Escape");
  }
  // The wait after the tap covers the whole video, so its reward is due when this returns.
  void Watch(const std::string& button) {
    Tap(button);
    Do("wait 4");
  }
};

TEST_F(HeroScreensTest, ALevelCostsTheCoinsShownAndIsRefusedWithoutThem) {
  const BigInt price = Trooper()->UpgradeCost;
  // Enough for one level with 7 left over: the first tap brings level 2, and the second is refused
  // without touching the 7.
  Services::Common().Coin = price + 7;
  Tap("MainBoard.OnTeamClick");
  EXPECT_THAT(Texts(), Contains(Utils::FormatBigInt(price)));
  Tap("TeamPlaceItem.UpgradeClick");
  Tap("TeamPlaceItem.UpgradeClick");
  EXPECT_THAT(Texts(), Contains("Not enough coins"));
  EXPECT_EQ(Trooper()->Level, 2);
  EXPECT_EQ(Services::Common().Coin, 7);

  // Exactly the next price, now paid from the details: level 3 and 0 coins, and the second tap
  // changes nothing.
  Services::Common().Coin = Trooper()->UpgradeCost;
  Tap("HeroIcon.IconClick");
  Tap("HeroDetailDialog.UpgradeClick");
  Tap("HeroDetailDialog.UpgradeClick");
  EXPECT_EQ(Trooper()->Level, 3);
  EXPECT_EQ(Services::Common().Coin, 0);
}

TEST_F(HeroScreensTest, APlaceOpensForItsDiamondsOrAWholeVideo) {
  const int price = Place(3).Data.DiamondCost;
  // One diamond short must leave the place locked. With 5 more than the price it opens, and
  // exactly those 5 remain.
  Hold(ItemType::Diamond, price - 1);
  Tap("MainBoard.OnTeamClick");
  Tap("TeamPlaceItem.DiamondUnlock");
  EXPECT_FALSE(Place(3).IsUnlock);
  Hold(ItemType::Diamond, price + 5);
  Tap("TeamPlaceItem.DiamondUnlock");
  EXPECT_TRUE(Place(3).IsUnlock);
  EXPECT_EQ(Diamonds(), 5);

  Tap("TeamPlaceItem.OpenByAd");
  TapWhenReady("AdSheet.Skip");
  Do("wait 0.5");
  // A skipped video must not open the place; the whole one below does.
  EXPECT_FALSE(Place(2).IsUnlock);
  Watch("TeamPlaceItem.OpenByAd");
  EXPECT_TRUE(Place(2).IsUnlock);
}

TEST_F(HeroScreensTest, OnlyTheFallenCanBeRevived) {
  Tap("MainBoard.OnTeamClick");
  Do("wait 0.4");
  EXPECT_THAT(Buttons(), Not(Contains("TeamPlaceItem.RevivalClick")));
  // The button to revive appears only once a hero has fallen, so the hero is felled here by hand.
  Trooper()->HeroDead(true);
  Watch("TeamPlaceItem.RevivalClick");
  EXPECT_TRUE(Trooper()->IsFight());
  EXPECT_THAT(Buttons(), Not(Contains("TeamDialog.OnAllRevivalClick")));

  Trooper()->HeroDead(true);
  Watch("TeamDialog.OnAllRevivalClick");
  EXPECT_TRUE(Trooper()->IsFight());
  // Reviving the whole team also closes the team dialog, unlike reviving a single place.
  EXPECT_THAT(Views(), Not(Contains("UI/TeamDialog")));
}

TEST_F(HeroScreensTest, ThePickerFillsPlacesUntilNoneIsFreeAndOnlyATeamWithHeroesDeploys) {
  const HeroPtr first = Trooper();
  Recruit(RoleType::Warrior);
  Place(6).Unlock();
  Recruit(RoleType::Warrior);
  Tap("MainBoard.OnTeamClick");
  Tap("TeamTabItem.OnClick 1");
  // The second team has no heroes yet, so deploying it must leave team 0 active.
  Tap("TeamDialog.OnDeployClick");
  EXPECT_EQ(Services::Team().CurrentActiveTeam, 0);

  Tap("TeamTabItem.OnClick 0");
  Tap("TeamPlaceItem.ChangeClick");
  // The picked hero takes the place of the first one. The next tap sends the first to the free
  // place 6, and the third tap finds no place left.
  Tap("PackageItem.FightClick");
  EXPECT_NE(Trooper(), first);
  Tap("PackageItem.FightClick");
  EXPECT_EQ(Place(6).HeroInfo, first);
  Tap("PackageItem.FightClick");
  EXPECT_THAT(Texts(), Contains("No team has a free place"));

  Back();
  Tap("TeamTabItem.OnClick 1");
  Tap("TeamDialog.OnDeployClick");
  // Place 6 belongs to the second team, which now has a hero and can be deployed.
  EXPECT_EQ(Services::Team().CurrentActiveTeam, 1);
  EXPECT_THAT(Views(), Not(Contains("UI/TeamDialog")));
}

TEST_F(HeroScreensTest, TheBagGrowsByWhatWasPaidAndOffersItsVideoOnce) {
  const int capacity = Services::Package().PackageCount;
  // With two steps up the price is above 45, so nothing is bought. One step back it is 40 for two
  // places, which leaves 5.
  Hold(ItemType::Diamond, 45);
  Tap("MainBoard.OnPackageClick");
  Tap("PackageDialog.ExtendClick");
  Tap("PackageExtendDialog.SliderClick 1");
  Tap("PackageExtendDialog.SliderClick 1");
  Tap("PackageExtendDialog.OkClick");
  EXPECT_EQ(Diamonds(), 45);
  Tap("PackageExtendDialog.SliderClick 0");
  EXPECT_THAT(Texts(), Contains("40"));
  Tap("PackageExtendDialog.OkClick");
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(Services::Package().PackageCount, capacity + 2);

  Tap("PackageDialog.ExtendClick");
  // Leaving the extension dialog brings up the video offer the first time. The second time the
  // same step leads straight back to the bag.
  Back();
  Watch("PackageExtendByAd.OnAdClick");
  EXPECT_EQ(Services::Package().PackageCount, capacity + 3);
  Tap("PackageDialog.ExtendClick");
  Back();
  EXPECT_EQ(TopView(), "UI/PackageDialog");
}

TEST_F(HeroScreensTest, ADismissalPaysChipsAndClosesTheHerosDetails) {
  Recruit(RoleType::Warrior);
  Hold(ItemType::Chip1, 0);
  Tap("MainBoard.OnPackageClick");
  Tap("PackageItem.RemoveHeroClick 1");
  Tap("RemoveHeroDialog.RemoveClick");
  EXPECT_EQ(TopView(), "UI/PackageDialog");

  // The last hero is dismissed from within the details, which must close too, as they would
  // otherwise show a hero who is gone. Place 0 is emptied along with it, and the two dismissals
  // pay 20 chips together.
  Tap("PackageItem.DetailClick");
  Tap("HeroDetailDialog.RemoveClick");
  Tap("RemoveHeroDialog.RemoveClick");
  EXPECT_EQ(TopView(), "UI/PackageDialog");
  EXPECT_THAT(Texts(), Contains("No heroes of this role yet"));
  EXPECT_EQ(Held(ItemType::Chip1), 20);
  EXPECT_FALSE(Place(0).HaveHero());
}

TEST_F(HeroScreensTest, StarsCostStonesAndQualityAndRerollsCostChips) {
  const HeroPtr hero = Trooper();
  hero->StarLevel = 4;
  hero->UpStar();
  // The cost is read after UpStar, so the stones cover exactly the next star and must end at 0.
  Hold(ItemType::IntensifyStone, hero->UpStarCost.Amount);
  // Raising the quality and one reroll take 110 of the 115 chips. With 5 left, the second try must
  // offer no button to pay.
  Hold(ItemType::Chip1, 115);
  HeroDetailDialog::Show(hero);
  Tap("HeroDetailDialog.UpStarClick");
  Tap("HeroDetailDialog.UpQualityClick");
  EXPECT_EQ(hero->Quality, HeroQuality::SR);
  EXPECT_EQ(Held(ItemType::IntensifyStone), 0);
  EXPECT_THAT(Buttons(), Not(Contains("HeroDetailDialog.UpStarClick")));

  Tap("PassiveSkillList.RefreshClick");
  Tap("RefreshSkillDialog.OnClick");
  Do("wait 0.2");
  Tap("PassiveSkillList.RefreshClick");
  Do("wait 0.4");
  EXPECT_THAT(Buttons(), Not(Contains("RefreshSkillDialog.OnClick")));
  EXPECT_EQ(Held(ItemType::Chip1), 5);
}

TEST_F(HeroScreensTest, APaidAttemptCountsOnceHoweverItsResultCloses) {
  ActionSkillInfo& skill = Trooper()->ActionSkill;
  skill.Rank = 1;
  skill.SetQuality();
  // Three ways to leave the result: its own button, the back key and a jump to the board. The
  // attempt has to count once by each of them.
  const std::function<void()> waysOut[] = {[&] { Tap("UpSkillResult.OnClose"); }, [&] { Back(); },
                                           MainBoard::BackToBoard};
  for (const auto& leave : waysOut) {
    const int rank = skill.Rank;
    // A chance of 100 makes success certain, so the rank must rise by exactly one per pass: from 1
    // to 4 over the three. The stones cover one attempt, so 0 left means it was paid once.
    skill.Prob = 100;
    Hold(ItemType::IntensifyStone, skill.UpCost.Amount);
    UpSkillDialog::Show(ActionSkillOf(Trooper()));
    Tap("UpSkillDialog.OnClick");
    leave();
    Do("wait 0.4");
    EXPECT_THAT(Views(), Not(Contains("UI/UpSkillResult")));
    EXPECT_EQ(skill.Rank, rank + 1);
    EXPECT_EQ(Held(ItemType::IntensifyStone), 0);
    MainBoard::BackToBoard();
  }

  // A chance of 0 makes failure certain. The rank stays at 4, and the next attempt is shown with a
  // chance of 10%.
  skill.Prob = 0;
  skill.UpCost.GetThis();
  UpSkillDialog::Show(ActionSkillOf(Trooper()));
  Tap("UpSkillDialog.OnClick");
  Tap("UpSkillResult.OnClose");
  EXPECT_EQ(skill.Rank, 4);
  EXPECT_THAT(Texts(), Contains("Success chance: 10%"));
}

TEST_F(HeroScreensTest, DrawsShowThePickedHeroAndCanBeLeftMidReveal) {
  std::vector<HeroPtr> heroes;
  heroes.reserve(10);
  // Ten heroes over five roles give each role twice. The first is shown without a tap, the last
  // only after it is picked.
  for (int i = 0; i < 10; ++i) heroes.push_back(Recruit(HeroRoles[i % 5]));
  const auto title = [&](int i) { return RoleTag(heroes[i]->Data.RoleType) + heroes[i]->Data.Name(); };
  GetTenHeroDialog::Show(heroes);
  Do("wait 0.7");
  EXPECT_THAT(Texts(), Contains(title(0)));
  Do("tap GetHeroItem.OnClick 9");
  EXPECT_THAT(Texts(), Contains(title(9)));
  Do("key Escape");

  GetAdvanceHeroDialog::Show(heroes[0]);
  Do("wait 0.1");
  // Escape falls in the middle of the reveal, and the board must still be what remains.
  Do("key Escape");
  Do("wait 0.6");
  EXPECT_EQ(TopView(), "UI/MainBoard");
}

}  // namespace
}  // namespace barricade
