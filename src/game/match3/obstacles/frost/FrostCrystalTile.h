#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// A crystal that grows with every hit, so that `NumLayers` counts up, and bursts when full grown.
class FrostCrystalTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(FrostCrystalTile, MatchAwareBlockerTile)

 public:
  int frostCrystalLastLayerCount = 0;  ///< The stage at which it bursts; its renderer sets it.

  void HitTile() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void ForceTileDestroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
                        bool useBulkFxSound = true) override;
  /// Removes the crystal without its burst.
  void DestroyFrostTile();

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers, this}); }
  void HittingTile() override;

 private:
  void PlayStageSound() const;
  void Burst();

  Ref<SceneObject> _allLayersClearedDestroyEffect;
  std::string _frostCrystalFirstHitAudio, _frostCrystalSecondHitAudio, _frostCrystalFinalHitAudio;
  bool _hasLaunchedDestroyEffect = false;
};

}  // namespace quillmoor
