// The windows of the level map, over the map's own scene.
#include "apps/harness/gallery/windows/WindowStage.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace harness {
namespace {

using namespace quillmoor;

// The level map window holds the map of a journey: opened with the default skin it is the window's
// buttons over an empty lake. The journey's pictures show it with its trail, hearts and chests.
const Registered<WindowStage> kLevelMap({.name = "LevelMap", .shownBy = "journey"});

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
