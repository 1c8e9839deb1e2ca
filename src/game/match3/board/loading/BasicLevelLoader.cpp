/*
 * Adopts the MultiBoardLevel already in the scene, and instantiates the example level only when
 * none is found. The work finishes before the task is returned.
 */
#include "game/match3/board/loading/BasicLevelLoader.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/MultiBoardLevel.h"

namespace quillmoor {

ENGINE_DESCRIBE(BasicLevelLoader) {}

Task<> BasicLevelLoader::LoadLevelAsync() {
  auto level = FindComponent<MultiBoardLevel>();
  if (!level) level = Instantiate(Assets::Get<MultiBoardLevel>("Level/Level_example"));
  AdoptLevel(level->sceneObject);
  return CompletedTask();
}

}  // namespace quillmoor
