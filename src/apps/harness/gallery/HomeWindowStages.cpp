// Windows that the home screen and the village open at a tap.
#include "apps/harness/gallery/WindowStage.h"
#include "apps/shared/Player.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

// No backdrop is named, so the stage takes the default of WindowStage, and the button is tapped
// there as a player would.
const Registered<WindowStage> kSaveProgress({
    .name = "SaveProgressBenefitsPopup",
    .open = [](apps::HeadlessGame& game) { apps::Player(game).Tap("Save progress"); },
});

// The village backdrop already has this window up, so the opening step is given as an empty
// function and opens nothing more.
const Registered<WindowStage> kVillage({.name = "MetaGameMain",
                                        .backdrop = Backdrop::village,
                                        .open = [](apps::HeadlessGame&) {}});
const Registered<WindowStage> kRooms({.name = "MetaGameChapterSelectionWindow",
                                      .backdrop = Backdrop::village});
const Registered<WindowStage> kSnowflakes({.name = "NotEnoughSnowflakesPopup",
                                           .backdrop = Backdrop::village});
const Registered<WindowStage> kLives({.name = "NivoraLivesPopup", .backdrop = Backdrop::village});

// The level button opens it once the last life is spent.
const Registered<WindowStage> kOutOfLives({
    .name = "NivoraOutOfLivesPopup",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          // The count is read again before each spending, so 5 lives take five calls and an empty
          // store takes none. The loop ends only because ConsumeLife lowers currentLives.
          const auto inventory = Service::Get<InventoryService>();
          while (inventory->currentLives() > 0) inventory->ConsumeLife();
          // The window is opened directly, with no tap on the level button, so the lives must
          // already be at zero by here.
          WindowManager::Instance()->NavigateTo("NivoraOutOfLivesPopup");
        },
});

}  // namespace
}  // namespace harness
