#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class MossTile;

/// Lets moss grow over one neighbouring tile after every move that cleared none of it.
class MossController : public AbstractBoardController {
  ENGINE_TYPE(MossController, AbstractBoardController)

 public:
  static constexpr const char* MOSS_SPRITE_NAME = "obstacle_moss";

  void InitComponent() override;
  void RegisterMossBoardPiece(Ref<MossTile> mossTile) { _mossTiles.push_back(mossTile); }
  void ClearMoss(Ref<MossTile> mossTile);
  bool CanMossSpread() const { return _mossCanSpread && _playerHasMadeValidMove && _boardStable; }
  /// Picks a cell, a power piece's for preference, and grows there.
  void SpreadMoss();
  void SpreadToPosition(BoardCoord positionToSpawn);

 protected:
  void OnDisable() override;

 private:
  void OnBoardStabilized();
  PieceList Candidates() const;
  void IncreaseMossObjectiveCount();

  int _mossTileType = -1;
  std::set<int> _invalidTileTypesToSpreadTo;
  std::vector<Ref<MossTile>> _mossTiles;
  bool _mossCanSpread = true;
  bool _playerHasMadeValidMove = false;
  bool _boardStable = false;
};

}  // namespace quillmoor
