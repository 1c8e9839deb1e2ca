// The windows of the level map, over the map's own scene.
#include "apps/harness/gallery/WindowStage.h"
#include "engine/assets/Assets.h"
#include "game/map/LevelMapSkinData.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/screens/loading/LoadingScreen.h"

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

// The bay opens its own window once it has come up.
const Registered<WindowStage> kMapBay({
    .name = "GizmetInfoWindow",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          LoadingScreen::PushLoadingScreen()->LoadScene("GizmetBay", true);
        },
    .settle = 6,
});

}  // namespace
}  // namespace harness
