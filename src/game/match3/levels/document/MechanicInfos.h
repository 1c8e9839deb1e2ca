#pragma once

#include "game/Game.h"
#include "game/match3/board/BoardCoord.h"

// The items of a `ControllerInfo`. A stored size is the extent minus one: 0 is one cell.

namespace quillmoor {

struct CellPos {
  ENGINE_STRUCT(CellPos)

  int Row = 0;
  int Col = 0;

  BoardCoord Coord() const { return {Row, Col}; }
  auto operator<=>(const CellPos&) const = default;
};

/// The rectangle of cells under a large obstacle, from its top left cell.
struct ObstacleArea {
  int rowOrigin = 0;
  int columnOrigin = 0;
  int width = 0;
  int height = 0;
  bool isMagnetPriority = false;

  int Columns() const { return width + 1; }
  int Rows() const { return height + 1; }
  bool Covers(BoardCoord cell) const;
};

struct CakeMakerInfo : ObstacleArea {
  ENGINE_STRUCT(CakeMakerInfo)

  int startingHits = 0;
  int totalCakesToSpawn = 0;
};

struct MonolithInfo : ObstacleArea {
  ENGINE_STRUCT(MonolithInfo)

  int monolithType = 0;
  int hitsToSpawn = 0;
  int startingHits = 0;
  int tilesToSpawnCount = 0;
};

enum class SledDirection { Up, Right, Down, Left };

struct SledInfo : ObstacleArea {
  ENGINE_STRUCT(SledInfo)

  SledDirection sledDirection = SledDirection::Up;
  int startingHits = 0;
};

struct TreeMechanicInfo : ObstacleArea {
  ENGINE_STRUCT(TreeMechanicInfo)

  int startingHits = 0;
  int leaveSpawnsPerHit = 0;
};

/// The path of one troll structure.
struct TrollPathCellPosition {
  ENGINE_STRUCT(TrollPathCellPosition)

  int trollStructureParentNumber = 0;
  std::vector<CellPos> trollBallTrollPathPosition;
};

struct TrollBallStructureInfo : ObstacleArea {
  ENGINE_STRUCT(TrollBallStructureInfo)

  int trollBallStructureType = 0;
  std::vector<TrollPathCellPosition> trollPathCellPositionInfo;
};

struct TrollCrystalInfo : ObstacleArea {
  ENGINE_STRUCT(TrollCrystalInfo)

  static constexpr int TROLL_CRYSTAL_STARTING_AMOUNT = 4;

  int trollCrystalType = 0;
  int hitsToSpawn = 0;
  int startingHits = 0;
};

/// The cells under a tray or a buried symbol, from its top left cell.
struct PanelCells {
  int OriginRow = 0;
  int OriginCol = 0;
  int HorizontalSize = 0;
  int VerticalSize = 0;
};

/// An apple tray.
struct SquarePanelInfo : PanelCells {
  ENGINE_STRUCT(SquarePanelInfo)

  int Lives = 0;
  bool IsMagnetPriority = false;

  ObstacleArea Area() const {
    return {OriginRow, OriginCol, HorizontalSize, VerticalSize, IsMagnetPriority};
  }
};

struct BuriedSymbolInfo : PanelCells {
  ENGINE_STRUCT(BuriedSymbolInfo)

  int Variant = 0;
};

struct ConveyorBeltCellInfo {
  ENGINE_STRUCT(ConveyorBeltCellInfo)

  int Row = 0, Col = 0;
  int NextRow = 0, NextCol = 0;  ///< -1 for none.
  int PrevRow = 0, PrevCol = 0;  ///< -1 for none.
  int Sense = 0;                 ///< A `ConveyorBeltSense`.
  bool IsTeleport = false;

  bool IsValid() const;
  Vec2 Position() const { return {Col, Row}; }
};

struct ConveyorBeltInfo {
  ENGINE_STRUCT(ConveyorBeltInfo)

  std::vector<ConveyorBeltCellInfo> cells;
};

struct RegeneratorGroupInfo {
  ENGINE_STRUCT(RegeneratorGroupInfo)

  int TypeToRegenerate = 0;
  int LayersToRegenerate = 1;
  int TurnsBeforeRegenerating = 1;
};

struct ReplicatorGroupInfo {
  ENGINE_STRUCT(ReplicatorGroupInfo)

  int TypeToReplicate = 0;
  int LayersToReplicateWith = 1;
  int TurnsBeforeReplicating = 1;
};

/// The colour group of the quilt on one cell.
struct QuiltsControllerInfo {
  ENGINE_STRUCT(QuiltsControllerInfo)

  int row = 0;
  int col = 0;
  int quiltsColorGroup = 0;
};

enum class BoardModificatorAction { COMPACT, EXPAND };
enum class BoardModificatorSense { TOP, RIGHT, BOTTOM, LEFT };

/// One step of a board that shrinks and grows.
struct TurnBoardModificatorData {
  ENGINE_STRUCT(TurnBoardModificatorData)

  int numMovesToCompact = 0;
  BoardModificatorAction modificator = BoardModificatorAction::COMPACT;
  std::vector<BoardModificatorSense> compactorSenses;
  int loop = 0;
  int loopCount = 0;
};

}  // namespace quillmoor
