#pragma once

#include "engine/assets/Assets.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/config/BoardAssets.h"

namespace quillmoor {

class AbstractCombinationLauncher;
class AbstractTriggersCombined;

struct KeyAndDestroyEffect {
  ENGINE_STRUCT(KeyAndDestroyEffect)

  std::string key;               ///< A label for whoever edits the asset.
  AssetReference destroyEffect;  ///< Built when the pair is first combined.
};

/// The combinations of a level: each class with the effect at the same place of the other list.
class AssetTriggersCombined : public Asset {
  ENGINE_TYPE(AssetTriggersCombined, Asset)

 public:
  std::vector<SimpleAction> simpleActions;
  std::vector<KeyAndDestroyEffect> destroyEffects;
};

/// Finds the combination for a swapped pair of power pieces. It ignores a pair with a missing tile.
class TriggersCombinedController : public Component {
  ENGINE_TYPE(TriggersCombinedController, Component)

 public:
  Shared<AssetTriggersCombined> assetTriggersCombined;
  std::vector<Ref<AbstractTriggersCombined>> triggersCombined;
  Ref<AbstractCombinationLauncher> bombLauncher, directionalLauncher;

  /// A faulty asset is logged and leaves the registry empty.
  void InitComponent();

  /// Returns whether a combination takes the pair in this order.
  bool PrepareCombinedTriggerTiles(Ref<AbstractTile> mainTile, Ref<AbstractTile> combinedTile);
  void StartDestroyForTriggerTiles(Ref<AbstractTile> mainTile, Ref<AbstractTile> combinedTile);
  void TriggerCombinedTilesLogic(Ref<AbstractTile> mainTile, Ref<AbstractTile> combinedTile);
  /// Combines a bomb or a line clear with whatever stands on the cell.
  bool CombineWith(int row, int col, int tileType);

 private:
  bool AddCombination(std::size_t index);
  std::vector<Ref<AbstractTriggersCombined>> Accepting(Ref<AbstractTile> mainTile,
                                                       Ref<AbstractTile> combinedTile) const;
};

}  // namespace quillmoor
