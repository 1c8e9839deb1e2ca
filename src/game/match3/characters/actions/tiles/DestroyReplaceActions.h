#pragma once

#include "game/match3/characters/actions/StoredSettings.h"

namespace quillmoor {

class DestroyTilesActionData : public StoredRecord<DestroyTilesActionData> {
  ENGINE_TYPE(DestroyTilesActionData, StoredRecord<DestroyTilesActionData>)

 public:
  int tileType = 0;
  bool specificType = false;
  int waves = 1;
  float layersToDestroy = 1;  ///< Destroy requests for each tile, rounded up.
  float delayBetweenRows = 0.1f;
  bool forceFullDestroy = false;
  bool updateRender = true;
  bool destroyBoardPiece = true;
  bool destroyWithPoints = true;
  bool forceSizeOne = false;
  Vec2 offsetPosition{};
  Vec2 offsetSize{};

  static const StoredSettings<DestroyTilesActionData> kSettings;
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// Destroys the tiles under the character's area in waves, and peels layered cells. The script
/// goes on after the first wave while the later ones follow.
class DestroyTilesAction : public ActionOf<DestroyTilesActionData> {
  ENGINE_TYPE(DestroyTilesAction, ActionOf<DestroyTilesActionData>)

 public:
  void OnEnter() override;
  virtual bool IsTileType(Ref<AbstractTile> tile) const;

 private:
  Routine Waves(Vec2 position, Vec2 size, Shared<DestroyTilesActionData> record);
  void DestroyCell(Ref<Match3BoardPiece> piece, const DestroyTilesActionData& record);
};

class ReplaceTilesActionData : public StoredRecord<ReplaceTilesActionData> {
  ENGINE_TYPE(ReplaceTilesActionData, StoredRecord<ReplaceTilesActionData>)

 public:
  TileSpawnInfo tileType;
  int waves = 1;
  float layersToDestroy = 1;
  float delayBetweenRows = 0.1f;
  bool replaceWithPoints = true;
  bool forceSizeOne = false;
  bool useReplacedColor = false;
  int numLayersIfTypeCan = 1;

  static const StoredSettings<ReplaceTilesActionData> kSettings;
  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  Json Serialize() const override;
  void Deserialize(const Json& jsonData) override;
};

/// Puts a tile of one kind in place of every tile under the character's area, in waves; no tile
/// falls through the area meanwhile.
class ReplaceTilesAction : public ActionOf<ReplaceTilesActionData> {
  ENGINE_TYPE(ReplaceTilesAction, ActionOf<ReplaceTilesActionData>)

 public:
  void OnEnter() override;

 private:
  struct HeldCell {
    Ref<Match3BoardPiece> piece;
    bool allowTileFalling = true;
  };

  Routine Waves(std::vector<HeldCell> cells, Shared<ReplaceTilesActionData> record);
  void ReplaceCell(const HeldCell& cell, const ReplaceTilesActionData& record);
};

/// The area that a tile action works on: its position and the character's size.
struct ActionArea {
  Vec2 position{-1, -1};
  Vec2 size{1, 1};

  static ActionArea Of(AbstractAction& action, bool forceSizeOne);
};

}  // namespace quillmoor
