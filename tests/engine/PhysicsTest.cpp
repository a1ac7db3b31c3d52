/*
 * Checks contacts and rays on small scenes built from XML. Probe moves its object a step each
 * frame and records the name of whatever its collider meets or leaves, and the tests compare that
 * record after some virtual time. The ray test needs no probe and asks Physics directly.
 */
#include "engine/physics/Physics.h"

#include "engine/reflect/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Probe : public Component, public ContactListener {
 public:
  static void Describe(Type<Probe>& type) { type.Field("speed", &Probe::speed).Field("spent", &Probe::spentOnHit); }

  void OnTriggerEnter(SceneObject& other) override {
    heard.push_back("+" + other.name);
    // The contact is recorded before the object switches itself off. The bullet test expects no
    // "-" line after that, and no second target.
    if (spentOnHit) Object().SetActive(false);
  }
  void OnTriggerExit(SceneObject& other) override { heard.push_back("-" + other.name); }

  float speed = 0;
  bool spentOnHit = false;
  std::vector<std::string> heard;

 private:
  void OnUpdate() override { Object().Translate(axis::Forward * speed * Time::Delta()); }
};
REGISTER_COMPONENT(Probe);

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, AFastBulletHitsOnlyTheFirstThinTargetAtTwentyFramesASecond) {
  options.virtualFrameRate = 20;
  Restart();
  // One frame is 0.05 seconds, doubled by the scale, so at speed 100 the bullet jumps 10 units at
  // a time. Both thin boxes lie inside one jump, and Far stands first in the XML, so the nearer
  // one must be found by its place on the path. Beside is 0.7 off the line, more than the two
  // radii of 0.5 and 0.05 together.
  Time::SetScale(2);
  Build(R"(<Object>
    <Object name="Far" position="0 0 13"><BoxCollider body="true" size="1 1 0.02"/></Object>
    <Object name="Beside" position="0.7 0 11"><SphereCollider body="true" radius="0.5"/></Object>
    <Object name="Near" position="0 0 12" rotation="0 30 0"><BoxCollider body="true" size="1 1 0.02"/></Object>
  </Object>)");
  const auto bullet = Build(R"(<Object><SphereCollider radius="0.05"/><Probe speed="100" spent="true"/></Object>)");
  RunFor(1);
  EXPECT_THAT(bullet->Get<Probe>()->heard, ElementsAre("+Near"));
}

TEST_F(PhysicsTest, AZoneHearsOfEachComingAndGoing) {
  const auto zone = Build(R"(<Object><BoxCollider size="4"/><Probe/></Object>)")->Get<Probe>();
  const auto walker =
      Build(R"(<Object name="w" position="0 0 -4"><SphereCollider body="true"/><Probe speed="4"/></Object>)");
  RunFor(1);
  // After a second at speed 4 the walker is at the centre of the zone. Switching it off counts as
  // leaving and switching it on as coming, before it walks out at the far side.
  walker->SetActive(false);
  walker->SetActive(true);
  RunFor(1);
  EXPECT_THAT(zone->heard, ElementsAre("+w", "-w", "+w", "-w"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestVolumeThatPassesItsFilter) {
  Build(R"(<Object>
    <Object name="Around"><BoxCollider/></Object>
    <Object name="Tagged" tag="Foe" position="0 0 6"><SphereCollider radius="1"/></Object>
    <Object name="Layered" layer="8" position="0 0 9" scale="2"><BoxCollider/></Object>
    <Object name="Plain" position="0 0 3"><BoxCollider/></Object>
  </Object>)");
  Step();
  const auto cast = [](float distance, RayFilter filter) {
    const std::optional<RayHit> hit = Physics::Raycast({}, distance, filter);
    return hit ? fmt::format("{} {:.1f}", hit->object->name, hit->point.z) : "nothing";
  };
  // The ray starts inside Around, which is not reported. Plain is a unit box at 3, so its near
  // face is at 2.5, beyond the reach of the last cast.
  EXPECT_EQ(cast(20, {}), "Plain 2.5");
  EXPECT_EQ(cast(20, {.tag = "Foe"}), "Tagged 5.0");
  EXPECT_EQ(cast(20, {.layerMask = layers::Mask(8)}), "Layered 8.0");
  EXPECT_EQ(cast(2, {}), "nothing");
}

}  // namespace
}  // namespace engine
