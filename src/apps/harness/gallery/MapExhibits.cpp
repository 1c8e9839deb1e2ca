// The saga map as a player meets it: through the map bay, on a fresh save.
#include "apps/harness/Registered.h"
#include "apps/harness/commands/Exhibit.h"
#include "apps/shared/Player.h"
#include "game/map/MapController.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/legacy/GizmetBayFSM.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace harness {
namespace {

using namespace quillmoor;

void ReachTheBay(apps::HeadlessGame& game) {
  apps::Player player(game);
  player.WaitForFirstWindow();
  player.PassTheTermsAndAgeGate();
  player.Tap("Start");
  player.WaitForScene("2_Metagame");
  player.TakeTheWelcomeReward();
  LoadingScreen::PushLoadingScreen()->LoadScene("GizmetBay", true);
  player.WaitFor("GizmetInfoWindow/Card/Go");
}

const Registered<Exhibit> kMap({
    .name = "map",
    .list = [] { return std::vector<std::string>{"map-bay", "map-path"}; },
    .show =
        [](apps::HeadlessGame& game, const std::string& item) {
          ReachTheBay(game);
          if (item == "map-bay") return game.StepSeconds(1);
          apps::Player(game).Tap("Go");
          game.StepUntil([] {
            const auto bay = GizmetBayFSM::Find();
            const auto map = MapController::Find();
            return bay && bay->IsFsmInPlanetState() && map && map->moveCameraBehaviour->isEnable;
          });
          game.StepSeconds(1.5);
        },
});

}  // namespace
}  // namespace harness
