#pragma once

#include "game/match3/board/AbstractBoardController.h"

namespace quillmoor {

/// Puts up the walls of a board on the seams where its cells have them.
class WallPiecesController : public AbstractBoardController {
  ENGINE_TYPE(WallPiecesController, AbstractBoardController)

 public:
  static constexpr const char* WALL_PIECES_PREFAB_KEY =
      "Match3/Tiles/NVTile_WallPieces_InGameTile.prefab";
  static constexpr const char* WALL_PIECES_CONTROLLER_NAME = "WallPiecesController";
  static constexpr const char* WALL_TILE_HIT_AUDIO_SFX = "Wall_Hit";

  Ref<SceneObject> wallPiecePrefab;

  void InitComponent() override;

 private:
  void InitializeWalls();

  int _gridRowSize = -1, _gridColSize = -1;
  float _horizontalBoardPieceSize = 0.5f, _verticalBoardPieceSize = 0.5f;
};

}  // namespace quillmoor
