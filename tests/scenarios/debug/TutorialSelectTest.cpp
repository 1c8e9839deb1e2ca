/*
 * Checks the window that marks tutorials as done or to be played again, together with the save
 * behind it. The usual course is to open it, flip rows, tap Commit and then ask the save which
 * triggers count as executed. As the rows take their state from the save on opening, tests that
 * prepare the save close the window first and open it again. Most tests run on two made-up
 * triggers, while the last uses the game's own and plays the level to see the tutorial return.
 */
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "game/debug/popups/NivoraDebugToggle.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/TutorialLoader.h"
#include "game/tutorials/TutorialTriggerData.h"
#include "game/tutorials/core/TutorialData.h"
#include "game/tutorials/debug/NivoraDebugFTUESelect.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

class TutorialSelectTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    BootToTheTitle();
    // Two tutorials of their own, so that the test does not hang on the game's.
    const auto data = MakeShared<TutorialTriggerData>();
    for (const char* name : {"FirstCatch", "MendTheNet"}) {
      const auto trigger = MakeShared<TutorialTrigger>();
      trigger->triggerId = name;
      trigger->triggerType = TutorialTrigger::TriggerType::Generic;
      trigger->tutorialData = MakeShared<TutorialData>();
      trigger->tutorialData->name = std::string("Tutorial_") + name;
      data->triggers.push_back(trigger);
    }
    // Must come after the boot, when the game's loader is there, and before a test opens the
    // window, which makes its rows from these triggers.
    TutorialLoader::OfGame()->Init(data);
  }
  Ref<NivoraDebugFTUESelect> Open() {
    WindowManager::Instance()->NavigateTo("NivoraDebugFTUESelect");
    Player().WaitForText("Select All");
    return FindComponent<NivoraDebugFTUESelect>();
  }
  static Shared<save::Tutorials> Saved() { return Service::Get<MemoryCard>()->tutorials; }
  // Goes through the inner toggle, as a user's tap would, so the row notices the change.
  // ChangeToggleValue on the row sets it silently.
  static void Flip(Ref<NivoraDebugToggle> row) { row->_toggle->SetIsOn(!row->_toggle->IsOn()); }
};

TEST_F(TutorialSelectTest, AToggleSetSilentlyStaysUnchangedAndAUserFlipIsTold) {
  const auto popup = Open();
  ASSERT_FALSE(popup->Rows().empty());
  const auto row = popup->Rows().front().first;
  int told = 0;
  row->OnToggleChanged.AddOwnerless([&](Ref<NivoraDebugToggle>, bool) { ++told; });
  row->ChangeToggleValue(!row->isOn());
  EXPECT_FALSE(row->hasChanged());
  EXPECT_EQ(told, 0);
  // Two flips lead back to the value it had, and the row still counts as changed: what matters is
  // that it was touched, not that it differs.
  Flip(row);
  Flip(row);
  EXPECT_TRUE(row->hasChanged());
  EXPECT_EQ(told, 2);
}

TEST_F(TutorialSelectTest, ARowSwitchedOffMakesItsTriggerFireAgainAndOneSwitchedOnMarksItDone) {
  const auto popupBefore = Open();
  ASSERT_GE(popupBefore->Rows().size(), 2u);
  // A row is a pair of the toggle and its trigger. The triggers are kept here, as they are needed
  // after this window has closed.
  const auto first = popupBefore->Rows()[0].second;
  const auto second = popupBefore->Rows()[1].second;
  WindowManager::Instance()->Back();
  Player().WaitUntilGone("Select All");
  // Brings both triggers into a known state, the first done and the second not, whatever the save
  // held before.
  Saved()->MarkTriggerExecuted(first->triggerId, first->triggerType);
  Saved()->ResetExecutedTutorial(second->triggerId, second->triggerType);
  // One trigger will leave the list and one will join it, so an equal count afterwards shows that
  // the commit left the rest alone.
  const auto others = Saved()->GetExecutedTutorialTriggers().size();

  const auto popup = Open();
  EXPECT_TRUE(popup->Rows()[0].first->isOn());
  EXPECT_FALSE(popup->Rows()[1].first->isOn());
  Flip(popup->Rows()[0].first);
  Flip(popup->Rows()[1].first);
  Player().Tap("Commit");
  Player().WaitUntilGone("Select All");
  EXPECT_FALSE(Saved()->HasExecutedTrigger(first->triggerId, first->triggerType));
  EXPECT_TRUE(Saved()->HasExecutedTrigger(second->triggerId, second->triggerType));
  EXPECT_EQ(Saved()->GetExecutedTutorialTriggers().size(), others);
}

