/*
 * Gives a carpeted cell its renderer and reports the change both when carpet is laid and when it
 * is destroyed.
 */
#include "game/match3/obstacles/carpet/CarpetBehavior.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/render/pieces/CarpetBehaviorRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(CarpetBehavior) {}

void CarpetBehavior::InitComponent() {
  CreateCarpetRenderer();
  CarpetBehaviorRenderer::CarpetChangedOn(GetComponent<Match3BoardPiece>());
}

void CarpetBehavior::OnDestroy() {
  CarpetBehaviorRenderer::CarpetChangedOn(GetComponent<Match3BoardPiece>());
  Base::OnDestroy();
}

void CarpetBehavior::CreateCarpetRenderer() {
  // Without the prefab the cell gets no renderer, but InitComponent still reports the change.
  if (const auto prefab = Assets::Get<SceneObject>(CARPET_BEHAVIOR_PREFAB)) {
    carpetRendererGameObject = Instantiate(prefab, transform);
  }
}

}  // namespace quillmoor
