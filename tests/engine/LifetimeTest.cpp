// Objects, hooks and routines, above all when something dies or stops in the middle of its own call.
#include "engine/assets/Resources.h"
#include "engine/reflect/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Journal {
  std::vector<std::string> lines;
};

// Takes the lines and leaves the journal empty, so each expectation covers only what was written
// since the last call.
std::vector<std::string> TakeJournal() { return std::exchange(Global<Journal>().lines, {}); }

// Writes its hooks into the journal, and destroys its object, or throws, in the one it is told to.
class Witness : public Component {
 public:
  // These names are the attributes that the XML in the tests uses to set the fields.
  static void Describe(Type<Witness>& type) {
    type.Field("dieIn", &Witness::dieIn).Field("throwIn", &Witness::throwIn);
  }

  // The order matters. Death comes first, so hooks that DestroyNow sets off write their lines
  // before this one, and the rest of the call runs on an object already destroyed. The throw comes
  // last, so the journal shows the hook that failed.
  void Note(const std::string& hook) {
    if (hook == dieIn) Object().DestroyNow();
    Global<Journal>().lines.push_back(Object().name + " " + hook);
    if (hook == throwIn) throw std::runtime_error("thrown in " + hook);
  }

  // Writes before it waits, so the first tick falls at the start and n full intervals give n + 1
  // ticks. It never returns by itself: only a stop, an exception or the death of its object ends
  // it.
  Routine Tick(double interval) {
    while (true) {
      Note("tick");
      co_await Seconds(interval);
    }
  }

  // The first wait lets the routine that awaits this one get suspended before the object is
  // switched off. The line after SetActive still runs, since a routine can only be cut off where
  // it waits.
  Routine SwitchOff() {
    co_await NextFrame();
    Object().SetActive(false);
    Note("inner");
  }

  // Takes the inner routine by value and runs it as part of itself, so an exception or a stop
  // inside also keeps "outer" from being written.
  Routine After(Routine inner) {
    co_await inner;
    Note("outer");
  }

  // Waits through a handle for a routine that was started on its own, and so goes on once that one
  // has been stopped.
  Routine Await(RoutineHandle other) {
    co_await other;
    co_await FrameEnd();
    Note("awaited");
  }

  std::string dieIn;
  std::string throwIn;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }
};
REGISTER_COMPONENT(Witness);

class LifetimeTest : public EngineTest {
 protected:
  // Disabled, so that only its routines write to the journal.
  Ref<Witness> Host() {
    Ref<Witness> host = Build(R"(<Object name="a"><Witness enabled="false"/></Object>)")->Get<Witness>();
    // Drops whatever building the object wrote, so that a test starts from an empty journal.
    TakeJournal();
    return host;
  }
};

TEST_F(LifetimeTest, HooksRunInOrder) {
  // An inactive object gets no hooks, not even create. Once the root is activated, the whole tree
  // is created before any part of it is enabled.
  const auto root = Build(R"(<Object name="a" active="false"><Witness/><Object name="b"><Witness/></Object></Object>)");
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre());

  root->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("a create", "b create", "a enable", "b enable"));
  root->Find("b")->Destroy();
  Step();
  // Destroy waits for the end of the frame: b still gets its start, update and late update before
  // it is disabled and destroyed.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("a start", "b start", "a update", "b update", "a late", "b late", "b disable", "b destroy"));

  engine->SetPaused(true);
  // The frame stepped during the pause must add no update between "a pause" and "a resume".
  Step();
  engine->SetPaused(false);
  engine->Quit();
  EXPECT_THAT(TakeJournal(), ElementsAre("a pause", "a resume", "a quit"));
}

