#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/matching/swap/TileGraphicsMovers.h"

namespace quillmoor {

class Board;
class GameBoard;

/// One cell of a scripted board.
struct TutorialTileLayerInfo {
  int row = 0;
  int col = 0;

  bool operator==(const TutorialTileLayerInfo&) const = default;
  std::int32_t Hash() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(row) * 31u +
                                     static_cast<std::uint32_t>(col) + 22103u);
  }
};

/// The board's side of a scripted board: makes every piece refuse the player's drags once the
/// board has settled, lets chosen pieces move again, and undoes all of it. Its lock and unlock
/// requests run one after another, in the order they were made. Darkening and highlighting cells
/// shows nothing here: the scrim's holes do that.
class TutorialBoardTilesLayerController : public Component {
  ENGINE_TYPE(TutorialBoardTilesLayerController, Component)

 public:
  void LockAll(bool applyDarkness, bool force);
  void UnlockAll();
  void UnlockTiles(std::vector<TutorialTileLayerInfo> unlockTiles,
                   std::vector<TutorialTileLayerInfo> highlightTiles);
  void UnlockAllTiles();

  Ref<AbstractTile> GetBoardTile(int row, int col) const;
  void LockBoardTileMovement(int row, int col);
  void UnlockBoardTileMovement(int row, int col);
  void ResetBoardTile(int row, int col);
  void UnlockTile(int row, int col);
  void LockTile(int row, int col);
  void DarkenBoardTile(int row, int col);
  void HighlightBoardTile(int row, int col);
  void DarkenTiles(const std::vector<TutorialTileLayerInfo>& cells);
  void HighlightTiles(const std::vector<TutorialTileLayerInfo>& cells);
  void LockCurrentLayer(bool applyDarkness);
  void ApplyLayerInBoardTile(Ref<AbstractTile> tile, std::string_view layer);
  void ApplySortingLayerInBoardTile(Ref<AbstractTile> tile, std::string_view sortingLayer);
  void ResetAllLayers();
  void ResetAllSortingLayers();
  void UnLockAllBoardTilesMovement();
  void DestroyAll();

  /// The pieces this layer made unmovable; only these are ever made movable again.
  const TileList& lockedMoveableBoardTiles() const { return _lockedMoveableBoardTiles; }
  bool lockProcessing() const { return _lockProcessing; }

 private:
  Routine LockAllLogic(bool applyDarkness, bool force);
  Routine LockAllBoardTilesMovement();
  Routine UnlockAllLogic();
  Routine UnlockTilesLogic(std::vector<TutorialTileLayerInfo> unlockTiles,
                           std::vector<TutorialTileLayerInfo> highlightTiles);
  Routine UnlockAllTilesLogic();

  Ref<SceneObject> _tileLayerPrefab;
  Ref<SceneObject> _backgroundPrefab;
  float _distanceFromCamera = 10;
  Ref<Board> _activeBoard;
  Ref<GameBoard> _activeBoardData;
  Ref<SceneObject> _tutorialTileLayersContent;
  Ref<SceneObject> _backgroundContent;
  TileList _lockedMoveableBoardTiles;
  bool _lockProcessing = false;
  bool _lockingMovement = false;
  std::vector<TileGraphicsLayerMover> _layerMovers;
  std::vector<TileGraphicsSortingMover> _graphicsMovers;
};

}  // namespace quillmoor
