/*
 * Copies of templates go out of a pool and back into it here, and the tests look at which copy
 * comes out, where it stands and when it is destroyed. The fixture provides a template and builds
 * an object with a pool, and the Reusable on each copy of that template writes the pool's two
 * hooks into a story, so that their order can be compared as text. Destruction shows a frame
 * later, as a Ref that has become empty. The last test follows a singleton's instance as objects
 * are made and destroyed.
 */
#include "core/util/Pool.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Type.h"
#include "support/EngineTest.h"

namespace barricade {
namespace {

class Manager : public Singleton<Manager> {};

class Reusable : public Component, public IPoolObject {
 public:
  void OnPoolSpawn() override { story += "out "; }
  // "in " in the story shows that the copy was already inactive when this hook ran.
  void OnPoolDespawn() override { story += Object().IsActive() ? "still active " : "in "; }

  std::string story;
};
REGISTER_COMPONENT(Reusable);

class Pools : public EngineTest {
 protected:
  Pools() {
    Resources::Provide("Shell.xml", "<Object><Reusable/></Object>");
    prefab = RequireTemplate("Shell");
  }

  // The holder stands off the origin, so that mixing up its space with the asked place would show
  // in the position checks.
  Ref<Pool> pool = Build(R"(<Object position="5 0 0"><Pool _sendPoolMsg="true"/></Object>)")->Get<Pool>();
  Ref<SceneObject> prefab;
};

TEST_F(Pools, AParkedCopyComesBackAtTheNewPlace) {
  const Ref<SceneObject> first = pool->Spawn(prefab);
  const Ref<SceneObject> second = pool->Spawn(prefab);
  pool->Despawn(first);
  EXPECT_FALSE(first->IsActive());

  // The second copy is still out, so the parked first one is the only candidate.
  EXPECT_EQ(pool->Spawn(prefab, {1, 2, 3}), first);
  EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(first->Parent(), &pool->Object());
  EXPECT_EQ(first->Get<Reusable>()->story, "out in out ");

  pool->DespawnAll(prefab);
  EXPECT_FALSE(first->IsActive() || second->IsActive());
  pool->Clean(true);
  Step();
  EXPECT_FALSE(first || second);
  EXPECT_THROW(pool->DespawnAll(prefab), std::invalid_argument);
}

TEST_F(Pools, ACopyReturnedTwiceIsDestroyedAndNeverHandedOutAgain) {
  const Ref<SceneObject> copy = pool->Spawn(prefab);
  pool->Despawn(copy);
  pool->Despawn(copy);
  ExpectError("没有找到回收实例对应的列表");
  // The copy returned twice must not come out again; the spawn reports the empty entry that it met
  // and hands out another.
  EXPECT_NE(pool->Spawn(prefab), copy);
  ExpectError("回收池中的一个实例为空");
  Step();
  EXPECT_THROW(pool->Despawn(copy), std::invalid_argument);
}

TEST_F(Pools, IdleCopiesBeyondTheRecentNeedAreDestroyed) {
  Resources::Provide("Rare.xml", "<Object/>");
  const Ref<SceneObject> rare = RequireTemplate("Rare");
  const Ref<SceneObject> once = pool->Spawn(rare);
  pool->Despawn(once);
  std::vector<Ref<SceneObject>> burst;
  burst.reserve(5);
  for (int i = 0; i < 5; ++i) burst.push_back(pool->Spawn(prefab));
  for (const Ref<SceneObject>& copy : burst) pool->Despawn(copy);
  // Two at a time for two periods: the burst counts as recent in the first, and is forgotten in the second.
  for (int period = 0; period < 2; ++period) {
    RunFor(Pool::TrimPeriod + 1);
    const Ref<SceneObject> first = pool->Spawn(prefab), second = pool->Spawn(prefab);
    EXPECT_EQ(first, burst[0]);
    EXPECT_EQ(second, burst[1]);
    pool->Despawn(first);
    pool->Despawn(second);
    Step();
    // The first period still remembers five copies out at once and destroys none; the second has
    // seen two, so 5 - 2 = 3 go.
    EXPECT_EQ(std::ranges::count(burst, nullptr), period == 0 ? 0 : 3);
  }
  EXPECT_TRUE(burst[0] && burst[1]);
  // The returns of another template trimmed this one, which nobody has asked for since.
  EXPECT_FALSE(once);
}

TEST_F(Pools, AtItsBudgetATemplateReusesTheCopyOutLongest) {
  Resources::Provide("Spark.xml", R"(<Object><PoolBudget most="2"/><Reusable/></Object>)");
  const Ref<SceneObject> spark = RequireTemplate("Spark");
  const Ref<SceneObject> a = pool->Spawn(spark), b = pool->Spawn(spark);
  // The budget of 2 is used up, so a is taken back and sent out at once, hooks included, which
  // leaves b as the one out longest.
  EXPECT_EQ(pool->Spawn(spark, {1, 2, 3}), a);
  EXPECT_EQ(a->Get<Reusable>()->story, "out in out ");
  EXPECT_EQ(a->Position(), Vec3(1, 2, 3));
  EXPECT_TRUE(b->IsActive());
  // Out longest, not lowest id: b went out before a's second time.
  EXPECT_EQ(pool->Spawn(spark), b);
  EXPECT_EQ(pool->Spawn(spark), a);
  pool->Despawn(b);
  EXPECT_EQ(pool->Spawn(spark), b);
  EXPECT_TRUE(a->IsActive() && b->IsActive());

  // A copy destroyed while out gives up its place.
  a->Destroy();
  Step();
  // With a gone only b is out, one below the budget, so a new copy is made and b is left alone.
  const Ref<SceneObject> c = pool->Spawn(spark);
  ExpectError("destroyed while it was out");
  EXPECT_NE(c, b);
  EXPECT_TRUE(b->IsActive() && c->IsActive());

  // Without a budget there is no limit.
  std::vector<Ref<SceneObject>> shells;
  for (int i = 0; i < 3; ++i) shells.push_back(pool->Spawn(prefab));
  EXPECT_TRUE(std::ranges::all_of(shells, [](const Ref<SceneObject>& shell) { return shell->IsActive(); }));
}

using Singletons = EngineTest;

TEST_F(Singletons, TheLastOneCreatedIsTheInstance) {
  const auto make = [] { return SceneObject::Create("Manager")->Add<Manager>(); };
  EXPECT_FALSE(Manager::Ins());
  const Ref<Manager> first = make(), second = make(), third = make();
  first->Object().DestroyNow();
  EXPECT_EQ(Manager::Ins(), third);
  // The second one still lives, yet it does not take over as the instance.
  third->Object().DestroyNow();
  EXPECT_FALSE(Manager::Ins());
}

}  // namespace
}  // namespace barricade
