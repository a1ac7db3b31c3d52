// The game on a TV, by arrows, confirm and back alone. `gallery` with --tv makes the first check of every exhibit.
#include "core/util/Timer.h"
#include "drive/Hands.h"
#include "drive/RemoteCheck.h"
#include "drive/gallery/Gallery.h"
#include "drive/gallery/SamplePlayer.h"
#include "engine/assets/Resources.h"
#include "engine/base/Engine.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Control.h"
#include "engine/toolkit/ScrollView.h"
#include "model/economy/CommonService.h"
#include "model/economy/SignService.h"
#include "model/heroes/PackageService.h"
#include "model/heroes/TeamService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "play/BoardTest.h"
#include "screens/bag/PackageDialog.h"
#include "screens/hero/HeroDetailDialog.h"
#include "screens/sign/SignDialog.h"
#include "shell/layers/ModMenu.h"
#include "shell/mainboard/AwardBox.h"
#include "shell/mainboard/MainBoard.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusManager.h"

namespace barricade {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two faults for the remote check to find: a button that goes, leaving only the way out, and one that opens a view
// that nothing leaves.
class Planted : public Component {
 public:
  static void Describe(Type<Planted>& type) { type.Method("Vanish", &Planted::Vanish).Method("Trap", &Planted::Trap); }

  void Vanish() { Object().SetActive(false); }
  void Trap() { ModMenu::Ins()->Overlay({"UI/AlphaBG", "Test/Trap"}); }
};
REGISTER_COMPONENT(Planted);

class RemoteTest : public BoardTest {
 protected:
  void SetUp() override { options.tv = true; }

  void ExpectNoFaultIn(const Names& exhibits) {
    const TempFolder saves;
    VisitExhibits(GetDriver(), exhibits, saves.Path(),
                  [](const std::string& name) { EXPECT_THAT(FindRemoteFaults(), IsEmpty()) << name; });
  }

  // The Nth reachable button bound to that handler.
  static Ref<FocusItem> ItemOf(const std::string& handler, size_t index = 0) {
    std::vector<hands::ReachableButton> buttons = hands::ReachableButtons();
    std::erase_if(buttons, [&](const auto& button) { return button.name != handler; });
    return index < buttons.size() ? buttons[index].control->Object().Get<FocusItem>() : nullptr;
  }

  void ConfirmOn(const std::string& handler, size_t index = 0) {
    const Ref<FocusItem> item = ItemOf(handler, index);
    ASSERT_TRUE(item) << handler;
    // As an arrow would, which leaves the first focus behind.
    if (const Ref<FocusItem> from = FocusManager::Ins()->CurrentFocusItem) from->ReleaseFirst();
    FocusManager::Ins()->Focus(item);
    Do("key Return");
    Do("wait 0.5");
  }

  static std::string Focused() {
    const Ref<FocusItem> item = FocusManager::Ins()->CurrentFocusItem;
    return item ? item->Object().name : "";
  }

