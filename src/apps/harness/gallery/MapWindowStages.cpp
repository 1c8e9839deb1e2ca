// The windows of the level map, over the map's own scene.
#include "apps/harness/gallery/WindowStage.h"
#include "engine/assets/Assets.h"
#include "game/map/LevelMapSkinData.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace harness {
namespace {

using namespace quillmoor;

const Registered<WindowStage> kLevelMap({
    .name = "LevelMap",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          KelvaneUtils::GoToLevelMapFromGameOrEvent(
              Assets::Get<LevelMapSkinData>("LevelMapSkinData"), false);
        },
    .settle = 6,
});

}  // namespace
}  // namespace harness
