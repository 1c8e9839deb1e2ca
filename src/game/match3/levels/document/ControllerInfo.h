/*
 * Holds the settings of every kind of board mechanic in one flat record, so that a document can
 * keep them all in a single list. Id selects the build function, and that function reads the
 * fields its mechanic needs; the others keep the defaults given here. Cells are listed by row and
 * column and are checked against the board only when a controller is built, not when the record is
 * read.
 */
#pragma once

#include "game/match3/levels/document/MechanicInfos.h"
#include "game/match3/levels/document/SpawnerRuleInfo.h"
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

/// One mechanic of a board. `Id` says which, and so which of the other keys are read; see
/// `ControllerBuilder`.
struct ControllerInfo {
  // Pairs with the ENGINE_DESCRIBE block in ControllerInfo.cpp, which lists the fields by name;
  // renaming a field means changing it there too.
  ENGINE_STRUCT(ControllerInfo)

  static constexpr const char* SPAWNER_TOKEN = "ZRSpawnerController";
  // The id texts are compared whole, prefix included, so changing one breaks the link to documents
  // and templates that use the old text.
  static constexpr const char* DROPPERSPAWNER_TOKEN = "ZRDropperSpawnerController";
  static constexpr const char* BANNERSPAWNER_TOKEN = "BannerSpawnerController";
  static constexpr const char* CONNECTIONSPAWNER_TOKEN = "ZRConnectionSpawnerController";
  static constexpr const char* BOOST_SPAWN_ZONE_TOKEN = "NVBoostSpawnZoneController";
  static constexpr const char* BURIED_SYMBOL_CREATOR_TOKEN = "ZRBuriedSymbolCreatorController";
  static constexpr const char* CAKE_MAKER_CREATOR_TOKEN = "CakeMakerCreatorController";
  static constexpr const char* MONOLITH_CREATOR_TOKEN = "MonolithCreatorController";
  static constexpr const char* SLED_CREATOR_TOKEN = "SledCreatorController";
  static constexpr const char* TREE_MECHANIC_CREATOR_TOKEN = "TreeMechanicCreatorController";
  static constexpr const char* TROLL_BALL_STRUCTURE_CREATOR_TOKEN = "TrollBallStructureController";
  static constexpr const char* TROLL_CRYSTAL_CREATOR_TOKEN = "TrollCrystalCreatorController";
  static constexpr const char* APPLE_TRAY_CREATOR_TOKEN = "AppleTrayCreatorController";
  static constexpr const char* SURPRISEBOX_TOKEN = "SurpriseBoxController";
  static constexpr const char* SPLITTER_CONTROLLER_INFO_TOKEN = "SplittersController";
  static constexpr const char* QUILTS_CONTROLLER_INFO_TOKEN = "QuiltsController";
  static constexpr const char* REGENERATOR_TOKEN = "ZRRegeneratorController";
  static constexpr const char* REPLICATOR_TOKEN = "ZRReplicatorController";
  static constexpr const char* REPLICATOR_LAYERED_TOKEN = "ZRReplicatorLayeredController";
  static constexpr const char* PANEL_CONVEYORBELT_TOKEN = "ZRConveyorBeltController";
  static constexpr const char* PANEL_TUNNELTHROUGH_TOKEN = "ZRTunnelThroughController";
  static constexpr const char* TURNBOARDMODIFICATOR_TOKEN = "ZRTurnBoardModificatorController";
  // These four have no template.
  static constexpr const char* CARPET_CONTROLLER = "ZRCarpetPieceController";
  // ControllerBuilder repeats these four in its kWithoutTemplate list. An id missing from that
  // list is not built unless a template exists for it.
  static constexpr const char* WALL_PIECES_CONTROLLER = "WallPiecesController";
  static constexpr const char* MOSS_CONTROLLER = "MossController";
  static constexpr const char* LANTERN_DARKNESS_CONTROLLER = "LanternDarknessController";

  static constexpr const char* SPLITTER_SPAWN_RULE = "NVTile_Splitters;-1;0";
  // These are board piece ids. The first has the same text as
  // BoardPieceInfo::EMPTY_BOARD_PIECE_ID_TOKEN, so the two must change together.
  static constexpr std::array<std::string_view, 4> piecesThatDontNeedCarpet{
      "ZREmptyBoardPiece", "ZRCarpetBoardPiece", "ZRFogCarpetBoardPiece",
      "ZREmptyTunnelBoardPiece"};

