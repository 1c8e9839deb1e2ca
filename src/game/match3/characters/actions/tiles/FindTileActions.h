#pragma once

#include "game/match3/characters/actions/StoredSettings.h"
#include "game/match3/levels/queries/BoardQueries.h"

namespace quillmoor {

struct ObjectiveTileData;

class FindTileActionData : public StoredRecord<FindTileActionData> {
  ENGINE_TYPE(FindTileActionData, StoredRecord<FindTileActionData>)

 public:
  TileSpawnInfo tileInfo;
  std::vector<BoardZone> excludeZones;  ///< Cells never chosen.
  int number = 1;
  bool priorizePossibleMatches = true;
  bool findTileTypeByWinConditionIfNotExist = true;
  bool findNormalTilesIfNotExist = true;

  static const StoredSettings<FindTileActionData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;

 protected:
  /// Writes the zones; with none, the top row becomes the zone, as it always has been.
  void WriteZones(Json& json) const;
};

/// Picks one tile of a description for the rest of the script, preferring tiles of a possible move,
/// then the tiles of the level's collect goals, then plain tiles; stores its cell.
class FindTileAction : public ActionOf<FindTileActionData> {
  ENGINE_TYPE(FindTileAction, ActionOf<FindTileActionData>)

 public:
  Ref<AbstractTile> cachedTile;

  void InitData() override;
  void OnEnter() override;
  void RaiseOnFinishAction() override;
  void DestroyComponent() override;
  virtual std::vector<ObjectiveTileData> GetObjectiveTiles();
  virtual TileList GetTiles();

 private:
  void Search();
  TileList GoalTiles();
  TileList Narrowed(TileList tiles) const;
  Routine ClearMarkAtEndOfFrame(Ref<AbstractTile> tile);
};

class FindMultiTilesActionData : public FindTileActionData {
  ENGINE_TYPE(FindMultiTilesActionData, FindTileActionData)

 public:
  std::vector<TileSpawnInfo> tilesInfo;
  std::vector<TileSpawnInfo> excludeTilesInfo;

  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// The same for any of several descriptions, and none of the excluded ones.
class FindMultiTilesAction : public ActionOf<FindMultiTilesActionData, FindTileAction> {
  ENGINE_TYPE(FindMultiTilesAction, ActionOf<FindMultiTilesActionData, FindTileAction>)

 public:
  std::vector<ObjectiveTileData> GetObjectiveTiles() override;
  TileList GetTiles() override;
};

}  // namespace quillmoor
