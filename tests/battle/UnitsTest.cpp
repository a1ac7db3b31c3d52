// Zombies, soldiers, the barrier and the skills, one at a time.
#include "battle/BattleTest.h"
#include "battle/skills/SoliderSkill.h"
#include "battle/stage/SceneView.h"
#include "battle/units/Bullet.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "model/tables/GameService.h"
#include "model/upgrades/SkillService.h"

namespace barricade {
namespace {

class UnitsTest : public BattleTest {
 protected:
  static int TotalHp() {
    int total = 0;
    // Counts the living wave as it is now, so a new arrival raises the sum and a death lowers it.
    for (const Ref<Zombie>& zombie : Spawner().SurvivalZombies()) total += zombie->CurrentHp();
    return total;
  }

  // The squad stands by with no skills of its own, and a wave too tough to die is well inside the fire area.
  std::vector<HeroPtr> FaceToughWave() {
    std::vector<HeroPtr> heroes = Squad(1);
    Battle().StartGame(901);
    for (const HeroPtr& hero : heroes) hero->StopSkill();
    RunFor(9);
    // Shots fired in those nine seconds would blur the hit points that tests compare.
    HoldFire();
    return heroes;
  }

  void HoldFire() {
    for (const Ref<Solider>& solider : Soldiers()) solider->Fire(false);
    // Gives bullets already in the air time to land.
    RunFor(1);
  }