TEST_F(LifetimeTest, AnObjectMayDestroyItselfInAnyHook) {
  for (const std::string hook : {"create", "enable", "start", "update", "late", "disable", "destroy", "tick"}) {
    SCOPED_TRACE(hook);
    const auto parent = Build(fmt::format(
        R"(<Object><Object name="a"><Witness dieIn="{}"/><Object name="b"><Witness/></Object></Object></Object>)",
        hook));
    const Ref<Witness> witness = parent->GetInChildren<Witness>();
    // When the hook is create or enable, the object died during Build and there is no witness left
    // to start a routine on.
    if (witness) witness->StartRoutine(witness->Tick(0));
    Step(2);
    // These two hooks run only on the way out, so the parent has to be destroyed to reach them.
    if (hook == "disable" || hook == "destroy") parent->Destroy();
    Step();

    const std::vector<std::string> lines = TakeJournal();
    EXPECT_FALSE(witness);
    EXPECT_EQ(std::ranges::count(lines, "a destroy"), 1);
    // The child may die before it was created or enabled. What counts is that each create has its
    // destroy and each enable its disable.
    EXPECT_EQ(std::ranges::count(lines, "b destroy"), std::ranges::count(lines, "b create"));
    EXPECT_EQ(std::ranges::count(lines, "b disable"), std::ranges::count(lines, "b enable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre());
  }
}

TEST_F(LifetimeTest, AnExceptionEndsOnlyItsOwnCall) {
  const auto root =
      Build(R"(<Object name="a"><Witness throwIn="update"/><Object name="b"><Witness/></Object></Object>)");
  Step();
  EXPECT_THAT(TakeJournal(), ::testing::IsSupersetOf({"b update", "a late"}));
  ExpectError("thrown in update");

  const Ref<Witness> witness = root->Get<Witness>();
  witness->throwIn = "tick";
  // StartRoutine runs the routine up to its first wait at once, so the exception is thrown inside
  // this call and the handle comes back already ended.
  EXPECT_FALSE(witness->StartRoutine(witness->After(witness->Tick(1))).IsRunning());
  EXPECT_THAT(TakeJournal(), ElementsAre("a tick"));
  ExpectError("thrown in tick");
}

TEST_F(LifetimeTest, ARefEmptiesWhenItsTargetDies) {
  const Ref<Witness> witness = Host();
  const Ref<Component> same = witness;
  witness->Object().Destroy();
  // Destroy only marks the object until the frame ends, so the reference is still good here. After
  // the step it equals nullptr, and so does the copy held as a Component.
  EXPECT_TRUE(witness);
  Step();
  EXPECT_TRUE(witness == nullptr);
  EXPECT_TRUE(witness == same);
  EXPECT_THROW(witness->Note("late call"), EmptyRefError);
}

TEST_F(LifetimeTest, ARoutineThatDeactivatesItsObjectGoesNoFurther) {
  const Ref<Witness> host = Host();
  const RoutineHandle handle = host->StartRoutine(host->After(host->SwitchOff()));
  // A routine ends with the deactivation of its object, but an invoked call does not: it still
  // comes half a second later.
  host->Invoke([&] { host->Note("invoked"); }, 0.5f);
  RunFor(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("a inner", "a invoked"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LifetimeTest, ARoutineCanWaitForAnotherToEnd) {
  const Ref<Witness> host = Host();
  const RoutineHandle ticking = host->StartRoutine(host->Tick(10));
  host->StartRoutine(host->Await(ticking));
  Step(5);
  EXPECT_THAT(TakeJournal(), ElementsAre("a tick"));
  ticking.Stop();
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a awaited"));
}

TEST_F(LifetimeTest, ALoopKeepsItsRateAtAnyFrameRateAndTimeScale) {
  // Ten seconds hold 28 full intervals of 0.35, and the tick at the start makes 29; at scale 2,
  // twenty seconds give 57 + 1. There a frame lasts 0.1, so waiting 0.4 each time would give only
  // 51: lateness must not add up. At scale 0 only the first tick comes. The 15 at five frames a
  // second is what five seconds of loop time would give.
  for (const auto& [frameRate, scale, ticks] : {std::tuple(60, 1, 29), {20, 2, 58}, {60, 0, 1}, {5, 1, 15}}) {
    options.virtualFrameRate = frameRate;
    Restart();
    // Set after Restart, which puts the scale back to 1.
    Time::SetScale(static_cast<float>(scale));
    const Ref<Witness> host = Host();
    host->StartRoutine(host->Tick(0.35));
    RunFor(10);
    EXPECT_EQ(TakeJournal().size(), ticks) << frameRate << " frames a second at scale " << scale;
  }
}

TEST_F(LifetimeTest, ListenersMayComeAndGoDuringTheEvent) {
  const Ref<Witness> first = Host(), removed = Host(), destroyed = Host();
  Event<int> event;
  std::vector<std::string> heard;
  // In the first Raise this listener drops one, adds one and destroys two, itself included, yet
  // runs to its end. The dropped and the destroyed ones are no longer called, and the added one
  // hears only the second Raise.
  event.Subscribe(first, [&](int) {
    event.Unsubscribe(removed);
    event.Subscribe(removed, [&](int value) { heard.push_back(fmt::format("added {}", value)); });
    destroyed->Object().DestroyNow();
    first->Object().DestroyNow();
    heard.push_back("first");
  });
  event.Subscribe(removed, [&](int) { heard.push_back("removed"); });
  event.Subscribe(destroyed, [&](int) { heard.push_back("destroyed"); });
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(heard, ElementsAre("first", "added 2"));
}

TEST_F(LifetimeTest, AHeldSceneReplacesAllButTheKeptObjects) {
  Resources::Provide("Next.xml",
                     R"(<Scene><Object name="x"><Witness/></Object><Object name="y"><Witness/></Object></Scene>)");
  const auto kept = SceneObject::Create("Kept"), dropped = SceneObject::Create("Dropped");
  kept->KeepAcrossScenes();
  const std::shared_ptr<SceneLoad> load = World::Current().LoadScene("Next");
  load->allowActivation = false;
  Step(3);
  // While activation is held, progress stops at 0.9 and the old scene stays in place.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(dropped);

  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->IsDone() && kept && !dropped);
  // Only the first three lines are compared, because further hooks follow in the same frame.
  EXPECT_THAT(std::vector(Global<Journal>().lines.begin(), Global<Journal>().lines.begin() + 3),
              ElementsAre("x create", "y create", "x enable"));
  EXPECT_EQ(World::Current().ObjectCount(), 3);
  EXPECT_THROW(World::Current().LoadScene("Nowhere"), ContentError);
}

TEST_F(LifetimeTest, TheNextEngineStartsAfresh) {
  // Must be the first draw of this run, since it is compared with the first draw of the next.
  const float firstDraw = Random::Value();
  const Ref<Witness> host = Host();
  host->Note("first run");
  Time::SetScale(2);
  Step();
  Restart();
  EXPECT_FALSE(host);
  EXPECT_THAT(TakeJournal(), ElementsAre());
  EXPECT_EQ(World::Current().ObjectCount(), 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Random::Value(), firstDraw);
}

}  // namespace
}  // namespace engine
