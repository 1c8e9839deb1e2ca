#include "game/economy/inventory/InventoryService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The popup before each level, opened from the village's play button.
class PreLevelTest : public ScenarioTest {
 protected:
  void OpenFromTheVillage() {
    Boot();
    for (const char* control : {"Accept", "Key3", "Key7", "Confirm", "Start"})
      Player().Tap(control);
    Player().WaitForScene("2_Metagame");
    TakeTheWelcomeReward();
    Player().Tap("NextLevel");
    Player().WaitFor("NivoraPreLevelPopup/Play");
  }
  static Ref<Transform> Stand() {
    return Onlooker::Find("NivoraPreLevelPopup/Stand").at(0)->transform;
  }
};

TEST_F(PreLevelTest, OwnedExtraMovesShowOnTheBadgeInPlaceOfAnAd) {
  Boot();
  Service::Get<InventoryService>()->SetBoostQuantity("ExtraMoves", 3);
  for (const char* control : {"Accept", "Key3", "Key7", "Confirm", "Start"}) Player().Tap(control);
  Player().WaitForScene("2_Metagame");
  TakeTheWelcomeReward();
  Player().Tap("NextLevel");
  Player().WaitFor("NivoraPreLevelPopup/ExtraMoves");
  Player().WaitForText("+3");
  EXPECT_FALSE(Onlooker::Sees("NivoraPreLevelPopup/WatchAd"));
  EXPECT_TRUE(Onlooker::Sees("NivoraPreLevelPopup/Play"));
}

TEST_F(PreLevelTest, ACoveringWindowSendsTheCharacterAwayAndLeavingOnlyClosesThePopup) {
  OpenFromTheVillage();
  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
  Player().WaitFor("NivoraSettingsPopup");
  Player().WaitUntil("the character sent back", [] { return Stand()->LocalPosition().z > 2000; });
  Game().PressBack();
  Player().WaitUntilGone("NivoraSettingsPopup");
  Player().WaitUntil("the character back", [] { return Stand()->LocalPosition().z == 0; });

  Player().Tap("NivoraPreLevelPopup/Close");
  Player().WaitUntilGone("NivoraPreLevelPopup");
  Game().StepSeconds(1);
  EXPECT_TRUE(Onlooker::Sees("NextLevel"));  // Still in the village.
  EXPECT_FALSE(BlackBoard::Instance()->cameFromGame);
}

}  // namespace
}  // namespace quillmoor
