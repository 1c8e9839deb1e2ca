/*
 * Checks that a variant forced in the debug popup is saved, beats the backend's assignment on the
 * next start and gives way to it again once turned off. The test runs the game three times on the
 * same save: the first start forces a variant, the second turns it off, and the third sees the
 * plain assignment. Each start sets the local server's treatments first, and the popup's changes
 * last only because the game is saved before that start ends.
 */
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Text.h"
#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestService.h"
#include "game/debug/abtest/ABTestDebugPopup.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/backend/ExperimentService.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

class ABTestDebugPopupTest : public LevelTest {
 protected:
  void StartAssigned(const char* variables) {
    Launch();
    // The treatments are set before the game is stepped to readiness, so that they are in place
    // when it assigns variants during startup.
    local::LocalServices::Current().GetServer().Get<local::ExperimentService>().SetTreatments(
        Json::Parse(variables));
    Game().StepUntil([] { return GameManager::isReady; });
    Game().StepSeconds(1);
  }
  /// The popup's own save is skipped on the title screen; the next save of the game keeps it.
  static void SaveLikeTheGameLater() { Service::Get<MemoryCard>()->SaveGame(true); }
  // The window is looked up only after its button text has appeared, since opening it takes some
  // frames. The cast gives the popup's logic, through which the tests reach the rows.
  Ref<ABTestDebugPopup> OpenPopup() {
    WindowManager::Instance()->NavigateTo(ABTestDebugPopup::kWindowId);
    Player().WaitForText("Update Variants");
    return WindowManager::Instance()
        ->GetActiveWindow(ABTestDebugPopup::kWindowId)
        ->windowLogic.As<ABTestDebugPopup>();
  }
  static Ref<ABTestDebugUI> RowOf(Ref<ABTestDebugPopup> popup, std::string_view test) {
    for (const auto& row : popup->Rows())
      if (row->GetTest()->zuraId == test) return row;
    return nullptr;
  }
  // An unknown test and a test without a variant for the player both give no value, so a
  // misspelled name looks like an unassigned test.
  static std::optional<std::string> VariantOf(std::string_view test) {
    const auto service = Service::Get<ABTestService>();
    for (const auto& data : service->abTests())
      if (data->zuraId == test) {
        const auto variant = service->GetPlayerVariantForTest(*data);
        if (variant) return variant->id;
      }
    return std::nullopt;
  }
};

// The backend answers "control" on all three starts, so any other result comes from the popup or
// the save.
TEST_F(ABTestDebugPopupTest, AForcedVariantIsSavedAndOutlastsTheAssignmentUntilItIsTurnedOff) {
  PlayAnEarlierStart([&] {
    StartAssigned(R"({"level_moves": "control"})");
    const auto popup = OpenPopup();
    EXPECT_EQ(popup->Rows().size(), Service::Get<ABTestService>()->abTests().size());
    const auto moves = RowOf(popup, "level_moves");
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->_dropdown->Options()[0], "Off / Assign at bootup");
    EXPECT_EQ(moves->GetPlayerVariantId(), "control");
    // The variant came from the backend, so the row must not mark it as an override.
    EXPECT_FALSE(moves->_overrideLabel->sceneObject->ActiveSelf());
    const auto extender = RowOf(popup, "extender_screen");
    EXPECT_EQ(extender->GetPlayerVariantId(), std::nullopt);  // No variant: the first option.

    const auto& options = moves->_dropdown->Options();
    // The option is found by its text, because its place in the list depends on the test's
    // variants and on the "Off" entry at index 0.
    moves->_dropdown->SetValue(
        static_cast<int>(std::ranges::find(options, "plus_five") - options.begin()));
    Player().Tap("Update Variants");
    Player().WaitUntilGone("Update Variants");
    EXPECT_EQ(VariantOf("level_moves"), "plus_five");
    // Applying the popup covers all rows at once, so a row left on its first option must not gain
    // a variant.
    EXPECT_EQ(VariantOf("extender_screen"), std::nullopt);
    SaveLikeTheGameLater();
  });

  // The save holds it as forced, and the backend's assignment does not replace it.
  PlayAnEarlierStart([&] {
    StartAssigned(R"({"level_moves": "control"})");
    EXPECT_EQ(VariantOf("level_moves"), "plus_five");
    const auto popup = OpenPopup();
    const auto moves = RowOf(popup, "level_moves");
    EXPECT_TRUE(moves->_overrideLabel->sceneObject->ActiveSelf());
    // Index 0 is the "Off" entry, which removes the forced variant.
    moves->_dropdown->SetValue(0);
    Player().Tap("Update Variants");
    Player().WaitUntilGone("Update Variants");
    // Turning it off leaves the player with no variant for now. The backend's "control" is not put
    // back until the next start.
    EXPECT_EQ(VariantOf("level_moves"), std::nullopt);
    SaveLikeTheGameLater();
  });

  StartAssigned(R"({"level_moves": "control"})");
  EXPECT_EQ(VariantOf("level_moves"), "control");
}

}  // namespace
}  // namespace quillmoor
