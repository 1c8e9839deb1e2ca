#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/match3/effects/DestroyEffect.h"

namespace quillmoor {

/// An effect with an identity, which tiles and covers record so that it hits each of them once.
class ZRDestroyEffect : public DestroyEffect {
  ENGINE_TYPE(ZRDestroyEffect, DestroyEffect)

 public:
  static constexpr int DEFAULT_UID = -1;

  static inline Event<Ref<AbstractTile>> OnTileScalePunchDisable;

  bool canHitPanels = false;
  int uniqueID = DEFAULT_UID;  ///< Without one, the effects of one owner share its identity.
  int numNeighborLayersToExplode = 0;  ///< The rings of cells that an area effect reaches.

  const std::string& DestroyEffectType() const { return destroyEffectType; }
  /// The identity: the type's name followed by a number, such as "ColorBomb17".
  std::string GetDestroyEffectType();

  void OnBoardPieceEnteredDestroyEffect(Ref<Match3BoardPiece> piece);
  static void TriggerOnTileScalePunchDisable(Ref<AbstractTile> tile) {
    OnTileScalePunchDisable(tile);
  }

 protected:
  void Awake() override;

  /// The tiles that some effect has claimed, which the others leave alone.
  static inline OrderedSet<Ref<AbstractTile>> _alreadyHitByEffectTile;

  std::string destroyEffectType;

 private:
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) { _alreadyHitByEffectTile.erase(tile); }
};

}  // namespace quillmoor
