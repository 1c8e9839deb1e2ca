#pragma once

#include "engine/assets/Assets.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// What happens when two power pieces are swapped. Every pair is offered twice, once from each
/// side, so a combination of equals acts only on the side that the player touched first.
class AbstractTriggersCombined : public Component {
  ENGINE_TYPE(AbstractTriggersCombined, Component)

 public:
  using Tile = Ref<AbstractTile>;

  std::vector<int> mainTileType;
  std::vector<int> combinedTileType;
  /// The effect's template, built when the pair is first combined (from `destroyEffect`), so that
  /// a level builds only the combinations that are played; asked for ahead as the swap begins.
  Ref<SceneObject> destroyEffectPrefab;
  AssetReference destroyEffect;

  /// Fills the two lists of tile types.
  virtual void Initialize() = 0;
  bool Accepts(Tile mainTile, Tile combinedTile) const;

  /// As the swap begins, as it ends, and when a colour bomb has settled its colour.
  virtual void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) = 0;
  virtual void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) = 0;
  virtual void LaunchTriggerTilesCombinedLogic(Tile mainTile, Tile combinedTile) {}

  /// In a straight line, following the destination.
  void MoveTargetTo(Ref<Transform> target, Ref<Transform> destination, float duration);

  /// Names the effect that the next combination builds, in place of the one built before.
  void UseEffect(AssetReference address);
  /// The effect's template, built at the first call; empty when the combination has none.
  Ref<SceneObject> EffectTemplate();
  /// Has the effect's template built in the quiet frames before its first call.
  void BuildEffectAhead() const;

 protected:
  void SetTypes(std::vector<int> main, std::vector<int> combined) {
    mainTileType = std::move(main);
    combinedTileType = std::move(combined);
  }
  Ref<DestroyEffect> Launch(Tile owner, const ValueList& parameters = {});
};

}  // namespace quillmoor
