#pragma once

#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

/// What the power pieces share. A piece hits nothing itself: it launches its `triggerEffect`, which
/// ends by calling `FinishDestruction`.
class PowerPiece : public TriggerTile {
  ENGINE_TYPE(PowerPiece, TriggerTile)

 protected:
  /// Which tile of a swapped pair speaks for it.
  enum class Reporter { TappedFirst, TappedSecond };

  /// Whether a destruction with that flag fires the piece instead of removing it.
  bool Fires(bool useEffect) const { return useEffect && useDestroyEffect; }
  /// A tap, or a swap with a tile that is no power piece; a pair is left to its combination.
  bool IsSetOffBy(Ref<AbstractTile> partner) const;
  void LaunchEffect(const ValueList& parameters = {});
  void ReportSwappedPair(Reporter reporter);
};

}  // namespace quillmoor