  // Used as the key for both the build function and the template, as the name of the copied
  // object, and as the entry in the board's set of controllers. An id without a build function
  // produces no object.
  std::string Id;

  // Spawners of special tiles.
  bool autoCalculeByWinCondition = true;
  bool IsInfiniteSpawner = false;
  int TotalTilesToSpawn = 1;  ///< Also the tiles that a surprise box makes.
  int DropperSpawnerInitialTurnsDelay = 0;
  int BannerSpawnerInitialTurnsDelay = 0;
  int TurnsToSpawn = 1;
  int MaxTilesToSpawnPerTurn = 0;
  int minTilesOnBoard = 0;
  int MaxTilesOnBoard = 0;
  bool spawnByTurnLimit = false;
  int spawnTurnLimit = -1;
  int minTilesToDestroy = 3;
  // ControllerContext::SpawnerPieces keeps the order and any duplicates, and a cell outside the
  // board makes it throw.
  std::vector<CellPos> Spawners;    ///< The cells to spawn at; for splitters, those to avoid.
  // Listing a cell twice is harmless, since AddDespawners reuses a despawner that is already
  // there; a cell outside the board throws.
  std::vector<CellPos> DeSpawners;  ///< Where the controller's tiles leave the board.
  // ControllerContext::SpawnRule converts this with the tile templates anew on each call, so a
  // builder that needs one shared rule should call it once and keep the result.
  SpawnerRuleInfo SpawnRule;

  // Where boosts may land.
  bool controlPowerUpSpawnPoints = false;
  std::vector<CellPos> SpawnPoints;

  // Obstacles.
  std::vector<std::vector<BuriedSymbolInfo>> BuriedSymbols;  ///< Layouts, of which one is used.
  std::vector<CakeMakerInfo> cakeMakers;
  std::vector<MonolithInfo> Monoliths;
  std::vector<SquarePanelInfo> Panels;
  std::vector<SledInfo> sleds;
  std::vector<TreeMechanicInfo> treeMechanicInfos;
  std::vector<TrollBallStructureInfo> trollBallStructures;
  std::vector<TrollCrystalInfo> trollCrystals;
  // One entry per cell as long as changes go through the two methods below; a list read from a
  // document is not checked for duplicates.
  std::vector<QuiltsControllerInfo> _quiltsControllerInfo;
  int NumLayers = 3;  ///< Of each surprise box.

  // Blockers that grow.
  std::vector<RegeneratorGroupInfo> RegenerationGroups;
  std::vector<ReplicatorGroupInfo> ReplicationGroups;
  bool CanGrowOnBlankPieces = false;
  // Layered blockers have their own groups and their own blank-piece flag, so changing the plain
  // pair above does not affect them.
  std::vector<ReplicatorGroupInfo> ReplicationLayeredGroups;
  bool CanGrowOnBlankPieces_Layered = false;

  // Splitters.
  bool willBoardSpawnSplitters = false;
  int maxSplitterLimitOnBoard = 1;
  int minSplitterLimitOnBoard = 1;
  bool placeSpawnTurnLimit = false;
  int turnCountBeforeNextSplitter = 0;

  // Boards that move.
  std::vector<ConveyorBeltInfo> ConveyorBelts;
  std::vector<CellPos> Entries;
  std::vector<CellPos> Exits;
  DirectionToMoveTile Direction = DirectionToMoveTile::None;
  std::vector<TurnBoardModificatorData> compactorSequence;
  int minRowsInBoard = 2;
  int minColsInBoard = 2;
  bool loopSequence = false;

  // Sets the colour group of a cell, replacing the one it has. The cell is not checked against the
  // board, as the record does not know the board's size.
  void AddQuiltCellColorGroup(int row, int col, int group);
  // Does nothing when the cell has no group. If the list holds duplicates of the cell, only the
  // first is removed.
  void RemoveQuiltCellColorGroup(int row, int col);
};

}  // namespace quillmoor
