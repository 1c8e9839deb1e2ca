/*
 * Counts the nodes of the loaded map's path and hands that counting function to the save's
 * progression through a static hook, set as the program initialises its globals.
 */
#include "game/map/LevelMapPath.h"

#include "game/map/MapController.h"
#include "game/map/path/AbstractPathDrawer.h"
#include "game/save/areas/progress/PlanetProgression.h"

namespace quillmoor {

int LevelMapPath::CurrentNodeCount() {
  const Ref<MapController> map = MapController::Find();
  return map && map->pathDrawer ? map->pathDrawer->GetNodeCount() : 0;
}

namespace {

// The comma expression turns the assignment into an initialiser, which lets it run without a call
// from anywhere.
[[maybe_unused]] const bool kAnswersTheProgression =
    (save::PlanetProgression::levelMapNodeCount = LevelMapPath::CurrentNodeCount, true);

}  // namespace

}  // namespace quillmoor
