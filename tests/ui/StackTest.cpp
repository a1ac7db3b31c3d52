/*
 * Checks the stack of views by the notices they receive. Views made of LoggingView add their name
 * and the notice to a global journal, and a test compares the text gathered since it last looked,
 * so both the set of notices and their order are fixed. A reaction set with On runs inside a
 * notice, which lets a test open or close views in the middle of another change. Cover hides what
 * lies below, Overlay only pauses the top group, and Back undoes either.
 */
#include "UiTest.h"
#include "engine/toolkit/Canvas.h"
#include "ui/stack/ShowArgs.h"

namespace barricade {
namespace {

using ::testing::ElementsAre;

struct Journal {
  std::string text;
  std::map<std::string, std::function<void()>> reactions;
};

// Writes down every notice, and runs what a test has set for it, once.
class LoggingView : public SingleUiBehaviour<LoggingView> {
 public:
  void OnUIShow(const Arguments& args) override {
    SingleUiBehaviour::OnUIShow(args);
    Note("show");
  }
  void OnUIClose() override {
    SingleUiBehaviour::OnUIClose();
    Note("close");
  }
  void OnUIPause(bool cover) override { Note(cover ? "cover" : "pause"); }
  void OnUIResume(bool fromCover) override { Note(fromCover ? "uncover" : "resume"); }

 private:
  void Note(const std::string& notice) {
    Journal& journal = Global<Journal>();
    // Written down before the reaction runs, so notices caused by the reaction follow the one that
    // set it off.
    const std::string entry = Object().name + "." + notice;
    journal.text += (journal.text.empty() ? "" : " ") + entry;
    // Extracting takes the reaction out of the map before it is called. It therefore cannot set
    // itself off again, and it may register a new one for the same notice.
    if (const auto reaction = journal.reactions.extract(entry)) reaction.mapped()();
  }
};
REGISTER_COMPONENT(LoggingView);

class GreetingView : public UIBehaviour {
 public:
  // The hook is registered by name, because its own parameters keep it from being an override of a
  // common one.
  static void Describe(Type<GreetingView>& type) { type.Method("OnUIShowArgs", &GreetingView::OnUIShowArgs); }
  void OnUIShowArgs(const std::string& name, float share) { greeting = fmt::format("{} {}", name, share); }

  std::string greeting;
};
REGISTER_COMPONENT(GreetingView);

class StackTest : public UiTest {
 protected:
  StackTest() {
    for (const char* name : {"A", "B", "C", "D"}) Define(name, R"(<Object anchor="stretch"><LoggingView/></Object>)");
  }

