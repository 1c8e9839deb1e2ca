// The store's opening from the village, measured from the tap on the coin counter's "+" until its
// first page shows.
#include "apps/harness/commands/Workload.h"
#include "apps/harness/gallery/WindowStage.h"
#include "apps/shared/Player.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"

namespace harness {
namespace {

using namespace quillmoor;

const Registered<Workload> kStoreOpen({
    .name = "store-open",
    .reach =
        [](apps::HeadlessGame& game) {
          apps::Player(game).Tap("Coins");
          apps::Player(game).WaitForText("More deals");
        },
    .setUp =
        [](apps::HeadlessGame& game) {
          ReachBackdrop(game, Backdrop::village);
          game.StepUntil([] {
            const auto store = Service::Get<Store>();
            return store && store->IsStoreInitialized();
          });
          game.StepSeconds(2);
        },
});

}  // namespace
}  // namespace harness
