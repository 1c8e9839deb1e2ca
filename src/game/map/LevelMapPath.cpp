#include "game/map/LevelMapPath.h"

#include "game/map/MapController.h"
#include "game/map/path/AbstractPathDrawer.h"

namespace quillmoor {

int LevelMapPath::CurrentNodeCount() {
  const Ref<MapController> map = MapController::Find();
  return map && map->pathDrawer ? map->pathDrawer->GetNodeCount() : 0;
}

}  // namespace quillmoor
