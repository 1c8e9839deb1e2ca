// Windows that the home screen and the village open at a tap.
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "engine/assets/Assets.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/quests/data/CollectibleQuestItemData.h"
#include "game/meta/quests/items/CollectibleQuestItem.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

const Registered<WindowStage> kSaveProgress({
    .name = "SaveProgressBenefitsPopup",
    .open = [](apps::HeadlessGame& game) { apps::Player(game).Tap("Save progress"); },
});

const Registered<WindowStage> kVillage({.name = "MetaGameMain",
                                        .backdrop = Backdrop::village,
                                        .open = [](apps::HeadlessGame&) {}});
// A few of the mill's stars are spent, so that its tile's bar shows how far the room has come.
const Registered<WindowStage> kRooms({
    .name = "MetaGameChapterSelectionWindow",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          const auto save = Service::Get<MemoryCard>();
          const auto mill =
              RoomProgressionManager::RetrieveMetaRoomProgressData(save, "VaruriDirazo");
          if (mill && save->metaGame) {
            mill->totalNumberOfStarsPreviouslySpentInRoom = 4;
            save->metaGame->SetMetaRoomProgressData("VaruriDirazo", mill);
          }
          WindowManager::Instance()->NavigateTo("MetaGameChapterSelectionWindow");
        },
});
const Registered<WindowStage> kSnowflakes({.name = "NotEnoughSnowflakesPopup",
                                           .backdrop = Backdrop::village});
const Registered<WindowStage> kLives({.name = "NivoraLivesPopup", .backdrop = Backdrop::village});

// The level button opens it once the last life is spent.
const Registered<WindowStage> kOutOfLives({
    .name = "NivoraOutOfLivesPopup",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          const auto inventory = Service::Get<InventoryService>();
          while (inventory->currentLives() > 0) inventory->ConsumeLife();
          WindowManager::Instance()->NavigateTo("NivoraOutOfLivesPopup");
        },
});

// The tracker beside the room opens it for the item being gathered: one of the boathouse's
// lanterns is found.
const Registered<WindowStage> kItem({
    .name = "CollectibleQuestItemTrackerPopup",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          const auto item =
              MakeShared<CollectibleQuestItem>(Assets::Get<CollectibleQuestItemData>("LB_Lantern"));
          item->CollectItem(1);
          WindowManager::Instance()->NavigateTo("CollectibleQuestItemTrackerPopup",
                                                WindowViewConfiguration::WithList({item}));
        },
});

}  // namespace
}  // namespace harness