  // Reading empties the journal. A call whose result is dropped serves to skip the notices of the
  // setup.
  static std::string Notices() { return std::exchange(Global<Journal>().text, ""); }
  static void On(const std::string& notice, std::function<void()> reaction) {
    Global<Journal>().reactions[notice] = std::move(reaction);
  }
  int OrderOf(std::string_view name) const { return The<Canvas>(name)->sortingOrder; }
};

TEST_F(StackTest, OverlaysPauseTheTopGroupAndCoversHideThePage) {
  layer->Cover({"A"});
  layer->Overlay({"B", "C"});
  EXPECT_EQ(Notices(), "A.show A.pause B.show C.show");
  // Views are 20 apart in sorting order, even two of the same group. The page D starts again at
  // 100 because what it covers is hidden.
  EXPECT_THAT((std::array{OrderOf("A"), OrderOf("B"), OrderOf("C")}), ElementsAre(100, 120, 140));

  layer->Cover({"D"});
  EXPECT_EQ(Notices(), "A.cover B.cover C.cover D.show");
  EXPECT_FALSE(Named("B")->IsActive());
  EXPECT_EQ(OrderOf("D"), 100);

  layer->Back();
  EXPECT_EQ(Notices(), "D.close A.uncover B.uncover C.uncover");
  EXPECT_TRUE(Named("B")->IsActive());
  // The first Back closes B and C together, as they were opened as one group; the second closes A.
  layer->Back();
  layer->Back();
  EXPECT_EQ(Notices(), "B.close C.close A.resume A.close");
  Step();
  EXPECT_EQ(layer->Object().ChildCount(), 0);
  // With no view left this must report an error and do nothing else.
  layer->Back();
  ExpectError("没有任何界面可以回退");
}

TEST_F(StackTest, BackToClosesFromTheTopAndResumesOnce) {
  const auto board = layer->Cover({"A"});
  layer->Overlay({"B"});
  layer->Overlay({"C"});
  layer->Cover({"D"});
  Notices();
  layer->BackTo(board);
  // B and C are closed while still covered, without being uncovered first, and A gets one resume
  // although three groups above it went.
  EXPECT_EQ(Notices(), "D.close C.close B.close A.uncover A.resume");
  layer->BackTo(board);
  EXPECT_EQ(Notices(), "");
}

TEST_F(StackTest, ARaisedGroupLeavesItsCoveredPageForTheTopOne) {
  layer->Cover({"A"});
  const auto raised = layer->Overlay({"B"});
  layer->Cover({"C"});
  Notices();
  layer->Raise(raised);
  // Only the raised group comes back into view. A stays covered, because C is still the page on
  // display, and B now sorts 20 above C.
  EXPECT_EQ(Notices(), "C.pause B.uncover");
  EXPECT_TRUE(Named("B")->IsActive());
  EXPECT_FALSE(Named("A")->IsActive());
  EXPECT_EQ(OrderOf("B"), 120);
  layer->Raise(raised);
  EXPECT_EQ(Notices(), "");

  layer->Back();
  EXPECT_EQ(Notices(), "B.close C.resume");
  layer->Back();
  // A was paused by B before C covered it, so it needs both notices when it becomes the top again.
  EXPECT_EQ(Notices(), "C.close A.uncover A.resume");
}

TEST_F(StackTest, AViewClosesItsOwnGroupWhereverItLiesAndOnlyOnce) {
  layer->Cover({"A"});
  layer->Overlay({"B"});
  // Taken while B is the latest view, since Ins gives C once that is open.
  const Ref<LoggingView> buried = LoggingView::Ins();
  layer->Overlay({"C"});
  Notices();
  buried->CloseThis();
  buried->CloseThis();
  EXPECT_EQ(Notices(), "B.close");
  // C moves down from 140 into the place B left, and gets no notice, as it was on top before and
  // still is.
  EXPECT_EQ(OrderOf("C"), 120);
  EXPECT_EQ(LoggingView::Ins()->Object().name, "C");
}

TEST_F(StackTest, HooksMayOpenAndCloseViews) {
  layer->Cover({"A"});
  Notices();
  On("B.show", [&] { layer->Overlay({"C"}); });
  layer->Overlay({"B"});
  EXPECT_EQ(Notices(), "A.pause B.show B.pause C.show");

  On("C.close", [&] { layer->Overlay({"D"}); });
  layer->Back();
  EXPECT_EQ(Notices(), "C.close D.show") << "B stays paused, and D was never paused";

  On("D.close", [&] { layer->Back(); });
  layer->Back();
  EXPECT_EQ(Notices(), "D.close B.close A.resume");

  On("B.show", [&] { layer->Back(); });
  layer->Overlay({"B", "C"});
  // The Back comes while B and C are still being opened. C is closed without ever having been
  // shown, and A resumes once.
  EXPECT_EQ(Notices(), "A.pause B.show B.close C.close A.resume");
  EXPECT_EQ(layer->Groups().size(), 1u);
}

TEST_F(StackTest, AMissingTemplateChangesNothing) {
  layer->Cover({"A"});
  Notices();
  // B exists and comes first, yet it must not be created either: the whole group is refused, and A
  // remains the only child.
  EXPECT_THROW(layer->Overlay({"B", "Nowhere"}), ContentError);
  EXPECT_THROW(layer->Cover({"Nowhere"}), ContentError);
  EXPECT_EQ(Notices(), "");
  EXPECT_EQ(layer->Object().ChildCount(), 1);
}

TEST_F(StackTest, OpenArgumentsReachTheTypedHook) {
  Define("Greeting", "<Object><GreetingView/></Object>");
  // The integer 2 reaches the hook as a float, which prints as 2. A, in the same group, has no
  // such hook and is simply shown.
  layer->Overlay({"A", "Greeting"}, ShowArgs(&GreetingView::OnUIShowArgs, "Mara", 2));
  EXPECT_EQ(The<GreetingView>("Greeting")->greeting, "Mara 2");
  // Opened without arguments, the view with the typed hook must cause an error report.
  layer->Overlay({"Greeting"});
  ExpectError();
}

TEST_F(StackTest, ParkedViewsAreReusedOldestFirst) {
  const Ref<SceneObject> first = layer->Spawn("A"), second = layer->Spawn("A"), third = layer->Spawn("A");
  // Parked in the order third, second, first. With third destroyed while parked, the next spawn
  // must report it, pass over it and take second, the oldest one left.
  for (const auto& view : {third, second, first}) layer->Despawn(view, false);
  EXPECT_FALSE(first->IsActive());
  third->DestroyNow();
  EXPECT_EQ(layer->Spawn("A"), second);
  ExpectError("生成物体:A");
  EXPECT_TRUE(second->IsActive());
}

}  // namespace
}  // namespace barricade
