#pragma once

#include "game/match3/characters/actions/AbstractAction.h"

namespace quillmoor {

class SpawnTileOnBoardActionData : public AbstractActionData {
  ENGINE_TYPE(SpawnTileOnBoardActionData, AbstractActionData)

 public:
  TileSpawnInfo tileToSpawn;
  bool doFakeTileAnimFromCharacter = false;  ///< Throw it from the character first.
  bool forceTriggerIfDropOnSpecial = false;  ///< Dropped on a special, the two combine.

  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;

 protected:
  void ReadOwn(const Json& jsonData);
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

class SpawnMultiTileOnBoardActionData : public SpawnTileOnBoardActionData {
  ENGINE_TYPE(SpawnMultiTileOnBoardActionData, SpawnTileOnBoardActionData)

 public:
  bool random = false;
  std::vector<TileSpawnInfo> tilesInfo;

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
