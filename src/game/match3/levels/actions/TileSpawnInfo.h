#pragma once

#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The kind and colour of a tile to spawn.
struct TileSpawnData {
  ENGINE_STRUCT(TileSpawnData)

  int toSpawnType = 0;
  int toSpawnColor = -1;  ///< -1 when none is given.
};

/// Says which tiles of the board count: by family, by colour or by kind, with exclusions.
struct TileSpawnInfo {
  ENGINE_STRUCT(TileSpawnInfo)

  TileSpawnInfo() = default;
  explicit TileSpawnInfo(std::string family, bool noBlocked = false, bool noEmpty = false,
                         bool noTargets = true);
  /// By family and colour.
  TileSpawnInfo(std::string family, bool byColor, int color, bool noBlocked = false,
                bool noEmpty = false, bool noTargets = true);
  /// By kind. Tiles that are already targets are always left out.
  TileSpawnInfo(int type, bool byColor, int color, bool noBlocked = true, bool noEmpty = true,
                bool triggersIfColor = false);
  explicit TileSpawnInfo(const TileSpawnData& spawnData, bool triggersIfColor = false);

  int tileType = 0;
  bool isByColor = false;
  int tileColor = 0;
  bool excludeBlocked = true;
  bool excludeEmpty = true;
  bool excludeTileTargets = true;
  bool findTriggersIfColor = true;  ///< By colour, any kind of that colour counts.
  bool isByFamily = false;
  std::string familyType;

  bool IsSameTile(Ref<AbstractTile> tile) const;

  Json Serialize() const;
  void Deserialize(const Json& jsonData);
  /// The description that `record` must hold under `key`; a refusal names the record as `what`
  /// ("A tile spawn") and the key.
  static TileSpawnInfo Required(const Json& record, std::string_view key, std::string_view what);
  /// Appends the descriptions of the record's list `memberName`.
  static void DeserializeToList(const Json& record, std::string_view memberName,
                                std::vector<TileSpawnInfo>& list);
};

}  // namespace quillmoor
