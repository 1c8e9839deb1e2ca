/*
 * Checks when the operations that await a window's opening or closing finish, and how the loading
 * screen's tips are ruled out and restored. Each test boots and waits until the window manager is
 * ready before it starts. The window tests create their operations early and look at the tasks
 * between steps, to see which moment ends which operation.
 */
#include "engine/reflect/Enum.h"
#include "engine/scene/Scenes.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/loading/TipsController.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

using Open = OpenScreenAsyncOperation::AwaitConfiguration;
using Close = CloseScreenAsyncOperation::AwaitConfiguration;

/// Flows that wait for a window to come or go, and the loading screen's tips.
class ScreenOperationsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    Boot();
    Player().WaitUntil("the terms at rest", [] { return WindowManager::Instance()->isReady(); });
  }
};

TEST_F(ScreenOperationsTest, AnOpeningEndsForItsOwnWindowAtPreShowOrOnceShown) {
  // The credits are asked for before either operation exists, so they come up first, and an
  // operation that ended for just any window would be done by then.
  WindowManager::Instance()->NavigateTo("NivoraCreditsPopup");
  const OpenScreenAsyncOperation preShow("NivoraSettingsPopup", Open::OnPreShow);
  const OpenScreenAsyncOperation shown("NivoraSettingsPopup", Open::OnShown);
  Player().WaitUntil("the credits", [] {
    return bool(WindowManager::Instance()->GetActiveWindow("NivoraCreditsPopup"));
  });
  EXPECT_FALSE(preShow.AsTask().IsDone());  // Another window came first.
  Player().WaitUntil("the pre-show", [&] { return preShow.AsTask().IsDone(); });
  EXPECT_FALSE(shown.AsTask().IsDone());  // Still entering.
  EXPECT_EQ(preShow.GetResult()->windowId, "NivoraSettingsPopup");
  Player().WaitUntil("the shown window", [&] { return shown.AsTask().IsDone(); });
  EXPECT_EQ(shown.GetResult(), preShow.GetResult());
}

TEST_F(ScreenOperationsTest, AClosingWaitsForThatWindowAndEndsAtOnceForOneAlreadyGone) {
  const OpenScreenAsyncOperation opening("NivoraSettingsPopup", Open::OnShown);
  Player().WaitUntil("the popup", [&] { return opening.AsTask().IsDone(); });
  const Ref<Window> popup = opening.GetResult();
  const CloseScreenAsyncOperation preHide(popup, Close::OnPreHide);
  const CloseScreenAsyncOperation hidden(popup, Close::OnHide);
  // A second without a request to close shows that the operation merely waits; Back is what starts
  // the closing.
  Game().StepSeconds(1);
  EXPECT_FALSE(preHide.AsTask().IsDone());
  WindowManager::Instance()->Back();
  Player().WaitUntil("the pre-hide", [&] { return preHide.AsTask().IsDone(); });
  Player().WaitUntil("the hidden popup", [&] { return hidden.AsTask().IsDone(); });

  EXPECT_FALSE(hidden.GetAwaiter()->GetResult());  // Let go once it has ended.

  // Made after the popup has gone, so no hiding is left to end it. The task has to be done from
  // the start, and a continuation added now runs before OnCompleted returns.
  const CloseScreenAsyncOperation again(popup, Close::OnHide);
  EXPECT_TRUE(again.AsTask().IsDone());
  bool continued = false;
  again.GetAwaiter()->OnCompleted([&continued] { continued = true; });
  EXPECT_TRUE(continued);
  EXPECT_TRUE(CloseScreenAsyncOperation(nullptr, Close::OnPreHide).AsTask().IsDone());
}

TEST_F(ScreenOperationsTest, TipsRuledOutComeBackWhenASceneOutsideTheIgnoredOnesUnloads) {
  const Ref<TipsController> tips = GameManager::Instance()->tipsController;
  ASSERT_TRUE(tips);
  Scenes::Load("9_Empty");
  Player().WaitForScene("9_Empty");
  EXPECT_TRUE(tips->GetValidTip());
  // Rules out each value of the enum, so no valid tip is left and one that turns up later proves a
  // restore.
  for (const TipsEnum tip : EnumValues<TipsEnum>()) {
    EXPECT_TRUE(TipsController::GetTip(tip)) << EnumName(tip);
    tips->DisableTip(tip);
  }
  EXPECT_FALSE(tips->GetValidTip());
  Scenes::Load("1_Main");  // The empty scene goes, which the tips ignore.
  Player().WaitForScene("1_Main");
  EXPECT_FALSE(tips->GetValidTip());
  Scenes::Load("9_Empty");  // The main scene goes.
  Player().WaitForScene("9_Empty");
  // Leaving the main scene brings back the whole set, one tip for each enum value.
  EXPECT_EQ(tips->validTips.size(), EnumValues<TipsEnum>().size());
}

}  // namespace
}  // namespace quillmoor
