#include "game/match3/render/tiles/MultiColorRendererController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MultiColorRendererController) {
  ENGINE_FIELDS(tileRenderers, hitByTriggerRenderers, tileDestroyRenderers);
}

TileLook MultiColorRendererController::ChangeColor(int color) const {
  const auto pick = [=](const std::vector<Ref<SceneObject>>& templates) {
    return color >= 1 && color <= std::ssize(templates) ? templates[color - 1] : nullptr;
  };
  return {pick(tileRenderers), pick(hitByTriggerRenderers), pick(tileDestroyRenderers)};
}

}  // namespace quillmoor
