#include "apps/shared/Onlooker.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/tutorials/core/TutorialSystem.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/scrim/ScrimCanvas.h"
#include "game/ui/tags/UIElementTagProvider.h"
#include "scenarios/tutorials/TutorialsTest.h"

namespace quillmoor {
namespace {

using Type = TutorialTrigger::TriggerType;

/// The piggy bank's first showing: the owl takes the press of its information button and opens
/// the page itself.
class PiggyBankTutorialTest : public TutorialsTest {
 protected:
  /// In the village, far enough on for the bank, with its popup open and the tutorial speaking.
  void OpenTheBank() {
    ReachTheVillage();
    for (int level = 0; level < 8; ++level)
      Service::Get<MemoryCard>()->planetProgression->AddOrUpdateProgression("Primary", "levelNodes",
                                                                            level, 1, 0);
    ASSERT_TRUE(Service::Get<PiggyBankService>()->IsActive(true));
    Service::Get<PiggyBankService>()->DisplayPopup({});
    WaitForTutorialText("tutorial_piggy_bank");
    Game().StepSeconds(1);
  }
  /// Found by its tag, wherever it stands.
  static Ref<SceneObject> Info() {
    for (const Ref<UIElementTagProvider>& provider : FindComponents<UIElementTagProvider>()) {
      if (provider->sceneObject->Name() == "Info") return provider->sceneObject;
    }
    return nullptr;
  }
  static bool Lifted(const Ref<SceneObject>& object) {
    const auto canvas = GameManager::Instance()->scrimSystem->scrimCanvas();
    return object && canvas && object->transform->IsChildOf(canvas->transform);
  }
  /// A tap on the information button; true when its page then opens.
  bool TapInfoOpensThePage() {
    Game().Tap(*apps::Onlooker::PointOf(Info()));
    return Game().StepUntil([] { return apps::Onlooker::Sees("PiggyBankInfoPopup"); }, 3);
  }
};

TEST_F(PiggyBankTutorialTest,
       ThePressOfTheInfoButtonIsTheTutorialsWhichOpensThePageUntilItIsPutAway) {
  OpenTheBank();
  ASSERT_TRUE(Lifted(Info())) << "the information button stands above the scrim";
  ASSERT_TRUE(TapInfoOpensThePage()) << "the tutorial opens the page";
  Game().StepSeconds(1);
  EXPECT_TRUE(Loader()->isRunningTutorial()) << "until the page is put away";
  Player().Tap("PiggyBankInfoInner/Close");
  WaitForTheTutorialsEnd();
  EXPECT_TRUE(Saved()->HasExecutedTrigger("PiggyBankPopup", Type::WindowShown));
  ExpectNothingHeld();
  Player().WaitUntilGone("PiggyBankInfoPopup");
  EXPECT_FALSE(Lifted(Info()));
  EXPECT_TRUE(TapInfoOpensThePage()) << "the button's own press opens the page again";
}

TEST_F(PiggyBankTutorialTest, AnAbortWhileThePressIsTheTutorialsGivesTheButtonItsOwnPressBack) {
  OpenTheBank();
  Loader()->tutorialSystem()->TutorialSystemAbort();
  Game().StepSeconds(0.5);
  ExpectNothingHeld();
  EXPECT_FALSE(Saved()->HasExecutedTrigger("PiggyBankPopup", Type::WindowShown));
  EXPECT_TRUE(TapInfoOpensThePage()) << "the button was left dead";
}

// The owl speaks beside the pig: the pig, the popup's words, its bar, its timer and its price stay
// in sight.
TEST_F(PiggyBankTutorialTest, TheOwlSpeaksBesideThePigAndCoversNeitherItNorThePopupsWords) {
  OpenTheBank();
  const auto dialog = FindComponent<TutorialDialogScreen>();
  ASSERT_TRUE(dialog);
  const Ref<Transform> panel = dialog->transform->Find("Plain");
  ASSERT_TRUE(panel);
  const Rect owl = panel->sceneObject->GetComponent<RectTransform>()->ScreenRect();
  const auto popup = apps::Onlooker::Find("PiggyBankPopup");
  ASSERT_FALSE(popup.empty());
  const auto pig = apps::Onlooker::Find("Current/Pig");
  ASSERT_FALSE(pig.empty());
  EXPECT_FALSE(owl.Overlaps(pig.front()->GetComponent<RectTransform>()->ScreenRect()))
      << "the owl covers the pig";
  int words = 0;
  for (const Ref<Text>& text : FindComponents<Text>()) {
    if (!text->sceneObject->ActiveInHierarchy() || text->PlainText().empty() ||
        !text->transform->IsChildOf(popup.front()->transform))
      continue;
    ++words;
    EXPECT_FALSE(owl.Overlaps(text->sceneObject->GetComponent<RectTransform>()->ScreenRect()))
        << "the owl covers \"" << text->PlainText() << "\"";
  }
  EXPECT_GE(words, 3);
}

}  // namespace
}  // namespace quillmoor
