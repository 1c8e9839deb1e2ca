/*
 * Slows the clock of a timed level for lengthOfTimeToStopTime seconds, then restores its regular
 * speed and removes itself. Without a LoseTime condition it destroys itself with no sound and no
 * change of tuning.
 */
#include "game/match3/effects/powerups/SlowTimeRegularGravity.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseTime.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(SlowTimeRegularGravity) {
  ENGINE_FIELDS(lengthOfTimeToStopTime, match3ConfigurationToPush, animationConfigurationToPush);
}

void SlowTimeRegularGravity::InitAndLaunchEffect(Ref<AbstractTile>, const ValueList&) {
  AttachTo(nullptr);
  const auto clock = Match3Manager::Instance()->LoseCondition().As<LoseTime>();
  if (!clock) return Destroy(sceneObject);
  PlayDestroySound();
  StartRoutine(SlowDown(clock));
}

Routine SlowTimeRegularGravity::SlowDown(Ref<LoseTime> clock) {
  const auto manager = Match3Manager::Instance();
  clock->SetSlowTime();
  if (!match3ConfigurationToPush.empty())
    manager->PushMatch3Configuration(match3ConfigurationToPush);
  if (!animationConfigurationToPush.empty())
    manager->PushMatch3AnimationConfiguration(animationConfigurationToPush);
  co_await Seconds(lengthOfTimeToStopTime);
  // These tests mirror those before the wait, so neither string may change while it runs, or
  // pushes and pops no longer match. The pops do not depend on the clock, which may be gone by
  // now.
  if (!match3ConfigurationToPush.empty()) manager->PopMatch3Configuration();
  if (!animationConfigurationToPush.empty()) manager->PopMatch3AnimationConfiguration();
  if (clock) clock->SetRegularTime();
  Destroy(sceneObject);
}

}  // namespace quillmoor
