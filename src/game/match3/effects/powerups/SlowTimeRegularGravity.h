#pragma once

#include "game/match3/effects/DestroyEffect.h"

namespace quillmoor {

class LoseTime;

/// Halves the speed of a timed level's clock for a while, with tunings of its own in force.
class SlowTimeRegularGravity : public DestroyEffect {
  ENGINE_TYPE(SlowTimeRegularGravity, DestroyEffect)

 public:
  float lengthOfTimeToStopTime = 6;
  std::string match3ConfigurationToPush;  ///< Either may be empty, to keep the tuning in force.
  std::string animationConfigurationToPush;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 private:
  Routine SlowDown(Ref<LoseTime> clock);
};

}  // namespace quillmoor
