/*
 * Checks how a tutorial dialog places its two layouts, fills them with text and reports the end of
 * its exit. The fixture adds a small dialog template as content and spawns it, and the tests then
 * reach the layouts by child name. Position, text and exit all go through the one dialog
 * component, which finds its parts by the paths given in the template.
 */
#include "engine/ui/Ui.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class TutorialDialogScreenTest : public EngineTest {
 protected:
  TutorialDialogScreenTest() {
    AddContent(R"({"template": "Speech", "layer": "UI",
      "components": {"Canvas": {}, "Animator": {"states": {"Enter": {"length": 1},
                       "Tutorial Dialog Screen Exit": {"length": 0.2, "events": [["end", "OnExitAnimationComplete"]]}}},
        "TutorialDialogScreen": {"_textUIs": ["Plain/Words", "Pictured/Words"], "_basicLayout": "Plain",
                                 "_layoutWithImage": "Pictured", "_animator": ".", "_positionOffset": [0, 5, 0]}},
      "children": {"Plain": {"size": [300, 80], "children": {"Words": {"components": {"Text": {}}}}},
                   "Pictured": {"size": [300, 200], "children": {"Words": {"components": {"Text": {}}}}}}})");
    dialog = Spawn("Speech")->GetComponent<TutorialDialogScreen>();
  }

  Ref<RectTransform> Layout(std::string_view name) const {
    return dialog->transform->Find(name).As<RectTransform>();
  }

  Ref<TutorialDialogScreen> dialog;
};

TEST_F(TutorialDialogScreenTest, ItAnchorsBothLayoutsAtThePlaceAsked) {
  struct Case {
    TutorialDialogScreen::Orientation orientation;
    Vec2 anchor, position;
  };
  const float a = TutorialDialogScreen::DEFAULT_ANCHOR_OFFSET;
  using enum TutorialDialogScreen::Orientation;
  // Offsets point outwards and are twice as large across as up or down: BottomRight expects (2a,
  // -a), which becomes (2a, 5 - a) once the template's offset of 5 is added.
  for (const auto& [orientation, anchor, position] :
       {Case{Top, {0.5f, 1}, {0, a}}, Case{Center, {0.5f, 0.5f}, {0, 0}},
        Case{BottomRight, {1, 0}, {2 * a, -a}}, Case{CenterLeft, {0, 0.5f}, {-2 * a, 0}}}) {
    dialog->SetOrientation(orientation);
    for (const Ref<RectTransform> layout : {Layout("Plain"), Layout("Pictured")}) {
      EXPECT_EQ(layout->AnchorMin(), anchor);
      EXPECT_EQ(layout->AnchorMax(), anchor);
      EXPECT_EQ(layout->Pivot(), anchor);
      EXPECT_LT(glm::distance(layout->AnchoredPosition(), position + Vec2(0, 5)), 1e-3f)
          << "with its offset";
    }
  }
}

TEST_F(TutorialDialogScreenTest, OneLayoutShowsTheTextUntilTheExitEnds) {
  dialog->SetLayout(TutorialDialogScreen::Layout::WithImage);
  EXPECT_FALSE(Layout("Plain")->sceneObject->ActiveSelf());
  EXPECT_TRUE(Layout("Pictured")->sceneObject->ActiveSelf());
  dialog->SetText("Shuffling!");
  // The text reaches the hidden layout too, since both text paths are listed in the template.
  EXPECT_EQ(Layout("Plain")->Find("Words")->GetComponent<Text>()->GetText(), "Shuffling!");
  EXPECT_EQ(Layout("Pictured")->Find("Words")->GetComponent<Text>()->GetText(), "Shuffling!");

  int exits = 0;
  dialog->ExitAnimationComplete.Add(dialog, [&] { ++exits; });
  Step();
  dialog->PlayExitAnimation();
  // Half a second outlasts the 0.2 second exit state, whose end event calls
  // OnExitAnimationComplete. The exact count also catches a repeated report.
  StepSeconds(0.5);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace quillmoor