  // All that the player has, coins aside.
  std::string Wealth() { return State()["items"].ToString(); }
};

TEST_F(RemoteTest, TheArrowsReachAllOfTheBoardAndNothingUnderACover) {
  ExpectNoFaultIn({"HudAtWork", "HudWaiting", "CrossHole"});
}

// Only a press of OK shows either of them.
TEST_F(RemoteTest, TheCheckPressesOkAsAPlayerWould) {
  OpenBoard();
  Resources::Provide("Test/Planted.xml", R"(<Use template="Kit/Dialog">
    <Use template="Kit/Button" name="Vanish" at="100 300" onClick="Planted.Vanish"><Planted/></Use>
    <Use template="Kit/Button" name="Trap" at="400 -250" onClick="Planted.Trap"><Planted/></Use></Use>)");
  Resources::Provide("Test/Trap.xml", R"(<Use template="Kit/Dialog" close="false"><Use template="Kit/Button"/></Use>)");
  ModMenu::Ins()->Overlay({"UI/AlphaBG", "Test/Planted"});
  Do("wait 1");
  EXPECT_THAT(FindRemoteFaults(), ElementsAre("OK on Panel/Vanish, which then goes, leaves the focus on Panel/Close",
                                              "the back key does not leave Test/Trap, opened by OK on Panel/Trap"));
}

TEST_F(RemoteTest, TheArrowsReachAllOfADialogAndBackLeaves) { ExpectNoFaultIn({"ResearchBuffs", "DailyAchievements"}); }

// Presses change what is shown: lists are filled anew, buttons go, and dialogs open over each other.
TEST_F(RemoteTest, RandomKeysNeverLoseTheFocus) {
  constexpr std::array Keys{Key::Left, Key::Right, Key::Up, Key::Up, Key::Down, Key::Return, Key::Return, Key::Escape};
  BecomeSamplePlayer(GetDriver());
  RandomSource random(1);
  for (int press = 0; press < 60; ++press) {
    const auto key = Keys.at(random.Range(0, static_cast<int>(Keys.size())));
    if (key == Key::Escape && !Timer::IsDialogShow()) continue;
    hands::PressKey(key);
    hands::Wait(key == Key::Return ? 0.35 : 0.1);
    ASSERT_TRUE(WaitUntil([] { return !FindFocusFault(); }, 1)) << *FindFocusFault() << " in " << TopView();
  }
}

TEST_F(RemoteTest, TheFocusStaysInARowWhoseButtonGoes) {
  BecomeSamplePlayer(GetDriver());
  for (const char* handler : {"MainBoard.OnResearchClick", "ResearchDialog.BuffTabClick", "ShopBuffItem.BuyClick"})
    ConfirmOn(handler);
  EXPECT_EQ(FocusManager::Ins()->CurrentFocusItem->Object().Parent()->name, "Owned");
}

// The button pressed first goes. The focus falls on what took its place or else is nearest, and OK pressed on and on
// from there neither spends nor closes. The keys lead from where each view starts to the button, as a player goes.
TEST_F(RemoteTest, ConfirmsAfterAButtonWentNeitherSpendNorLeave) {
  struct Case {
    const char* view;
    std::function<void()> open;
    std::vector<const char*> keys;
    const char* heir;
  };
  const auto sign = [] {
    Services::Sign().SignIn();
    Engine::Current().SkipTime(TimeUtil::OneDay);
    SignDialog::Show();
  };
  const auto ofQuality = [] {
    const HeroPtr hero = Services::Team().AllPlace().at(0)->HeroInfo;
    hero->StarLevel = StarsPerQuality - 1;
    hero->UpStar();
    Services::Common().ChangeItemAmount(ItemType::Chip1, 200);
    HeroDetailDialog::Show(hero);
  };
  const Case cases[] = {
      {"UI/TeamDialog",
       [] { MainBoard::Ins()->OnTeamClick(); },
       {"Right", "Up", "Left", "Left", "Left", "Return", "Down", "Up"},
       "Empty"},
      {"UI/HeroDetailDialog", ofQuality, {"Up"}, "UpSkill"},
      {"UI/SignDialog", sign, {}, "Again"},
  };
  BecomeSamplePlayer(GetDriver());
  Time::SetScale(0);
  for (const Case& one : cases) {
    SCOPED_TRACE(one.view);
    one.open();
    Do("wait 1");
    for (const char* key : one.keys) {
      Do(fmt::format("key {}", key));
      Do("wait 0.4");
    }
    Do("key Return");
    Do("wait 0.5");
    // A reward shown over the view.
    if (TopView() != one.view) Do("key Escape");
    Do("wait 0.5");
    ASSERT_EQ(TopView(), one.view);
    EXPECT_EQ(Focused(), one.heir);
    // What each OK opens, the next OK leaves again, and none of them spends.
    const std::string before = Wealth();
    for (int press = 1; press <= 4; ++press) {
      const std::string on = Focused();
      Do("key Return");
      Do("wait 0.6");
      EXPECT_THAT(Views(), Contains(one.view)) << "OK number " << press << " went to " << on;
      EXPECT_EQ(Wealth(), before) << "OK number " << press << " went to " << on;
    }
    for (int view = 0; view < 4 && TopView() != "UI/MainBoard"; ++view) {
      Do("key Escape");
      Do("wait 0.5");
    }
  }
}

// A view that OK opens starts on what spends nothing, even where its file puts the first focus on a purchase or on the
// choice that pays, so that OK pressed twice spends nothing. Each case presses its way in from the main board.
TEST_F(RemoteTest, AViewThatOkOpensStartsOnWhatSpendsNothing) {
  struct Case {
    const char* view;
    std::vector<const char*> presses;
  };
  const Case cases[] = {
      {"the store's sheet", {"MainBoard.ShowShopDialog", "ShopDiamondItem.OnBuyClick"}},
      {"the team", {"MainBoard.OnTeamClick"}},
      {"a hero", {"MainBoard.OnTeamClick", "HeroIcon.IconClick"}},
      {"a skill", {"MainBoard.OnTeamClick", "HeroIcon.IconClick", "HeroDetailDialog.UpSkillClick"}},
      {"a passive skill's re-roll", {"MainBoard.OnTeamClick", "HeroIcon.IconClick", "PassiveSkillList.RefreshClick"}},
      {"the rebirth", {"MainBoard.OnRebirthBtnClick"}},
      {"a dungeon entry's price", {"MainBoard.OnExploreClick", "DungeonsDialog.OnAddChallengeCountClick"}},
  };
  BecomeSamplePlayer(GetDriver());
  Time::SetScale(0);
  for (const Case& one : cases) {
    SCOPED_TRACE(one.view);
    for (const char* press : one.presses) ConfirmOn(press);
    const Ref<FocusItem> first = FocusManager::Ins()->CurrentFocusItem;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsPurchase) << Focused();
    const std::string before = Wealth() + State()["coins"].ToString();
    Do("key Return");
    Do("wait 0.6");
    EXPECT_EQ(Wealth() + State()["coins"].ToString(), before) << "OK on " << first->Object().name;
    for (int view = 0; view < 5 && TopView() != "UI/MainBoard"; ++view) {
      Do("key Escape");
      Do("wait 0.6");
    }
    ASSERT_EQ(TopView(), "UI/MainBoard");
  }
}

