#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/levels/document/MechanicInfos.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class TrollBallStructure;
class TrollBallStructureController;
class TrollBallTileRenderer;
class TrollPathBoardPieceRenderer;

/// A troll's stone ball at the start of its path. It is hit like a blocker but never worn down:
/// each hit rolls it on along the path, breaking what it rolls over, clearing fog and walls and
/// pushing cakes back, until it runs out of path and hops onto its cairn.
class TrollBallTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(TrollBallTile, MatchAwareBlockerTile)

 public:
  static constexpr const char* DROP_TILE_NAME = "PetitFour";

  void InitComponent() override;
  void HitTile() override;
  /// Rolls it instead.
  void ForceTileDestroy(bool = true, bool = true, bool = true, bool = true) override { HitTile(); }
  bool WillBlockCarpetSpreadOnPiece() override { return true; }
  /// The board is not at rest while a ball rolls.
  bool HasDelayedAction() const override { return _trollBallIsMoving || Base::HasDelayedAction(); }

  /// The automatic targeting leaves a rolling ball alone.
  bool trollBallIsMoving() const { return _trollBallIsMoving; }
  /// The place on its path of the cell it is on or heading for; 0 is its first cell.
  int currentTrollBallPathPos() const { return _currentTrollBallPathPos; }
  const std::vector<Ref<TrollPathBoardPieceRenderer>>& trollBallBoardPiecesToFollow() const {
    return _trollBallBoardPiecesToFollow;
  }
  Ref<TrollBallStructure> targetTrollBallStructure() const { return _targetTrollBallStructure; }

 protected:
  void InitRenderer() override;
  void HittingTile() override;
  void OnDestroy() override;

 private:
  void SetUpTrollPath();
  Routine SetUpTrollPathOnceOnBoard();
  void BuildRoll();
  void StartJump(int direction);
  void ListenToTrigger(bool listen);
  int FollowedIndexOf(Ref<Match3BoardPiece> piece) const;
  Ref<Match3BoardPiece> FollowedPiece(int index) const;

  void HandleOnTileEntered(Ref<AbstractTile> tile);
  void HandleOnBoardPieceEntered(Ref<Match3BoardPiece> piece);
  void HandleOnBoardPieceExit(Ref<Match3BoardPiece> piece);
  bool IsValidTile(Ref<AbstractTile> tile) const;

  void RunOverTiles();
  /// Gives gravity back to the tiles that the roll held on its cells but did not run over, such as
  /// one that was falling out of a cell as the ball set off.
  void ReleaseTilesLeftBehind();
  void SwitchDropBack(Ref<AbstractTile> drop);
  void PutTileOn(Ref<AbstractTile> tile, Ref<Match3BoardPiece> piece);
  void FinishRoll();
  void LandOnStructure();
  void ResetMarkedCells();
  static void UnsettleBoard();

  Ref<TilesTriggerListener> _tilesTriggerListener;
  int _pathWayTravelDistance = 2;
  float _trollBallTravelSpeed = 0.5f;  ///< Seconds a cell.
  float _trollBallJumpSpeed = 1;       ///< Seconds of the hop onto the cairn.
  Curve _trollBallMovementEaseCurve;
  std::string _trollBallRollingAudio, _trollBallJumpAudio;
  std::string _trollBallJumpSortingLayer = "TileParticles";  ///< Above the cairn, in the hop.

  Ref<TrollBallStructureController> _trollBallStructureController;
  Ref<TrollBallTileRenderer> _trollBallTileRenderer;
  BoardCoord _trollBallStartingTrollBoardCoord = BoardCoord::None();
  std::vector<Ref<TrollPathBoardPieceRenderer>> _trollBallBoardPiecesToFollow;
  CellPos _trollStructureCellPos;
  Ref<TrollBallStructure> _targetTrollBallStructure;
  int _currentTrollBallPathPos = 0;
  std::vector<CellPos> _cellPosPathsToReset;
  std::optional<CellPos> _cellPosTrollBallStopsOn;
  TileList _tilesAlreadyHitByTrollBall;  ///< In the order run over.
  TileList _tilesHeldOnPath;
  Ref<Match3BoardPiece> _currentAbstractBoardPiece;
  Ref<AudioSource> _rollingAudioSource;
  int _dropTileType = -1;
  bool _trollBallIsMoving = false;
  bool _trollBallHasReachedStructure = false;
  bool _canDestroyTiles = true;
  bool _dynamicTrollBallTile = false;
};

}  // namespace quillmoor