TEST_F(TutorialSelectTest, SelectNoneCountsAsAChangeOfEveryRow) {
  const auto popupBefore = Open();
  const auto first = popupBefore->Rows().at(0).second;
  WindowManager::Instance()->Back();
  Player().WaitUntilGone("Select All");
  Saved()->MarkTriggerExecuted(first->triggerId, first->triggerType);

  Open();
  // No row is flipped by hand here. The button itself must mark the rows as changed, or the commit
  // would pass them over and the trigger would stay done.
  Player().Tap("Select None");
  Player().Tap("Commit");
  Player().WaitUntilGone("Select All");
  EXPECT_FALSE(Saved()->HasExecutedTrigger(first->triggerId, first->triggerType));
}

TEST_F(TutorialSelectTest, InputIsFreeWhileItIsUpAndAsItWasAfterwards) {
  const auto input = InputManager::Instance();
  // Both kinds of lock are set beforehand, as a running tutorial would have them.
  input->AddLockContext(InputManagerLockContext::Tutorial);
  input->LockAndroidBackButton(AndroidBackButtonLockContext::Match3Tutorial);
  // The selector is opened by code here, as the lock would keep a tap from reaching the panel.
  WindowManager::Instance()->NavigateTo("NivoraDebugFTUESelect");
  Game().StepSeconds(2);
  ASSERT_TRUE(FindComponent<NivoraDebugFTUESelect>());
  EXPECT_TRUE(input->LockedContexts.empty());
  // The back button lock is a set of bits, so only the tutorial's bit is looked at and others may
  // be set.
  EXPECT_EQ(static_cast<int>(input->androidBackButtonLock) &
                static_cast<int>(AndroidBackButtonLockContext::Match3Tutorial),
            0);
  WindowManager::Instance()->Back();
  Game().StepSeconds(2);
  // Closing must put the earlier locks back and not just leave the input free, or the tutorial
  // underneath would lose its hold.
  EXPECT_EQ(input->LockedContexts,
            std::vector<InputManagerLockContext>{InputManagerLockContext::Tutorial});
  EXPECT_NE(static_cast<int>(input->androidBackButtonLock) &
                static_cast<int>(AndroidBackButtonLockContext::Match3Tutorial),
            0);
  // The input manager is one shared instance, so the test takes its own locks off again.
  input->RemoveLockContext(InputManagerLockContext::Tutorial);
  input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Match3Tutorial);
}

// With the game's own tutorials, all done: one switched off in the window plays again.
class TutorialResetTest : public LevelTest {};

TEST_F(TutorialResetTest, AResetTutorialPlaysAgainInItsLevel) {
  Launch();
  Level().WaitForStartUp();
  const auto tutorials = Service::Get<MemoryCard>()->tutorials;
  // The tutorial must already count as done, otherwise its playing below would not show that the
  // reset worked.
  ASSERT_TRUE(
      tutorials->HasExecutedTrigger("first-ripples", TutorialTrigger::TriggerType::LevelId));
  WindowManager::Instance()->NavigateTo("NivoraDebugFTUESelect");
  Player().WaitForText("Select All");
  const auto popup = FindComponent<NivoraDebugFTUESelect>();
  // Matches the id and the type together, the same pair by which the save looks up a trigger.
  const auto row = std::ranges::find_if(popup->Rows(), [](const auto& entry) {
    return entry.second->triggerId == "first-ripples" &&
           entry.second->triggerType == TutorialTrigger::TriggerType::LevelId;
  });
  ASSERT_NE(row, popup->Rows().end());
  ASSERT_TRUE(row->first->isOn());
  row->first->_toggle->SetIsOn(false);
  Player().Tap("Commit");
  Player().WaitUntilGone("Select All");

  StartLevel("first-ripples");
  // Looked up through the localization, so the test does not depend on the wording or the
  // language.
  Player().WaitForText(Localized("tutorial_first_swap"));
  EXPECT_TRUE(GameManager::Instance()->tutorialLoader->isRunningTutorial());
}

}  // namespace
}  // namespace quillmoor