TEST_F(RemoteTest, LeavingAViewGivesTheFocusBackToTheButtonThatOpenedIt) {
  BecomeSamplePlayer(GetDriver());
  for (const char* handler : {"MainBoard.OnExploreClick", "MainBoard.OnTeamClick", "MainBoard.OnResearchClick"}) {
    SCOPED_TRACE(handler);
    const Ref<FocusItem> opener = ItemOf(handler);
    ConfirmOn(handler);
    Do("wait 0.5");
    Do("key Escape");
    Do("wait 1");
    EXPECT_EQ(TopView(), "UI/MainBoard");
    EXPECT_EQ(FocusManager::Ins()->CurrentFocusItem, opener) << "the focus is on " << Focused();
  }
}

// However a dungeon run ends, by the back key or by its time while a floor's reward shows, the focus goes back to
// Explore, as when the dungeons are left before a run, and its frame is never shown where nothing is.
TEST_F(RemoteTest, TheEndOfADungeonRunGivesTheFocusBackToExplore) {
  BecomeSamplePlayer(GetDriver());
  for (const bool timeRunsOut : {false, true}) {
    SCOPED_TRACE(timeRunsOut ? "the time runs out" : "the back key");
    const Ref<FocusItem> explore = ItemOf("MainBoard.OnExploreClick");
    ConfirmOn("MainBoard.OnExploreClick");
    ConfirmOn("DungeonsDialog.OnChallengeBtnClick");
    if (timeRunsOut) {
      ASSERT_TRUE(WaitUntil([this] { return TopView() == "UI/GetItemDialog"; }, 60));
      ASSERT_TRUE(WaitUntil([this] { return TopView() != "UI/GetItemDialog"; }, 90));
    } else {
      Do("wait 3");
      hands::PressKey(Key::Escape);
    }
    // From the frame after the one in which the view closed, as it is drawn.
    for (int frame = 1; frame < 60; ++frame) {
      Engine::Current().Step();
      const Ref<FocusItem> item = FocusManager::Ins()->CurrentFocusItem;
      const bool framed = FocusFinger::Ins()->traContent->Object().IsActive();
      ASSERT_FALSE(framed && (!item || !item->Object().IsActive())) << "frame " << frame;
    }
    ASSERT_EQ(TopView(), "UI/MainBoard");
    EXPECT_EQ(FocusManager::Ins()->CurrentFocusItem, explore) << "the focus is on " << Focused();
  }
}

