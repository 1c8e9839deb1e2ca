// The store from the village: its opening, measured from the tap on the coin counter's "+" until
// its first page shows, and its pages in turn.
#include "apps/harness/commands/Workload.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"

namespace harness {
namespace {

using namespace quillmoor;

void OpenTheStore(apps::HeadlessGame& game) {
  apps::Player(game).Tap("Coins");
  apps::Player(game).WaitForText("More deals");
}

void ReachTheVillageWithItsStore(apps::HeadlessGame& game) {
  ReachBackdrop(game, Backdrop::village);
  game.StepUntil([] {
    const auto store = Service::Get<Store>();
    return store && store->IsStoreInitialized();
  });
  game.StepSeconds(2);
}

const Registered<Workload> kStoreOpen({.name = "store-open",
                                       .reach = OpenTheStore,
                                       .setUp = ReachTheVillageWithItsStore});

// The store's two pages in turn: the first, the page of everything with its tiles dragged to the
// left and back, and the store closed and opened again.
const Registered<Workload> kStorePages({
    .name = "store-pages",
    .reach = OpenTheStore,
    .play =
        [](apps::HeadlessGame& game) {
          apps::Player player(game);
          game.StepSeconds(1);
          player.Tap("NextPage");
          game.StepSeconds(2);
          DragLeftAndBack(game, 360, 300);
          player.Tap("NivoraStorePopup/Close");
          player.WaitUntilGone("NivoraStorePopup");
          game.StepSeconds(1);
          OpenTheStore(game);
        },
    .setUp = ReachTheVillageWithItsStore,
});

}  // namespace
}  // namespace harness
