// The shipped figures have what the battle asks of them.
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/render/BakedMeshRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class FiguresTest : public EngineTest {
 protected:
  static Ref<SceneObject> Figure(std::string_view kind, int number) {
    return RequireTemplate(fmt::format("Figures/{}{}", kind, number))->Clone();
  }

  // Expects a freshly made figure and destroys it at the end. The standing height of the head is
  // taken first, as the measure for the fall.
  void ExpectToWalkAttackAndFall(SceneObject& figure, const std::string& walk, const std::string& attack, int death) {
    SCOPED_TRACE(figure.name);
    const Ref<Animator> animator = figure.Get<Animator>();
    const Ref<SceneObject> head = figure.FindDescendant("Head");
    const float height = head->Position().y;
    animator->SetBool(walk, true);
    Step();
    EXPECT_EQ(animator->CurrentState().name, "Walk");
    animator->SetTrigger(attack);
    Step();
    EXPECT_EQ(animator->CurrentState().name, attack);
    animator->SetTrigger(fmt::format("Dead{}", death));
    // The attack is set again after the death trigger, so a figure that let it win would still be
    // upright after two seconds.
    animator->SetTrigger(attack);
    RunFor(2);
    EXPECT_LT(head->Position().y, height * 0.75f);
    figure.Destroy();
  }
};

TEST_F(FiguresTest, HeroesAndBossesObeyTheirParameters) {
  for (int i = 1; i <= 10; ++i) {
    const Ref<SceneObject> hero = Figure("Hero", i);
    EXPECT_GT(hero->FindDescendant("Muzzle")->Position().z, 1) << i;
    // The remainders run the figures through deaths 1 to 4 and, for bosses, both attacks: number 5
    // gets death 2 and Attack2.
    ExpectToWalkAttackAndFall(*hero, "Finish", "Attack", i % 4 + 1);
    ExpectToWalkAttackAndFall(*Figure("Boss", i), "Walk", fmt::format("Attack{}", i % 2 + 1), i % 4 + 1);
  }
}

// The order matters, since a baked renderer plays its first clip until another is selected. Attack
// starts at frame 60, right where Walk leaves off.
TEST_F(FiguresTest, MonstersBakeWalkThenAttack) {
  for (int i = 1; i <= 6; ++i) {
    EXPECT_THAT(Figure("Monster", i)->Get<BakedMeshRenderer>()->BakedClips(),
                testing::ElementsAre(testing::FieldsAre("Walk", 0, 60), testing::FieldsAre("Attack", 60, 90)));
  }
}

}  // namespace
}  // namespace engine
