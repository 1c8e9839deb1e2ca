#pragma once

#include "game/match3/characters/actions/StoredSettings.h"

namespace quillmoor {

class SpawnTileOnBoardActionData : public StoredRecord<SpawnTileOnBoardActionData> {
  ENGINE_TYPE(SpawnTileOnBoardActionData, StoredRecord<SpawnTileOnBoardActionData>)

 public:
  TileSpawnInfo tileToSpawn;
  bool doFakeTileAnimFromCharacter = false;  ///< Throw it from the character first.
  bool forceTriggerIfDropOnSpecial = false;  ///< Dropped on a special, the two combine.

  static const StoredSettings<SpawnTileOnBoardActionData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// Puts a tile on the board where the script points, once the board is at rest; it may first fly
/// from the character.
class SpawnTileOnBoardAction : public ActionOf<SpawnTileOnBoardActionData> {
  ENGINE_TYPE(SpawnTileOnBoardAction, ActionOf<SpawnTileOnBoardActionData>)

 public:
  int tileType = -1;
  int tileColor = -1;

  void OnEnter() override;
  void DestroyComponent() override;
  virtual void UpdateTileInfoToSpawn();

 protected:
  static int RandomColor();

 private:
  Routine Spawn();
  void SpawnOnBoard(Ref<Match3BoardPiece> piece);
  void Throw(Ref<Match3BoardPiece> piece);
};

class SpawnMultiTileOnBoardActionData
    : public StoredRecord<SpawnMultiTileOnBoardActionData, SpawnTileOnBoardActionData> {
  ENGINE_TYPE(SpawnMultiTileOnBoardActionData,
              StoredRecord<SpawnMultiTileOnBoardActionData, SpawnTileOnBoardActionData>)

 public:
  bool random = false;
  std::vector<TileSpawnInfo> tilesInfo;

  static const StoredSettings<SpawnMultiTileOnBoardActionData> kSettings;
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// The same, picking the kind from a list in turn or at random.
class SpawnMultiTileOnBoardAction
    : public ActionOf<SpawnMultiTileOnBoardActionData, SpawnTileOnBoardAction> {
  ENGINE_TYPE(SpawnMultiTileOnBoardAction,
              ActionOf<SpawnMultiTileOnBoardActionData, SpawnTileOnBoardAction>)

 public:
  int index = -1;

  void InitData() override;
  void UpdateTileInfoToSpawn() override;
};

}  // namespace quillmoor