// While the rebirth's flash keeps the pointer off the board, it keeps the keys off too: arrows and OK, from the frame
// after the press on, reach nothing beneath it.
TEST_F(RemoteTest, KeysWaitWhileTheRebirthPlays) {
  constexpr std::array Arrows{Key::Up, Key::Left, Key::Down, Key::Right};
  BecomeSamplePlayer(GetDriver());
  const Ref<FocusRoot> board = ItemOf("MainBoard.OnTeamClick")->Root;
  ConfirmOn("MainBoard.OnRebirthBtnClick");
  FocusManager::Ins()->Focus(ItemOf("RebirthDialog.OnRebirthClick"));
  const int level = State()["level"].AsInt();
  hands::PressKey(Key::Return);
  ASSERT_LT(State()["level"].AsInt(), level);
  for (int press = 0; press < 40 && TopView() == "UI/RebirthDialog"; ++press) {
    hands::PressKey(press % 10 == 9 ? Key::Return : Arrows.at(press % 4));
    if (press % 10 == 9) hands::Wait(0.3);
    // Once the flash has gone, the board takes presses again.
    if (TopView() == "UI/MainBoard") break;
    EXPECT_THAT(Views(), ElementsAre("UI/MainBoard", "UI/RebirthDialog")) << "after key " << press;
    const Ref<FocusItem> item = FocusManager::Ins()->CurrentFocusItem;
    EXPECT_FALSE(item && item->Root == board) << "key " << press << " reached " << Focused();
  }
}

// The roster of a place that has a hero of a role whose other heroes all fight already.
TEST_F(RemoteTest, TheBagAsARosterStartsOnATabOrAHero) {
  OpenBoard();
  Time::SetScale(0);
  PackageDialog::Show(Services::Team().AllPlace().at(0));
  Do("wait 1");
  ASSERT_EQ(TopView(), "UI/PackageDialog");
  for (const char* other : {"", "Extend", "Close"}) EXPECT_NE(Focused(), other);
}

TEST_F(RemoteTest, QuickArrowsStayInALongList) {
  OpenBoard();
  for (int hero = 0; hero < 52; ++hero) Services::Package().AddHeroByRandom(RoleType::Warrior, DrawCardType::S);
  Time::SetScale(0);
  PackageDialog::Show(nullptr);
  Do("wait 1");
  Do("tap PackageTabItem.OnClick 0");
  Do("wait 0.5");
  FocusManager::Ins()->Focus(ItemOf("PackageItem.DetailClick"));
  const Ref<ScrollView> list = FocusManager::Ins()->CurrentFocusItem->Object().GetInParent<ScrollView>();
  ASSERT_TRUE(list) << Focused();
  for (int row = 0; row < 12; ++row) {
    Do("key Down");
    ASSERT_EQ(FocusManager::Ins()->CurrentFocusItem->Object().GetInParent<ScrollView>(), list)
        << "left the list after " << row + 1 << " rows for " << Focused();
  }
}

TEST_F(RemoteTest, TheSupplyCrateOpensAndAVideoPays) {
  OpenBoard();
  Do("wait 2");
  AwardBox::Show();
  Do("wait 0.2");
  ConfirmOn("AwardBoxButton.OnClick");
  EXPECT_EQ(TopView(), "UI/CoinAwardDialog");
  Do("key Escape");
  Do("wait 0.5");

  const int diamonds = Diamonds();
  ConfirmOn("MainBoard.DiamondClick");
  Do("key Return");
  EXPECT_TRUE(WaitUntil([&] { return Diamonds() > diamonds && !FindFocusFault(); }, 8));
}

}  // namespace
}  // namespace barricade
