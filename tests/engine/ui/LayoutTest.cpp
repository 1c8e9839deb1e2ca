/*
 * Checks where layout puts things, mostly as exact x, y, width and height measured from the
 * canvas's bottom left. The canvas is 1,080 units high and its width follows the screen's shape.
 * Changes to text, size or active state take effect at the next step, or at once through
 * Layout::RebuildNow. The last test checks the reverse: when nothing changes, no layout or shaping
 * is done.
 */
#include "UiTest.h"
#include "engine/animation/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndOverrideInheritedSizes) {
  Show(R"("Corner": {"anchor": "top-right", "at": [-20, -10], "size": [200, 100]},
          "Bar": {"base": "Button", "anchor": "stretch-bottom", "margin": [30, 0, 50, 0]})");
  // From the right, 1,920 - 20 - 200 = 1,700; from the top, 1,080 - 10 - 100 = 970. The bar loses
  // 30 + 50 in width and keeps the 136 height of its base.
  EXPECT_EQ(Place("Corner"), Vec4(1700, 970, 200, 100));
  EXPECT_EQ(Place("Bar"), Vec4(30, 0, 1840, 136));

  Screen::SetSize(1170, 540);
  Step();
  // 1,170 by 540 scales to 2,340 by 1,080 units, so only x moves.
  EXPECT_EQ(Place("Corner"), Vec4(2120, 970, 200, 100));
  EXPECT_EQ(Place("Bar"), Vec4(30, 0, 2260, 136));

  Named("Corner")->SetParent(Named("Bar"));
  // A new parent must not move the object on screen.
  EXPECT_EQ(Place("Corner"), Vec4(2120, 970, 200, 100));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndClosesGaps) {
  Show(
      R"("Row": {"anchor": "bottom-left", "size": [1000, 100], "components": {"HorizontalLayoutGroup":
      {"controlWidth": true, "spacing": 10, "padding": [20, 0], "align": "bottom-left"}}, "children": {
    "A": {"size": 50, "components": {"LayoutElement": {"preferredWidth": 140}}},
    "Free": {"size": 50, "components": {"LayoutElement": {"ignoreLayout": true}}},
    "B": {"size": 50, "components": {"LayoutElement": {"flexibleWidth": 1}}},
    "C": {"size": 50, "components": {"LayoutElement": {"flexibleWidth": 3}}}}})");
  // Padding leaves 960, A takes 140 and two gaps 20. The remaining 800 is shared 1 to 3: 200 for
  // B, 600 for C. Free takes no part and stays centred.
  EXPECT_EQ(Place("B"), Vec4(170, 0, 200, 50));
  EXPECT_EQ(Place("C"), Vec4(380, 0, 600, 50));
  EXPECT_EQ(Place("Free"), Vec4(475, 25, 50, 50));

  Named("B")->sceneObject->SetActive(false);
  Step();
  // The inactive B gives up its gap as well: 960 - 140 - 10 = 810.
  EXPECT_EQ(Place("C"), Vec4(170, 0, 810, 50));

  Named<LayoutGroup>("Row")->SetEnabled(false);
  Named("A")->sceneObject->SetActive(false);
  Step();
  // With the group disabled, hiding A must leave C where it was.
  EXPECT_EQ(Place("C"), Vec4(170, 0, 810, 50));
}

TEST_F(LayoutTest, AGridWrapsAndCentresItsLastRow) {
  Show(R"("Grid": {"anchor": "bottom-left", "size": [210, 210],
    "components": {"GridLayoutGroup": {"cellSize": 100, "spacing": 10}},
    "children": {"A": {"size": 1}, "B": {"size": 1}, "C": {"size": 1}}})");
  EXPECT_EQ(Place("B"), Vec4(110, 110, 100, 100));
  // Two cells and a gap fill the 210, so C wraps, centred at (210 - 100) / 2 = 55.
  EXPECT_EQ(Place("C"), Vec4(55, 0, 100, 100));
}

TEST_F(LayoutTest, FullColumnsGoOnInAnotherBesideThem) {
  Show(R"("Columns": {"anchor": "bottom-left", "size": [100, 250],
    "components": {"ColumnsLayoutGroup": {"spacing": [20, 10], "wrapTowards": -1}},
    "children": {"A": {"size": 100}, "B": {"size": 100}, "C": {"size": 100}}})");
  // A third item would need 320 of the 250 units, so C starts a column to the left, at -(100 +
  // 20). Each column is centred in height: A and B use 210, leaving 20 at either end.
  EXPECT_EQ(Place("A"), Vec4(0, 130, 100, 100));
  EXPECT_EQ(Place("B"), Vec4(0, 20, 100, 100));
  EXPECT_EQ(Place("C"), Vec4(-120, 75, 100, 100));

  Named("A")->sceneObject->SetActive(false);
  Step();
  EXPECT_EQ(Place("B"), Vec4(0, 130, 100, 100));
  EXPECT_EQ(Place("C"), Vec4(0, 20, 100, 100));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextAtOnceWhenAsked) {
  Show(R"("Column": {"size": [300, 10], "components": {
      "VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true},
      "ContentSizeFitter": {"vertical": "PreferredSize"}},
    "children": {"Label": {"base": "Label", "components": {"Text": {"text": "Otter"}}}}})");
  const float oneLine = Named("Column")->Size().y;
  Named<Text>("Label")->SetText("Otter Badger Hare");
  // No frame passes here, so the new height must come from this call alone.
  Layout::RebuildNow(Named("Column"));
  EXPECT_FLOAT_EQ(Named("Column")->Size().y, 2 * oneLine);
  EXPECT_EQ(Named<Text>("Label")->GetLayout().fontSize, 40);
}

TEST_F(LayoutTest, APopupEntersWholeAgainAfterItsExit) {
  Show(R"("Window": {"base": "Popup"})");
  Named<Animator>("Window")->Play("Exit_None");
  StepSeconds(0.3);
  EXPECT_EQ(Named<CanvasGroup>("Window")->alpha, 0);
  Named<Animator>("Window")->Play("Entry_None");
  StepSeconds(0.5);
  EXPECT_EQ(Named<CanvasGroup>("Window")->alpha, 1);
  // The entry must also undo whatever scale the exit left on the parts.
  for (const char* part : {"Panel", "Ribbon", "Close"}) {
    EXPECT_LT(Distance(Named(part)->LocalScale(), kOne), 1e-4) << part;
  }
}

TEST_F(LayoutTest, AnUnchangedCanvasDoesNoLayoutOrShaping) {
  Spawn("KitShowcase");
  Step(3);
  Graphics::MeasureFrame();
  const int rebuilds = Layout::RebuildCount();
  const int shapings = ShapedText::ShapeCount();
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    Graphics::MeasureFrame();
  }
  // Guards the comparison below, which would also hold if shaping were never counted.
  EXPECT_GT(shapings, 0);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);
  EXPECT_EQ(ShapedText::ShapeCount(), shapings);
}

}  // namespace
}  // namespace engine
