/*
 * Builds small XML templates and checks the objects, values and error messages that come out.
 * Gadget is the component and Stop the nested value that the XML fills through their Describe
 * functions. Good templates are built with Build or Template::Instantiate and then searched by
 * path, while faulty ones are stored with Resources::Provide as Bad.xml and must make
 * RequireTemplate throw a ContentError. The last tests cover reparenting and Bundle, whose
 * archives are packed in memory and refused when damaged or too large.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Bundle.h"
#include "engine/reflect/Handlers.h"
#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace ::testing;

// The tests write the second value both as "very-angry" and as "VeryAngry", and both must read as
// the same mood.
NAMED_ENUM(Mood, Calm = 1, VeryAngry = 5);

struct Stop {
  static void Describe(Type<Stop>& type) { type.Field("at", &Stop::at).Field("wait", &Stop::wait); }

  Ref<SceneObject> at;
  float wait = 0;
};

class Gadget : public Component {
 public:
  // The XML knows members by the names given here, not by their C++ names: each <Stop> child
  // becomes an entry of stops because that field is registered as "Stop". Add must be registered
  // as a method before a handler such as "Gadget.Add(10)" can find it.
  static void Describe(Type<Gadget>& type) {
    type.Field("count", &Gadget::count)
        .Field("mood", &Gadget::mood)
        .Field("tint", &Gadget::tint)
        .Field("partner", &Gadget::partner)
        .Field("parts", &Gadget::parts)
        .Field("Stop", &Gadget::stops)
        .Field("onPoke", &Gadget::onPoke)
        .Method("Add", &Gadget::Add);
  }

  void Add(int amount) { count += amount; }

  int count = 0;
  Mood mood = Mood::Calm;
  Color tint;
  Ref<Gadget> partner;
  std::vector<Ref<SceneObject>> parts;
  std::vector<Stop> stops;
  BoundEvent<int> onPoke;
};
REGISTER_COMPONENT(Gadget);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ReferencesAndHandlersFollowEveryCopy) {
  const Ref<SceneObject> original = Build(R"xml(
    <Object name="Root">
      <Gadget mood="very-angry" tint="ink/0.5" partner="#Arm/Hand" parts="#Arm/*, #."><Stop at="#Arm" wait="2"/></Gadget>
      <Object name="Arm">
        <Object name="Hand"><Gadget onPoke="#Root:Gadget.Add(10); Gadget.Add"/></Object>
      </Object>
    </Object>)xml");
  const Ref<SceneObject> copy = original->Clone(original);
  // From here on only the copy is examined, so a reference that still led to the original would
  // fail the comparisons with copy->Find.
  const Gadget& gadget = *copy->Get<Gadget>();
  EXPECT_EQ(gadget.mood, Mood::VeryAngry);
  EXPECT_EQ(gadget.tint, colors::Ink.WithAlpha(0.5f));
  EXPECT_TRUE(gadget.parts == std::vector({copy->Find("Arm/Hand"), copy}));
  EXPECT_TRUE(gadget.stops.at(0).at == copy->Find("Arm"));

  // The event runs two handlers. The first has its own argument and adds 10 to the root's Gadget,
  // while the second has none, takes the raised 3 and adds it to the Gadget beside the event. The
  // original's two counts stay 0, which shows that the copy's handlers were bound anew.
  gadget.partner->onPoke.Raise(3);
  EXPECT_EQ(gadget.count, 10);
  EXPECT_EQ(gadget.partner->count, 3);
  EXPECT_EQ(original->Get<Gadget>()->count + original->Get<Gadget>()->partner->count, 0);
}

TEST_F(TemplateTest, OneTemplateUsesAnother) {
  Resources::Provide("Frame.xml", R"xml(
    <Template rows="1" extra="">
      <Object>
        <Gadget count="1" mood="VeryAngry"/>
        <Object name="Body">
          <Repeat count="$rows" as="i"><Object name="Row$i" position="0 $(-(i + 1) * 2.5) 0"/></Repeat>
          <Slot/>
          <Object name="$extra" if="$extra"/>
        </Object>
      </Object>
    </Template>)xml");
  // The given rows="2" overrides the default of 1, while extra keeps its empty default, so the
  // object with if="$extra" is left out. The Gadget here merges into the template's own: count
  // becomes 7 and mood stays VeryAngry. What the Repeat makes goes where the Slot stands, after
  // the rows.
  const Ref<SceneObject> root = Build(R"(
    <Use template="Frame" rows="2" name="Mine" layer="UI">
      <Define name="Leaf" label="x"><Object name="Leaf${label}"/></Define>
      <Gadget count="7"/>
      <Edit name="Row0" active="false"/>
      <Repeat each="a, b" as="x"><Use template="Leaf" label="$x"/></Repeat>
    </Use>)");

  std::vector<std::string> names;
  for (const SceneObject* child : root->Find("Body")->Children()) names.push_back(child->name);
  EXPECT_THAT(names, ElementsAre("Row0", "Row1", "Leafa", "Leafb"));
  EXPECT_EQ(root->Get<Gadget>()->count, 7);
  EXPECT_EQ(root->Get<Gadget>()->mood, Mood::VeryAngry);
  EXPECT_FALSE(root->Find("Body/Row0")->IsActive());
  // Row1 has i = 1, so its height is -(1 + 1) * 2.5 = -5.
  EXPECT_EQ(root->Find("Body/Row1")->Position().y, -5);
  EXPECT_EQ(root->Find("Body/Leafb")->layer, layers::UI);
}

// Nothing but the instance holds what was built, so its geometry goes with it.
TEST_F(TemplateTest, AnInstanceIsBuiltLiveAndLeavesNothingBehind) {
  Resources::Provide("Piece.xml", R"xml(
    <Object position="0 1 0">
      <Gadget partner="#Part"/>
      <Object name="Part"><Gadget/><MeshRenderer><model><Box size="1 1 1"/></model></MeshRenderer></Object>
    </Object>)xml");
  const Ref<SceneObject> stand = Build(R"(<Object position="5 0 0"/>)");
  const Ref<SceneObject> piece = Template::Instantiate("Piece", stand);
  EXPECT_TRUE(piece->IsActive());
  // The stand is at (5, 0, 0) and the piece is placed at (0, 1, 0) under it, which adds up to (5,
  // 1, 0) in the world.
  EXPECT_EQ(piece->Position(), Vec3(5, 1, 0));
  EXPECT_TRUE(piece->Get<Gadget>()->partner == piece->Find("Part")->Get<Gadget>());

  // A weak pointer watches the mesh without keeping it alive, so it expires only if nothing else
  // still holds the geometry after the piece is destroyed.
  const std::weak_ptr<const Mesh> mesh = piece->GetInChildren<MeshRenderer>()->mesh;
  piece->Destroy();
  Step();
  EXPECT_TRUE(mesh.expired());
  EXPECT_THROW(Template::Instantiate("Nowhere", stand), ContentError);
}

TEST_F(TemplateTest, MistakesAreReportedWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Gadget count=1/>", "attribute"},
      {"<Gizmo/>", "no component \"Gizmo\""},
      {"<Gadget colour='red'/>", "no field \"colour\""},
      {"<Gadget count='1.5'/>", "not a whole number"},
      {"<Gadget mood='Sad'/>", "one of Calm, VeryAngry"},
      {"<Gadget partner='#Nobody'/>", "no object \"#Nobody\""},
      {"<Gadget partner='Missing'/>", "no Template \"Missing\""},
      {"<Gadget partner='Bad'/>", "needs itself"},
      {"<Gadget onPoke='Gadget.Explode'/>", "no handler \"Explode\""},
      {"<Gadget onPoke='Gadget.Add(1, 2)'/>", "takes 1 arguments"},
      {"<Object wobble='1'/>", "no attribute \"wobble\""},
      {"<Object scale='$(1 +'/>", "not a number"},
      {"<Object name='$who'/>", "no parameter \"who\""},
      {"<Use template='Bad'/>", "use itself"},
      {"<Repeat count='99999999999'/>", "too many"},
  };
  for (const auto& [line, problem] : cases) {
    Resources::Provide("Bad.xml", "<Object>\n" + line + "</Object>");
    EXPECT_THAT([] { RequireTemplate("Bad"); },
                ThrowsMessage<ContentError>(AllOf(ContainsRegex("^Bad.xml:[12]:"), HasSubstr(problem))));
  }
  // A template that fails to load must leave no object in the world.
  EXPECT_EQ(World::Current().ObjectCount(), 0);
}

// A small file that would grow without measure is refused at the line that makes it grow, before the memory goes.
TEST_F(TemplateTest, AnExpansionTooLargeIsRefusedBeforeItIsMade) {
  // Each parameter doubles the one before: the twelfth is as long as a value may be.
  std::string doubling = "<Template p0='0123456789abcdef'";
  for (int i = 1; i <= 40; ++i) doubling += fmt::format("\np{}='$p{}$p{}'", i, i - 1, i - 1);
  const std::string longest = doubling.substr(0, doubling.find("\np13"));
  std::string nested = "<Object>";
  for (int i = 0; i < 3; ++i) nested += "\n<Repeat count='700'>";
  nested += "<Object/>";
  for (int i = 0; i < 3; ++i) nested += "</Repeat>";
  const std::pair<std::string, std::string> cases[] = {
      {doubling + ">\n<Object name='$p40'/></Template>", "^Bad.xml:1[0-9]:.*longer than"},
      {longest + ">\n<Object><Repeat count='999'><Object name='$p12'/></Repeat></Object></Template>",
       "^Bad.xml:14: this expands to too much text"},
      {nested + "</Object>", "^Bad.xml:2: this expands to too many elements"},
  };
  for (const auto& [text, problem] : cases) {
    Resources::Provide("Bad.xml", text);
    EXPECT_THAT([] { RequireTemplate("Bad"); }, ThrowsMessage<ContentError>(ContainsRegex(problem)));
  }
}

// A value that a template hands on is blamed on the line that wrote it, then on each line that passed it on.
TEST_F(TemplateTest, AMistakeGivenToATemplateNamesTheLineThatGaveIt) {
  Resources::Provide(
      "Poker.xml",
      "<Template onPoke='' mood='Calm'>\n<Object><Gadget onPoke='$onPoke' mood='$mood'/></Object>\n</Template>");
  Resources::Provide("Relay.xml",
                     "<Template poke='Gadget.Explode'>\n<Use template='Poker' onPoke='$poke'/>\n</Template>");
  const std::pair<std::string, std::string> cases[] = {
      {"<Use template='Poker' onPoke='Gadget.Explode'/>", "Bad.xml:2, through Poker.xml:2: Gadget has no handler"},
      {"<Use template='Poker' mood='Sad'/>", "Bad.xml:2, through Poker.xml:2: \"Sad\" is not one of"},
      {"<Use template='Relay' poke='Gadget.Add(1, 2)'/>",
       "Bad.xml:2, through Relay.xml:2, through Poker.xml:2: Add takes"},
      // A default is the template's own, written where it uses the other.
      {"<Use template='Relay'/>", "Relay.xml:2, through Poker.xml:2: Gadget has no handler"},
  };
  for (const auto& [line, message] : cases) {
    Resources::Provide("Bad.xml", "<Object>\n" + line + "</Object>");
    // StartsWith also proves that no earlier place is named before the expected one.
    EXPECT_THAT([] { RequireTemplate("Bad"); }, ThrowsMessage<ContentError>(StartsWith(message)));
  }
}

TEST_F(TemplateTest, ChangingTheParentKeepsThePlaceInTheWorld) {
  const auto parent =
      Build(R"(<Object position="1 2 3" rotation="0 90 0" scale="2"><Object position="0 0 1"/></Object>)");
  SceneObject& child = parent->Child(0);
  // The child's (0, 0, 1) is doubled by the scale, turned by 90 degrees to (2, 0, 0) and moved by
  // (1, 2, 3), giving (3, 2, 3).
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
  child.SetLocalEuler({30, 20, 350});
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
  // The parent turns only about the vertical axis, so its 90 degrees add to the child's 20 and the
  // other two angles stay as they were.
  EXPECT_LT(glm::distance(child.LocalEuler(), Vec3(30, 110, 350)), 1e-3f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(TemplateTest, NeitherAPathNorABundleReachesOutside) {
  // The file must really be there, or the refusal below would prove nothing more than its absence.
  ASSERT_TRUE(std::filesystem::exists(engine->ShippedDir() / "../build.ninja"));
  EXPECT_FALSE(Resources::Read("../build", ".ninja"));
  EXPECT_FALSE(Resources::Read("/etc/passwd", ""));

  std::string zip = Bundle::Pack({{"Box.xml", std::string(5000, 'x')}, {"../escape", "y"}});
  EXPECT_EQ(Bundle(zip).Read("Box.xml"), std::string(5000, 'x'));
  EXPECT_FALSE(Bundle(zip).Read("/etc/passwd"));
  // A zip keeps its directory at the end, so half an archive has lost it.
  EXPECT_THROW(Bundle(zip.substr(0, zip.size() / 2)), ContentError);
  // The first match is the name in the local header. Twelve bytes on lies beyond its seven
  // characters, and flipping bits there damages the entry but leaves the name readable.
  zip[zip.find("Box.xml") + 12] ^= 0x55;
  // The braces matter: with parentheses, this statement would declare a new variable called zip
  // instead of opening the archive.
  EXPECT_THROW(Bundle{zip}, ContentError);
}

// A zip is judged by the sizes that it declares before anything is unpacked, and then held to them chunk by chunk.
TEST_F(TemplateTest, ABundleThatWouldUnpackToTooMuchIsRefused) {
  const auto lying = [] {
    std::string zip = Bundle::Pack({{"Box.xml", std::string(100'000, 'x')}});
    // The uncompressed size in the local header and in the central directory.
    for (const auto& [signature, offset] : {std::pair{"PK\3\4", 22}, std::pair{"PK\1\2", 24}}) {
      // Both headers now claim 16 bytes, stored with the lowest byte first, for an entry that
      // holds 100,000. The length 4 is passed because the text contains null characters.
      zip.replace(zip.find(signature) + offset, 4, std::string("\x10\0\0\0", 4));
    }
    return zip;
  };
  const std::pair<std::string, std::string> cases[] = {
      {Bundle::Pack({{"Box.xml", std::string(Bundle::MaxFileSize + 1, ' ')}}),
       "would unpack Box.xml to 16777217 bytes"},
      {Bundle::Pack({{"Box.xml", std::string(2 << 20, ' ')}}), "would unpack Box.xml to 1023 times its size"},
      {lying(), "holds more in Box.xml than it says"},
  };
  for (const auto& [zip, problem] : cases) {
    EXPECT_THAT([&] { Bundle{zip}; }, ThrowsMessage<ContentError>(HasSubstr(problem)));
  }
  // Past a megabyte, a file that packs less tightly is read whole.
  std::string near(2 << 20, ' ');
  // Every other character becomes a pseudo-random letter and the rest stay spaces, so the text
  // packs far less well than plain spaces. The seed is unsigned, so its overflow wraps in a
  // defined way, and the data is the same on each run.
  for (uint32_t i = 0, seed = 1; i < near.size(); i += 2)
    near[i] = static_cast<char>('a' + (seed = seed * 1103515245 + 12345) % 26);
  EXPECT_EQ(Bundle(Bundle::Pack({{"Box.xml", near}})).Read("Box.xml"), near);
}

}  // namespace
}  // namespace engine
