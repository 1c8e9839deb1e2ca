#pragma once

#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

class BrokenTileRenderer;

/// A cracked piece. A match destroys it like a plain piece of its colour; an effect heals it
/// instead, into a plain piece of its colour on the same cell.
class BrokenTile : public AbstractTile {
  ENGINE_TYPE(BrokenTile, AbstractTile)

 public:
  void InitComponent() override;
  /// Shows the healing when the tile can show a hit.
  bool BreakGem(bool isForceBreak = false) override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;

  /// Leaves a plain piece of its colour in its place, destroyed too after a moment if asked.
  void HealBrokenTileAndReplace(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound,
                                bool destroyHealedTile);
  void HealAndDestroyBrokenTile() { HealBrokenTileAndReplace(true, true, true, true, true); }
  /// Until it heals it also counts as a plain piece of its colour.
  bool CountsAsKind(int kind) const override;

 private:
  void ShowHealing();

  bool _isSuperCharger = false;
  float _destroyHealedTileDelayTime = 1;
  std::string _brokenTileDestroyingAudio, _brokenTileHealingAudio;
  Ref<BrokenTileRenderer> _brokenTileRenderer;
  Ref<SceneObject> _healingVisual;
  bool _brokenTileHasHealed = false;
  bool _isBeingReplaced = false;
};

}  // namespace quillmoor
