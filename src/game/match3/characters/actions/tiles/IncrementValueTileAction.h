#pragma once

#include "game/match3/characters/actions/StoredSettings.h"

namespace engine {
class WorldText;
}  // namespace engine

namespace quillmoor {

class IncrementValueTileActionData : public StoredRecord<IncrementValueTileActionData> {
  ENGINE_TYPE(IncrementValueTileActionData, StoredRecord<IncrementValueTileActionData>)

 public:
  int numAffectedTiles = 0;
  int ammountToIncrement = 0;

  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  static const StoredSettings<IncrementValueTileActionData> kSettings;
};

/// Throws sparks from the character at plain tiles that count for an open collect goal; each one
/// it reaches counts for more, as its tag shows.
class IncrementValueTileAction : public ActionOf<IncrementValueTileActionData> {
  ENGINE_TYPE(IncrementValueTileAction, ActionOf<IncrementValueTileActionData>)

 public:
  static constexpr float graphicTravelSpeed = 14;
  static constexpr bool isSteppedTrailLaunch = true;
  static constexpr float steppedLaunchDelay = 0.25f;

  int activeTweens = 0;

  void OnEnter() override;

 private:
  TileList ChooseTargets() const;
  Routine ThrowAll(TileList targets);
  Routine Fly(Ref<AbstractTile> target);
};

/// The tag of a tile that counts for more: "x3" on a coin over the tile. After each move, once the
/// board rests, it loses a step; at 2 it goes and the tile keeps what it counts for.
class TileIncremented : public Component {
  ENGINE_TYPE(TileIncremented, Component)

 public:
  Ref<WorldText> textMeshPro;
  Ref<SceneObject> decreaseEffectPrefab;
  Ref<Transform> centerTransform;
  int originalNumPoints = 0;
  Ref<AbstractTile> ownerTile;
  bool needsReduction = false;

  int TileAmmountValue() const { return incrementedAmmount; }
  void InitComponent(int incrementAmmount, Ref<AbstractTile> tile);
  void IncrementAmmount(int incrementAmmount);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Show();
  void OnNewMove(Ref<AbstractTile>, Ref<AbstractTile>) { needsReduction = true; }
  void OnStableBoard();
  void OnTileDestroyed(Ref<AbstractTile> tile);

  Ref<SpriteRenderer> tileRenderer;
  Ref<SpriteRenderer> circleRenderer;
  int incrementedAmmount = 0;
};

}  // namespace quillmoor
