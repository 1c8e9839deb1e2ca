#pragma once

#include "engine/assets/Assets.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

/// Fires a combination at a cell, by the kind of tile that stands there. Each effect's template
/// is built when it is first fired, so that a level builds only those it uses.
class AbstractCombinationLauncher : public Component {
  ENGINE_TYPE(AbstractCombinationLauncher, Component)

 public:
  AssetReference combinedWithColorBomb;
  AssetReference combinedWithCrystalBomb;
  AssetReference combinedWithBomb;
  AssetReference combinedWithDirectional;

  /// Returns whether an effect was launched.
  bool CombineAt(int row, int col);

  /// Readies a tile to act as if a power piece of `partnerKind` had been swapped into it.
  static void Prepare(Ref<AbstractTile> owner, int partnerKind);

 protected:
  virtual int PartnerKind() const = 0;
};

class Bomb_CombinationLauncher : public AbstractCombinationLauncher {
  ENGINE_TYPE(Bomb_CombinationLauncher, AbstractCombinationLauncher)

 protected:
  int PartnerKind() const override { return TileTypeAsset::BOMB; }
};

class Directional_CombinationLauncher : public AbstractCombinationLauncher {
  ENGINE_TYPE(Directional_CombinationLauncher, AbstractCombinationLauncher)

 protected:
  int PartnerKind() const override { return TileTypeAsset::DIRECTIONAL_HOR; }
};

/// The one of a holder's `combinedWith...` effects that goes with a kind of power piece; nothing
/// for any other kind.
template <class Holder>
auto CombinedEffectFor(const Holder& holder, int tileType) -> decltype(holder.combinedWithBomb) {
  if (tileType == TileTypeAsset::BOMB) return holder.combinedWithBomb;
  if (tileType == TileTypeAsset::COLORBOMB) return holder.combinedWithColorBomb;
  if (tileType == TileTypeAsset::CRYSTALBOMB) return holder.combinedWithCrystalBomb;
  return TileTypeAsset::IsDirectional(tileType) ? holder.combinedWithDirectional
                                                : decltype(holder.combinedWithBomb)();
}

}  // namespace quillmoor
