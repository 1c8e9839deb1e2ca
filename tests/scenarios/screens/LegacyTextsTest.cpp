/*
 * Checks the older text table in two ways: through labels that fill themselves from a key, and by
 * direct look-ups. The labels come from a template added after boot, one child for each kind of
 * component set-up, and are read after two frames.
 */
#include "engine/ui/Ui.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/screens/localization/Localization.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The older text table and the components that write its texts into labels.
class LegacyTextsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    Boot();
    AddContent(R"([
      {"template": "LegacyLabels", "children": {
        "Plain": {"anchor": "stretch", "components": {"Text": {}, "Localize": {"key": "Full"}}},
        "Dressed": {"anchor": "stretch", "components": {"Text": {}, "SpecialLocalize": {
          "key": "full", "addPrefix": true, "prefix": "» ", "capitalize": true,
          "changeColor": true, "colorrgbaInHex": "FFC13BFF"}}},
        "OtherScript": {"anchor": "stretch", "components": {"Text": {}, "Localize": {"key": "full", "isNonRomanic": true}}}}}])");
  }
  // The child must exist and carry a Text, as nothing is checked on the way.
  static std::string TextOf(Ref<SceneObject> labels, std::string_view child) {
    return labels->transform->Find(child)->GetComponent<Text>()->GetText();
  }
};

TEST_F(LegacyTextsTest, LabelsTakeTheirTextInLowerCaseAndOtherScriptsStayHidden) {
  const Ref<SceneObject> labels = Spawn("LegacyLabels");
  Game().Step(2);
  EXPECT_EQ(TextOf(labels, "Plain"), "Full");  // "Full" is found as "full".
  // The look-up gives "Full", capitals make it "FULL", the prefix goes in front and the colour tag
  // encloses both.
  EXPECT_EQ(TextOf(labels, "Dressed"), "<color=#FFC13BFF>» FULL</color>");
  EXPECT_FALSE(labels->transform->Find("OtherScript")->sceneObject->ActiveSelf());
  EXPECT_EQ(Localization::Current()->Get("Full"), "Full");  // A direct look-up is exact.
}

TEST_F(LegacyTextsTest, TheDebugSwitchGivesPlaceholdersWithTheArguments) {
  const Ref<Localization> table = Localization::Current();
  table->InitComponent(true);
  EXPECT_EQ(table->Get("full"), "####");
  EXPECT_EQ(table->GetFormatted("level", 3), "#### 3");
  EXPECT_EQ(table->GetFormatted("level", 3, "a", 4.5), "#### 3 a 4.5");
  // Arguments packed in a LocArgs are not added to the placeholder, unlike those passed one by
  // one.
  EXPECT_EQ(table->GetFormatted("level", LocArgs{1, 2}), "####");
  // Switching back brings the real texts in again on the same table.
  table->InitComponent(false);
  EXPECT_EQ(table->GetFormatted("level", 3), "Level 3");
  EXPECT_EQ(table->GetNumberFormatted(1000), "1,000");
}

}  // namespace
}  // namespace quillmoor
