/*
 * Checks images and texts by their data, without rendering a frame. Markup goes through Show,
 * which builds it under the canvas and steps once, and the tests then read the mesh, the plain
 * text or the fitted size. Meshes are judged by area, bounds, vertex count and colour. Line
 * breaking is tested one level lower, by laying out parsed text directly with the global font.
 */
#include "WidgetTest.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/ScreenSurvey.h"
#include "engine/toolkit/text/Font.h"

namespace engine {
namespace {

using GraphicTest = WidgetTest;

// Takes the vertices as a plain triangle list, three to a triangle. Each determinant is twice a
// triangle's area, hence the halving at the end, and abs makes the winding irrelevant. Overlapping
// triangles would count twice.
float CoveredArea(const WidgetMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vec2 corner = mesh.vertices[i].position;
    area += std::abs(
        determinant(glm::mat2(mesh.vertices[i + 1].position - corner, mesh.vertices[i + 2].position - corner)));
  }
  return area / 2;
}

TEST_F(GraphicTest, FillsCoverTheirShareFromTheirOrigin) {
  struct Case {
    std::string attributes;
    float share;
    Vec2 middle;
  };
  // Origin, direction and share together fix the middle. Horizontal 0.3 covers x from -50 to -20,
  // so its middle is -35. A radial quarter starts at the top and runs clockwise into the upper
  // right. At 0.875 the bounds are still the full square, and an empty mesh must report a middle
  // of zero.
  const Case cases[] = {
      {"fill='horizontal' fillAmount='0.3'", 0.3f, {-35, 0}},
      {"fill='vertical' fillOrigin='top' fillAmount='0.5'", 0.5f, {0, 25}},
      {"fill='radial' fillAmount='0.25'", 0.25f, {25, 25}},
      {"fill='radial' fillOrigin='left' clockwise='false' fillAmount='0.5'", 0.5f, {0, -25}},
      {"fill='radial' fillAmount='0.875'", 0.875f, {0, 0}},
      {"fill='radial' fillAmount='0'", 0, {0, 0}},
  };
  for (const auto& [attributes, share, middle] : cases) {
    const WidgetMesh& mesh =
        Show("<Object size='100'><Image " + attributes + "/></Object>")->GetInChildren<Image>()->Mesh();
    EXPECT_NEAR(CoveredArea(mesh), share * 10000, 1) << attributes;
    EXPECT_THAT(mesh.Bounds().Center(), IsAt(middle.x, middle.y)) << attributes;
  }
}

struct CountingModifier : MeshModifier {
  void ModifyMesh(WidgetMesh& /*mesh*/) override { ++builds; }
  int builds = 0;
};

TEST_F(GraphicTest, AMeshIsBuiltOnlyWhenAskedForAfterAChange) {
  Show("<Object name='Box' size='100'><Image/></Object>");
  Image& image = The<Image>("Box");
  const Ref<CountingModifier> modifier = image.Object().Add<CountingModifier>();
  Step(3);
  EXPECT_EQ(modifier->builds, 0);
  image.Mesh();
  // Setting the same colour again or moving the frame must leave the built mesh valid; a new width
  // must not.
  image.SetColor(image.GetColor());
  image.Frame().SetAnchoredPosition({5, 5});
  image.Mesh();
  EXPECT_EQ(modifier->builds, 1);
  image.Frame().SetWidth(50);
  EXPECT_THAT(image.Mesh().Bounds().size, IsAt(50, 100));
}

TEST_F(GraphicTest, TagsAreReadAndAnythingElseIsText) {
  Show("<Object name='Label'><Text/></Object>");
  Text& label = The<Text>("Label");
  // An unknown tag or colour stays in the text together with its closing tag, and a byte that is
  // not valid UTF-8 becomes one replacement character.
  const std::pair<std::string, std::string> cases[] = {
      {"a<color=yellow>b<size=50>c</size></color>", "abc"},
      {"1 < 2 <b> <color=nonsense></color>", "1 < 2 <b> <color=nonsense></color>"},
      {"bad\xFFz\xE4", "bad\uFFFDz\uFFFD"},
  };
  for (const auto& [written, plain] : cases) {
    label.SetText(written);
    EXPECT_EQ(label.PlainText(), plain);
  }

  label.SetText("a<color=#00ff00>b</color>c");
  label.SetAlpha(0.5f);
  label.SetVisibleCharacters(2);
  // Two visible characters at six vertices each. The last vertex belongs to the green b, whose tag
  // sets the colour while the label's alpha still applies.
  ASSERT_EQ(label.Mesh().vertices.size(), 12u);
  EXPECT_EQ(label.Mesh().vertices.back().color, (Color{0, 1, 0, 0.5f}));
}

TEST_F(GraphicTest, LinesBreakBetweenWordsAndNeverBeforeChinesePunctuation) {
  const auto lineStarts = [](std::string_view text, float width) {
    std::vector<size_t> starts;
    const TextLayout layout = LayOutText(Global<Font>(), ParseStyledText(text, false), {40, 40}, {width, Unbounded});
    for (const TextLayout::Line& line : layout.lines) starts.push_back(line.begin);
    return starts;
  };
  EXPECT_THAT(lineStarts("hold the line\n\nnow", 190), testing::ElementsAre(0, 9, 14, 15));
  // Four characters about 40 wide would fit into 165, but then the comma would begin the next
  // line, so the character before it moves down too.
  EXPECT_THAT(lineStarts("守住路障，别退", 165), testing::ElementsAre(0, 3));
}

TEST_F(GraphicTest, TextShrinksBeforeItCountsAsClipped) {
  Show(R"(<Object name='Roomy' size='400 60'><Text style='Button' text='Upgrade'/></Object>
          <Object name='Tight' size='120 60'><Text style='Button' text='Upgrade'/></Object>
          <Object name='Tiny' size='40 60'><Text style='Button' text='Upgrade'/></Object>
          <Object size='40 60'><CanvasGroup alpha='0'/><Text text='Unseen'/></Object>)");
  EXPECT_EQ(The<Text>("Roomy").FittedSize(), 40);
  EXPECT_NEAR(The<Text>("Tight").FittedSize(), 40 * 120 / The<Text>("Tight").PreferredWidth(), 0.5f);
  // The text under the zero-alpha group is neither counted as visible nor reported as clipped,
  // though its box is as narrow as Tiny's.
  EXPECT_EQ(VisibleTexts().size(), 3u);
  EXPECT_THAT(ClippedTexts(), testing::ElementsAre(&The<Text>("Tiny")));
  EXPECT_ANY_THROW(Show("<Object><Text style='Nonsense'/></Object>"));
}

}  // namespace
}  // namespace engine
