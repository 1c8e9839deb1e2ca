/*
 * Checks rich text parsing on its own, then labels shown on a canvas: where they wrap, when they
 * shrink, which link lies under a point and how a fallback font reaches them. The parser tests
 * need no engine and use plain TEST; the others borrow the UI fixture.
 */
#include "../ui/UiTest.h"
#include "engine/typography/fonts/Font.h"

namespace engine {
namespace {

using TextTest = UiTest;

TEST(RichTextTest, OnlyWellFormedKnownTagsAreTakenOut) {
  // A closing tag with nothing open is dropped, whereas unknown, unfinished or out-of-range tags
  // stay as text. A sprite takes up one character, U+FFFC.
  const std::pair<std::string, std::u32string> cases[] = {
      {"<b>a</b><br>b", U"a\nb"},          {"1 < 2 <i>and</i> 3 > 2", U"1 < 2 and 3 > 2"},
      {"<fox>a</fox>", U"<fox>a</fox>"},   {"<color=#12>a", U"<color=#12>a"},
      {"a</b><size=", U"a<size="},         {"<sprite=0>é", U"\uFFFCé"},
      {"<size=+1e30>a", U"<size=+1e30>a"}, {"<size=2000%>a", U"<size=2000%>a"}};
  for (const auto& [markup, plain] : cases)
    EXPECT_EQ(RichText::Parse(markup).characters, plain) << markup;
}

TEST(RichTextTest, ClosingATagRestoresWhatWasUnderIt) {
  const auto styles =
      RichText::Parse("<color=red><size=50%>a<color=#00ff0000>b</size>c</color>d").styles;
  // There is one style per character. </size> closes beneath a colour that is still open, so c
  // returns to full size but stays green, and d falls back to red.
  EXPECT_EQ(styles[1].color, Vec4(0, 1, 0, 0));
  EXPECT_EQ(styles[1].sizeFactor, 0.5f);
  EXPECT_EQ(styles[2].sizeFactor, 1);
  EXPECT_EQ(styles[3].color, Vec4(1, 0, 0, 1));
}

TEST_F(TextTest, TextWrapsAtSpacesAndShrinksRatherThanSplitAWord) {
  Show(R"("Label": {"base": "Label", "size": [200, 200]})");
  const Ref<Text> label = Named<Text>("Label");
  label->SetText("Otter Badger");
  // Index 5 is the space, which stays on the first line; 6 is the B of "Badger".
  EXPECT_EQ(label->GetLayout().quads[5].line, 0);
  EXPECT_EQ(label->GetLayout().quads[6].line, 1);
  EXPECT_EQ(label->GetLayout().fontSize, 40);

  label->SetText("Kingfishers!");
  EXPECT_EQ(label->GetLayout().lineCount, 1);
  // Coordinates run from the centre of a 200-wide box, so 100 means the word shrank just enough to
  // fill it.
  EXPECT_NEAR(label->GetLayout().max.x, 100, 2);
}

TEST_F(TextTest, LinksAreFoundUnderScreenPoints) {
  Show(
      R"("Label": {"base": "Label", "components": {"Text": {"text": "Read our <link=\"a://b?c=d\">terms now</link>"}}})");
  EXPECT_EQ(Named<Text>("Label")->LinkAt(CenterOf("Label") + Vec2(40, 0)), "a://b?c=d");
  EXPECT_EQ(Named<Text>("Label")->LinkAt(CenterOf("Label") - Vec2(40, 0)), std::nullopt);
}

TEST_F(TextTest, AFallbackAttachedLaterServesExistingLabels) {
  Show(R"("Label": {"base": "Label", "components": {"Text": {"text": "湖"}}})");
  // Measured before the fallback exists, which also logs the missing character. The label's text
  // is not set again, so the new width proves that it was shaped anew.
  const float missingWidth = Named<Text>("Label")->PreferredSize().x;
  EXPECT_TRUE(Logged("U+6E56"));
  Assets::Get<Font>("Font_Regular")->SetFallbacks({Assets::Get<Font>("Font_Asian")});
  EXPECT_NE(Named<Text>("Label")->PreferredSize().x, missingWidth);
  EXPECT_NEAR(Named<Text>("Label")->PreferredSize().x, 40, 1);
}

}  // namespace
}  // namespace engine
