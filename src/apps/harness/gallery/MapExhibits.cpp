// The saga map as a player meets it, through the map bay: in the gallery on a fresh save and just
// after a first win, and in the bench.
#include "apps/harness/Registered.h"
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/commands/Workload.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "apps/shared/Player.h"
#include "game/map/MapController.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/map/flow/FlowManager.h"
#include "game/map/legacy/GizmetBayFSM.h"
#include "game/match3/config/BlackBoard.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace harness {
namespace {

using namespace quillmoor;

void ReachTheBay(apps::HeadlessGame& game) {
  ReachBackdrop(game, Backdrop::village);
  LoadingScreen::PushLoadingScreen()->LoadScene("GizmetBay", true);
  apps::Player(game).WaitFor("GizmetInfoWindow/Card/Go");
}

bool MapIsUp() {
  const auto bay = GizmetBayFSM::Find();
  const auto map = MapController::Find();
  return bay && bay->IsFsmInPlanetState() && map && map->moveCameraBehaviour->isEnable;
}

/// Levels 1 to 4 won, the fourth just now for the first time: the bay goes straight into the map.
void ComeBackFromAFirstWin(apps::HeadlessGame& game) {
  ReachBackdrop(game, Backdrop::village);
  const auto save = Service::Get<MemoryCard>();
  save->planetProgression->AddProgression("Primary", QuillmoorConstants::LEVEL_NODES);
  for (int level = 0; level < 4; ++level)
    save->planetProgression->AddOrUpdateProgression("Primary", QuillmoorConstants::LEVEL_NODES,
                                                    level, level == 1 ? 2 : 3, 1000);
  save->user->SetCurrentMap("Primary");
  const Ref<BlackBoard> context = BlackBoard::Instance();
  context->SetCurrentMap("Primary");
  context->levelNumber = 4;
  context->cameFromGame = context->isWin = context->isFarthestLevel = true;
  context->wasAlreadyCompleted = false;
  LoadingScreen::PushLoadingScreen()->LoadScene("GizmetBay", true);
  game.StepUntil([] {
    const auto map = MapController::Find();
    return map && map->flowManager && map->flowManager->IsRunning;
  });
}

const Registered<Exhibit> kMap({
    .name = "map",
    .list =
        [] {
          return std::vector<std::string>{"map-bay", "map-path", "map-after-win", "map-gates",
                                          "map-gates-open"};
        },
    .show =
        [](apps::HeadlessGame& game, const std::string& item) {
          if (item == "map-after-win") {
            ComeBackFromAFirstWin(game);  // The stars come in as the path grows.
            return game.StepSeconds(0.8);
          }
          if (item == "map-gates" || item == "map-gates-open") {
            // The Hollow map's three levels and, past the last, its two gates, as the testers'
            // window leads there; the camera drifts up to the first gate. With the three levels
            // won, that gate stands open.
            ReachBackdrop(game, Backdrop::village);
            if (item == "map-gates-open") {
              const auto save = Service::Get<MemoryCard>();
              save->planetProgression->AddProgression("Hollow", QuillmoorConstants::LEVEL_NODES);
              for (int level = 0; level < 3; ++level)
                save->planetProgression->AddOrUpdateProgression(
                    "Hollow", QuillmoorConstants::LEVEL_NODES, level, 3, 1000);
            }
            BlackBoard::Instance()->SetCurrentMap("Hollow");
            LoadingScreen::PushLoadingScreen()->LoadScene("BasicMapGates", true);
            game.StepUntil([] {
              const auto map = MapController::Find();
              return map && map->moveCameraBehaviour && map->moveCameraBehaviour->isEnable;
            });
            MapController::Find()->moveCameraBehaviour->StartAutoMove(2, 1, false);
            return game.StepSeconds(2);
          }
          ReachTheBay(game);
          if (item == "map-bay") return game.StepSeconds(1);
          apps::Player(game).Tap("Go");
          game.StepUntil(MapIsUp);
          game.StepSeconds(1.5);
        },
});

// From the tap on the bay's Go until the map's flow lets go of the input; then the map stands.
const Registered<Workload> kMapWorkload({
    .name = "map",
    .reach =
        [](apps::HeadlessGame& game) {
          apps::Player(game).Tap("Go");
          game.StepUntil(MapIsUp);
        },
    .setUp = ReachTheBay,
});

}  // namespace
}  // namespace harness
