/*
 * Checks the debug popup that lists the levels of a map and starts any of them. The tests page
 * through the maps, choose a row and press Play, which leads through the usual pre-level popup,
 * with the chosen level and map passed on through the shared BlackBoard. Meanwhile the level
 * select listens to the pre-level popup's static play event, and one test counts that event's
 * handlers to see the listener come and go.
 */
#include "engine/ui/controls/Toggle.h"
#include "game/debug/popups/NivoraDebugLevelSelectPopup.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/level/NivoraPreLevelPopup.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

class LevelSelectTest : public ScenarioTest {
 protected:
  Ref<NivoraDebugLevelSelectPopup> Open() {
    WindowManager::Instance()->NavigateTo(NivoraDebugLevelSelectPopup::kWindowId);
    Player().WaitForText("Level Select");
    return FindComponent<NivoraDebugLevelSelectPopup>();
  }
  // The index counts from 0, while the labels and level numbers count from 1, so row 2 is level 3.
  static Ref<NivoraDebugLevelSelectToggle> Row(Ref<NivoraDebugLevelSelectPopup> popup, int index) {
    return popup->Rows().at(index)->GetComponent<NivoraDebugLevelSelectToggle>();
  }
};

TEST_F(LevelSelectTest, AnyLevelOfTheMapStartsThroughThePreLevelPopup) {
  Settings::Set("debug.tools", "true");
  BootToTheTitle();
  const auto popup = Open();
  EXPECT_TRUE(popup->Rows().empty()) << "the home screen has no current map";
  // With no map selected yet, Next goes to Primary.
  Player().Tap("Next");
  EXPECT_EQ(popup->selectedMapName(), "Primary");
  ASSERT_GT(popup->Rows().size(), 20u);
  EXPECT_EQ(Row(popup, 2)->displayName(), "3: old-jetty");
  Player().Tap("3: old-jetty");
  Player().Tap("Play");
  Player().WaitFor("NivoraPreLevelPopup");
  // The number and map are on the BlackBoard as soon as the pre-level popup is up, before its own
  // Play button is pressed.
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 3);
  EXPECT_EQ(BlackBoard::Instance()->currentMap(), "Primary");
  // The window's name goes in front because the level select has a Play button of its own.
  Player().Tap("NivoraPreLevelPopup/Play");
  ASSERT_TRUE(Game().StepUntil([] { return Match3Manager::IsInstanceValid(); }, 30));
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 3);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow(NivoraDebugLevelSelectPopup::kWindowId))
      << "the level select closes once the level is under way";
}

TEST_F(LevelSelectTest, WonLevelsAreMarkedAndAWindowClosedWithoutPlayingLetsGoOfThePlayButton) {
  BootToTheTitle();
  const auto progression = Service::Get<MemoryCard>()->planetProgression;
  // Stars come after the index, then the score. Row 0 gets three stars and row 2 gets two, while
  // row 1 has a record without stars and row 3 has none, so only rows 0 and 2 count as won.
  progression->AddOrUpdateProgression("Primary", "levelNodes", 0, 3, 100);
  progression->AddOrUpdateProgression("Primary", "levelNodes", 1, 0, 10);
  progression->AddOrUpdateProgression("Primary", "levelNodes", 2, 2, 50);
  // The event is static and may have other handlers, so later counts are compared with this one
  // and not with 0.
  const auto handlersBefore = NivoraPreLevelPopup::OnPlayButtonPressed.Handlers().size();

  const auto popup = Open();
  Player().Tap("Previous");
  // Going back from no map wraps round to the last one. The loop below then pages on until Primary
  // comes up, however many maps there are.
  EXPECT_EQ(popup->selectedMapName(), GameManager::Instance()->GetMaps().back());
  while (popup->selectedMapName() != "Primary") Player().Tap("Next");
  EXPECT_TRUE(Row(popup, 0)->completed());
  EXPECT_FALSE(Row(popup, 1)->completed()) << "no stars, though a later level was won";
  EXPECT_TRUE(Row(popup, 2)->completed());
  EXPECT_FALSE(Row(popup, 3)->completed());

  Player().Tap("Play");  // nothing chosen: nothing happens
  Game().StepSeconds(0.5);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("NivoraPreLevelPopup"));

  Player().Tap("1: first-ripples");
  Player().Tap("Play");
  Player().WaitFor("NivoraPreLevelPopup");
  EXPECT_EQ(NivoraPreLevelPopup::OnPlayButtonPressed.Handlers().size(), handlersBefore + 1);
  // Backing out leaves the level select open, so it is closed separately. Its handler has to be
  // gone after that, or a later press of Play elsewhere would still reach it.
  Game().PressBack();
  Player().WaitUntilGone("NivoraPreLevelPopup");
  Player().Tap("NivoraDebugLevelSelect/Back");
  Player().WaitUntilGone("Level Select");
  Game().StepSeconds(0.5);
  EXPECT_EQ(NivoraPreLevelPopup::OnPlayButtonPressed.Handlers().size(), handlersBefore);
}

}  // namespace
}  // namespace quillmoor
