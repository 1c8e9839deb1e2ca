#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

/// Draws the carpet on its cell. The `CarpetController` decides where carpet lies.
class CarpetBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(CarpetBehavior, BoardPieceBehavior)

 public:
  static constexpr const char* CARPET_BEHAVIOR_PREFAB =
      "Match3/BoardPieces/Renderers/CarpetBehaviorRenderer.prefab";

  Ref<SceneObject> carpetRendererGameObject;

  /// Lays the carpet's renderer, and tells the carpets around that carpet lies here now.
  void InitComponent();

 protected:
  void OnDestroy() override;

 private:
  void CreateCarpetRenderer();
};

}  // namespace quillmoor
