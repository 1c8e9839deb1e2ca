#pragma once

#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"

namespace quillmoor {

class AbstractBaseBehaviour;
class RecolectTilesOfTypeBaseBehaviourActor;
class SelectTargetsBaseBehaviourActor;
class SpawnTileAtBaseBehaviourHelper;

/// Marks the tiles that a selection chose with an effect that goes with the tile.
class SpawnTargettingEffectBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(SpawnTargettingEffectBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  Ref<SceneObject> targettingEffectPrefab;

  void SpawntargettingEffect(Ref<Transform> tileTransform);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnTargetsSelected(const std::vector<Ref<Match3BoardPiece>>& pieces);
};

/// Stops tiles of chosen kinds falling in once the collector starts collecting them.
class RemoveRuleFromSpawnersBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(RemoveRuleFromSpawnersBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  std::vector<SpecificSenderData> toRemoveFromSpawnersData;
  Ref<RecolectTilesOfTypeBaseBehaviourActor> recollect;

  void RemoveRuleEntriesFromSpawners();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnRecollected() { RemoveRuleEntriesFromSpawners(); }
};

/// Switches a drop-spawning character off once what it would add, with the drops on the board,
/// covers what the drop goal still needs.
class DroppersSelectorLimiterBaseBehaviourHelper : public AbstractBaseBehaviourHelper {
  ENGINE_TYPE(DroppersSelectorLimiterBaseBehaviourHelper, AbstractBaseBehaviourHelper)

 public:
  Ref<SelectTargetsBaseBehaviourActor> selectTargetsBaseBehaviourActor;
  Ref<SpawnTileAtBaseBehaviourHelper> spawnTileAtBaseBehaviourHelper;

  bool CheckBaseBehaviourNeedsDeactivation() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnActionStarted(Ref<AbstractBaseBehaviour> behaviour);
};

}  // namespace quillmoor