  static void Use(SkillType type) { SkillManager::Ins()->UseSkill(Services::Skill().GetSkillInfo(type).Data); }
};

TEST_F(UnitsTest, AHitGoesThroughDefenceChanceAndSpread) {
  // `least` and `most` bound the loss of a single hit; `landed` is how many of 1000 hits cost
  // anything.
  struct Case {
    int damage, defense;
    float critRate, dodgeRate;
    int least, most, landed;
  };
  // 100 less 20 is 80, spread by a tenth to 72 and 88; a critical hit doubles that. Defence above
  // the damage still leaves 1. About one hit in twenty misses without any dodging, and a dodge
  // rate of 2 still lets a tenth through.
  for (const Case& c : {Case{100, 20, IHurt::Never, 0, 72, 88, 950}, Case{100, 20, IHurt::Always, 0, 144, 176, 950},
                        Case{100, 150, IHurt::Never, 0, 1, 1, 950}, Case{100, 20, IHurt::Never, 2, 72, 88, 100}}) {
    CharacterCommonData row;
    // Enough for all 1000 hits: even at 176 each they take 176,000.
    row.Life = 1'000'000;
    row.Defense = c.defense;
    row.DodgeRate = c.dodgeRate;
    const Ref<Character> unit = SceneObject::Create("Unit")->Add<Character>();
    unit->Init(row);
    std::multiset<int> losses;
    for (int i = 0; i < 1000; ++i) {
      const int before = unit->CurrentHp();
      unit->Hurt(c.damage, 0, c.critRate, 1, false);
      // A miss leaves the hit points alone and is not entered, so the size of the set is the
      // number of hits landed.
      if (unit->CurrentHp() < before) losses.insert(before - unit->CurrentHp());
    }
    EXPECT_NEAR(losses.size(), c.landed, 30);
    EXPECT_NEAR(*losses.begin(), c.least, 2);
    EXPECT_NEAR(*losses.rbegin(), c.most, 2);
  }
}

TEST_F(UnitsTest, AZombieDiesAndPaysOnce) {
  Battle().StartGame(1);
  const Ref<Zombie> zombie = FirstInSight();
  zombie->Dead();
  // Dying again, by either way, must not pay again.
  zombie->Dead();
  zombie->ForceDead(true);
  EXPECT_TRUE(zombie->Hurt(1000, IHurt::Always, 0, 1, false));
  EXPECT_EQ(shell->coinDrops, 1);
}

TEST_F(UnitsTest, TheBarrierHoldsZombiesUntilItsStrikesAreSpentEvenWhenRootingEnds) {
  const auto foremost = [] {
    // Zombies advance towards greater x. With none alive this stays at -100, so an empty field
    // never counts as having arrived.
    float x = -100;
    for (const Ref<Zombie>& zombie : Spawner().SurvivalZombies()) x = std::max(x, zombie->Object().Position().x);
    return x;
  };
  Battle().StartGame(1);
  BarrierManager::Ins()->InitBarrier(17);
  const Ref<Barrier> barrier = World::Current().FindFirst<Barrier>();
  ASSERT_TRUE(RunUntil([&] { return foremost() > 1.9f; }, 30));
  RunFor(0.5);
  // Rooted while they stand at the barrier: when this ends after 0.2 seconds they must not walk on
  // through it.
  for (const Ref<Zombie>& zombie : Spawner().SurvivalZombies()) zombie->LimitMove(0.2f);
  // The reference turns false once the barrier is destroyed, which ends the loop.
  while (barrier) {
    ASSERT_LT(foremost(), 3);
    // Ends the test if the strikes are never spent.
    ASSERT_LT(Time::Now(), 90);
    Step();
  }
  EXPECT_TRUE(RunUntil([&] { return foremost() > 4; }));
}

TEST_F(UnitsTest, ABrokenBarrierIsHeardAndLeavesNothingInAViewThatIsLeftAtOnce) {
  Battle().StartGame(1);
  // Taken now, because the current view is another one after the switch.
  const Ref<SceneObject> anchor = SceneView::Current().BarrierPos;
  BarrierManager::Ins()->InitBarrier(1);
  // The barrier was given a single strike, so one hit breaks it even with no damage.
  EXPECT_TRUE(World::Current().FindFirst<Barrier>()->Hurt(0, 0, 0, 1, true));
  EXPECT_TRUE(shell->sounds.contains("Audio/BarrierBreak"));
  // Leaves the view while the breaking is still fresh.
  RunFor(0.1);
  Battle().ChallengeDungeons(DungeonsType::Coins, 10, 1);
  RunFor(3);
  EXPECT_EQ(anchor->ChildCount(), 0);
}

TEST_F(UnitsTest, AFenceForgetsItsZombiesWhenItsViewIsLeft) {
  FaceToughWave();
  const int level = Battle().LevelArgs;
  // Waits until the nearest zombie is far enough along for the fence to catch it.
  ASSERT_TRUE(RunUntil([] { return Spawner().GetNearZombieToShoot(Vec3(0))->Object().Position().x > -3; }, 20));
  Use(SkillType::ElectricBarrier);
  RunFor(0.1);
  Battle().ChallengeDungeons(DungeonsType::Coins, level + 9, 1);
  Step();
  Battle().DungeonTimeEndOrQuit();
  // The pool has brought the same zombies back, far from the fence.
  for (const Ref<Zombie>& zombie : Spawner().SurvivalZombies()) zombie->PutZombieToShootList();
  // With no soldier firing, a loss of hit points could come just from the fence.
  for (const Ref<Solider>& solider : Soldiers()) solider->Fire(false);
  const int before = TotalHp();
  RunFor(1);
  EXPECT_EQ(TotalHp(), before);
}

TEST_F(UnitsTest, AStatRefreshMovesTheCurrentHpWithTheMaximum) {
  const HeroPtr hero = Place(AddHero(), 0);
  Battle().StartGame(1);
  Solider& solider = *Soldiers().at(0);
  // A wound of 30, which must still be 30 after the maximum has grown.
  solider.ChangeCharacterHp(-30);
  const int maximum = solider.Hp();
  hero->Upgrade();
  EXPECT_GT(solider.Hp(), maximum);
  EXPECT_EQ(solider.CurrentHp(), solider.Hp() - 30);
}

TEST_F(UnitsTest, AFallenSoldierDoesNotTakeItsSuccessorAlong) {
  const HeroPtr hero = Place(AddHero(), 0);
  Battle().StartGame(1);
  Soldiers().at(0)->SetCharacterHp(-1);
  // The level is resumed soon after the fall, and the wait that follows gives the old soldier's
  // end time to strike the new one.
  RunFor(1);
  Battle().ResumeTheLevel();
  RunFor(3);
  EXPECT_FALSE(hero->IsDead);
  EXPECT_EQ(Soldiers().size(), 1u);
}

TEST_F(UnitsTest, ATapOnTheGroundFiresOneShot) {
  FaceToughWave();
  const int before = TotalHp();
  InputFeed::MoveMouse(Vec2(Screen::Width(), Screen::Height()) * 0.5f);
  InputFeed::SetMouseButton(MouseButton::Left, true);
  // The button stays down for three frames, yet one bullet is expected.
  Step(3);
  EXPECT_EQ(World::Current().FindAll<Bullet>().size(), 1u);
  RunFor(1);
  EXPECT_LT(TotalHp(), before);
}

TEST_F(UnitsTest, EachTeamSkillDoesItsWork) {
  FaceToughWave();
  const Ref<Zombie> leader = Spawner().GetNearZombieToShoot(Vec3(0));
  // Measures how far the leader gets in half a second, so each call also moves time on.
  const auto stride = [&] {
    const float x = leader->Object().Position().x;
    RunFor(0.5);
    return leader->Object().Position().x - x;
  };
  const float usual = stride();
  Use(SkillType::Lurker);
  // The slowed zombie covers 0.4 of its usual way: 0.5 becomes 0.2.
  EXPECT_NEAR(stride(), usual * 0.4f, 0.01f);
  Use(SkillType::Imprison);
  EXPECT_EQ(stride(), 0);

  for (const SkillType type : {SkillType::Bomb, SkillType::ElectricBarrier}) {
    // Measured anew for each skill, so the bomb's damage does not count for the fence.
    const int before = TotalHp();
    Use(type);
    RunFor(5);
    EXPECT_LT(TotalHp(), before) << EnumName(type);
  }
}

TEST_F(UnitsTest, BothSweepsKillAndPay) {
  FaceToughWave();
  // Counted before the sweep, which empties the field.
  const size_t inSight = Spawner().GetAllCanShootZombie().size();
  SkillManager::Ins()->ClearScreenZombies();
  Step(2);
  EXPECT_GE(shell->coinDrops, inSight);

  // The sweep has cleared the field, so the cannons need newcomers to shoot at.
  FirstInSight();
  RunFor(2);
  const int before = shell->coinDrops;
  const Ref<SceneObject> cannons = LoadPrefab("Prefabs/Skill/ClearScreenZombie")->Clone();
  RunFor(5);
  EXPECT_GT(shell->coinDrops, before);
  // The clone destroys itself when it is done, which turns the reference false.
  EXPECT_FALSE(cannons);
}

TEST_F(UnitsTest, EachHeroSkillTakesEffectAndReturnsToThePool) {
  for (int id = 10001; id <= 10010; ++id) {
    SCOPED_TRACE(id);
    options.virtualFrameRate = 20;
    // A new battle for each skill, so no effect of the one before is left to be mistaken for its
    // own.
    StartAfresh();
    FaceToughWave();
    Solider& caster = *Soldiers().at(0);
    caster.FocusZombie = Spawner().GetNearZombieToShoot(caster.Object().Position());
    caster.Object().LookAt(caster.FocusZombie->Object().Position());
    const auto squadStats = [] {
      return std::pair(SoliderManager::Ins()->GetAreaSoliderTotalAttackPower(), Soldiers().at(0)->AttackInterval());
    };
    const auto stats = squadStats();
    // Both measures are taken before the release, or a skill that acts at once would seem to do
    // nothing.
    const int hp = TotalHp();

    const Ref<SoliderSkill> skill =
        SkillManager::Ins()->SoliderReleaseSkill(Services::Game().GetActionSkillData(id, 1), caster);
    // Any one sign will do: a wounded wave, a changed attack power or interval, or a "LimitMove"
    // object.
    const auto hasEffect = [&] {
      return TotalHp() < hp || squadStats() != stats || World::Current().Find("LimitMove");
    };
    EXPECT_TRUE(RunUntil(hasEffect, 3));
    EXPECT_TRUE(RunUntil([&] { return !PoolManager::Ins()->IsSpawned(skill->Object()); }, 5));
  }
}

// The pool destroys the parked copies that it no longer needs, a fallen zombie among them.
TEST_F(UnitsTest, AShotWhoseZombieIsDestroyedWhileItIsAimedIsNotFired) {
  FaceToughWave();
  Solider& soldier = *Soldiers().at(0);
  soldier.Fire(true);
  ASSERT_TRUE(soldier.FocusZombie) << "aims at once";
  Spawner().ForceClearZombies();
  // Clearing the wave parks its zombies; this destroys them, while the soldier is still aiming at
  // one.
  PoolManager::Ins()->Clean(true);
  RunFor(1);
  EXPECT_FALSE(soldier.FocusZombie);
  EXPECT_THAT(World::Current().FindAll<Bullet>(), testing::IsEmpty());
}

TEST_F(UnitsTest, ASkillEndsWithItsOwnSoldierOnly) {
  const std::vector<HeroPtr> heroes = FaceToughWave();
  Spawner().ForceClearZombies();
  // A copy, since the manager's own list changes when a soldier falls.
  const std::vector<Ref<Solider>> soldiers = Soldiers();
  const ActiveSkillData& turret = Services::Game().GetActionSkillData(10010, 1);
  const auto turrets = [] { return World::Current().FindAll<SoliderSkill>().size(); };

  soldiers[0]->ReleaseSkill(turret);
  RunFor(5);
  soldiers[1]->ReleaseSkill(turret);  // gets the same object from the pool
  RunFor(1);
  // The first soldier's turret has ended and its object now serves the second, whose turret must
  // survive this death.
  soldiers[0]->SetCharacterHp(-1);
  EXPECT_EQ(turrets(), 1u);

  soldiers[1]->ReleaseSkill(turret);
  // Leaving the fight ends a skill just as death does.
  heroes[1]->SetFight(false, false);
  RunFor(0.5);
  EXPECT_EQ(turrets(), 0u);
  // The object must also be handed back to the pool, not merely be out of sight.
  for (SceneObject* object : PoolManager::Ins()->Object().Children()) {
    EXPECT_FALSE(object->Get<SoliderSkill>() && PoolManager::Ins()->IsSpawned(object));
  }
}

}  // namespace
}  // namespace barricade
