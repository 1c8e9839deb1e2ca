#pragma once

#include "game/match3/board/BoardCoord.h"
#include "game/match3/levels/document/PropertyInfo.h"

namespace quillmoor {

class TileSpawnerBehavior;

/// The tile that starts on a cell, or lies inside another tile.
struct TileInfo {
  ENGINE_STRUCT(TileInfo)

  static constexpr const char* DEFAULT_ID_TOKEN = "ZRTile_Random";
  static constexpr const char* EMPTY_ID_TOKEN = "ZRTile_Empty";
  static constexpr const char* NORMAL_TILE_ID_TOKEN = "ZRTile_Normal";
  static constexpr const char* EXCLUDED_TILE = "NVTile_CollectibleSpawner";

  std::string Id;
  PropertiesInfo Properties;
  std::optional<SpawnerRuleInfo> InitialTileSpawnRule;  ///< For a random tile only.

  bool IsRandom() const { return Id == DEFAULT_ID_TOKEN; }
  bool IsEmpty() const { return Id == EMPTY_ID_TOKEN; }
  /// A copy of the template with the properties applied; nothing without the template.
  Ref<SceneObject> ToGameObject(int row, int col, Ref<Transform> parent,
                                const TemplateMap& tileTemplates) const;
};

/// A cell's tile spawner; there is one when `Id` is not empty.
struct SpawnerInfo {
  ENGINE_STRUCT(SpawnerInfo)

  std::string Id;
  bool CanSpawnMissionTiles = true;
  std::vector<SpawnerRuleInfo> FirstTimeSpawnRules;
  std::vector<SpawnerRuleInfo> TileSpawnRules;
  bool _enableTileSpawnRule = false;

  bool EnableTileSpawnRule() const { return _enableTileSpawnRule; }
  /// A change replaces `TileSpawnRules`, so a document gives this key first.
  void SetEnableTileSpawnRule(bool enable);
  void ToGameObject(TileSpawnerBehavior& spawner, const TemplateMap& tileTemplates) const;
};

/// The sides of a cell, as flags.
enum class WallPieces { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

/// The walls on a cell's sides.
struct BoardSeamInfo {
  ENGINE_STRUCT(BoardSeamInfo)

  bool hasWallPieces = false;
  float wallPieceDistanceFromCenter = 0;  ///< In hundredths of a cell.
  WallPieces boardSeamPieces = WallPieces::None;
  int leftWallLayer = 0;
  int topWallLayer = 0;
  int rightWallLayer = 0;
  int bottomWallLayer = 0;

  bool Has(WallPieces side) const {
    return (static_cast<int>(boardSeamPieces) & static_cast<int>(side)) != 0;
  }
};

/// The kind of a cell.
struct BoardPieceInfo {
  ENGINE_STRUCT(BoardPieceInfo)

  static constexpr const char* EMPTY_BOARD_PIECE_ID_TOKEN = "ZREmptyBoardPiece";
  static constexpr const char* NORMAL_BOARD_PIECE_ID_TOKEN = "ZRNormalBoardPiece";
  static constexpr const char* DYNAMIC_BOARD_PIECE_ID_TOKEN = "ZRDynamicLayeredBoardPiece";

  std::string Id;
  PropertiesInfo Properties;

  TileGravityDirection Gravity() const;
  /// The cell's position within the board's object.
  static Vec3 ComputeTransform(const Match3BoardRenderer& boardRenderer, int row, int col);
};

/// One cell of a board.
struct CellInfo {
  ENGINE_STRUCT(CellInfo)

  BoardPieceInfo BoardPiece;
  TileInfo Tile;
  SpawnerInfo Spawner;
  BoardSeamInfo boardSeam;

  /// Builds the piece, with its tile and spawner, under the renderer's object; nothing when one of
  /// their templates is missing.
  Ref<SceneObject> ToGameObject(int row, int col, const Match3BoardRenderer& boardRenderer,
                                const TemplateMap& boardPieceTemplates,
                                const TemplateMap& tileTemplates) const;
};

}  // namespace quillmoor
