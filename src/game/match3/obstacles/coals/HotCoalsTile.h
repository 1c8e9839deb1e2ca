#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// Hot coals, at which the effect of a power piece stops.
class HotCoalsTile : public MatchAwareBlockerTile, public ICraftedSpecialStopper {
  ENGINE_TYPE(HotCoalsTile, MatchAwareBlockerTile)

 public:
  void InitComponent() override;
  bool WillBlockCraftedEffectPropagation() override;
  void OverrideBlockCraftedEffectPropagation() override {
    _hasChangedCraftedSpecialStopperStatus = true;
  }

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers}); }

 private:
  bool _hasChangedCraftedSpecialStopperStatus = false;
  int _doNotBlockCountLimit = 2;  ///< The effects that an override lets pass.
  int _currentDoNotBlockCount = 0;
};

}  // namespace quillmoor
