#include "game/match3/obstacles/carpet/CarpetBehavior.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(CarpetBehavior) {}

void CarpetBehavior::CreateCarpetRenderer() {
  if (const auto prefab = Assets::Get<SceneObject>(CARPET_BEHAVIOR_PREFAB)) {
    carpetRendererGameObject = Instantiate(prefab, transform);
  }
}

}  // namespace quillmoor
