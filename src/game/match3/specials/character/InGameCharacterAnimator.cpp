/*
 * Turns requests for a kind of animation into one entry of the character's table and starts its
 * trigger, sound and effect. Events from the clips come back through listeners and clear the flags
 * that decide whether the next request is accepted. The power-up runs as a flow of its own, which
 * refuses other animations until its clip reports completion. Tics fill idle time and do not block
 * a later request.
 */
#include "game/match3/specials/character/InGameCharacterAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/presentation/animators/AnimationListenerController.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(InGameCharacterAnimator) {
  type.Requires<AnimationListenerController>();
  ENGINE_METHODS(OnDoPowerUpAction);
}

void InGameCharacterAnimator::Init(Ref<Animator> animator,
                                   Shared<NivoraInGameCharacterConfig> config) {
  // Set before the setup, so a second call cannot add the entries and listeners twice.
  if (std::exchange(isInitialized, true)) return;
  _characterAnimator = animator;
  // Without a config of its own, it needs the character system and a selected character.
  if (!config) config = CharacterSystem::Current()->selectedCharacter->nivoraCharacter;
  for (const AnimationConfig& entry : config->animationConfigs) {
    _animationsByType[entry.animationType].push_back(entry);
  }

  // Clips report to the object of their animator, which on a screen is not this one.
  const auto listeners = animator->GetOrAddComponent<AnimationListenerController>();
  const auto on = [&](const char* clipEvent, auto handler) {
    listeners->GetOrCreateAnimationListener(clipEvent)->onAnimationCallback.Add(this, handler);
  };
  on(LOCK, [this] { isAnimationLocked = true; });
  on(UNLOCK, [this] { isAnimationLocked = false; });
  on(ANIMATION_COMPLETE, [this] { isAnimating = false; });
  on(POWER_UP_ANIMATION_COMPLETE, &Self::HandleOnPowerUpAnimationComplete);

  if (!BraskInputManager::IsInstanceValid()) return;
  BraskInputManager::Instance()->Tap.Add(this, [this](const InputEventArgs& tap) {
    // The wave is not forced, so a tap during another animation does nothing.
    if (tap.gesture.Selection == sceneObject) PlayAnimation(AnimationType::Wave);
  });
}

void InGameCharacterAnimator::Update() { timeSinceLastAnimation += Time::DeltaTime(); }

bool InGameCharacterAnimator::PlayAnimation(AnimationType animationType, bool overrideAnimation) {
  if (animationType == AnimationType::None || !isInitialized || isInPowerUpFlow) return false;
  // Forcing drops pending triggers and the lock, and skips the check for a running animation.
  if (overrideAnimation) {
    ResetTriggers();
    isAnimationLocked = false;
  } else if (isAnimating) {
    return false;
  }
  // A kind without entries gives a default entry, and `PlayEntry` refuses one whose trigger name
  // is empty.
  return PlayEntry(PickByWeight(_animationsByType[animationType]), /*resetIdleClock=*/true);
}

// Takes a copy because it removes the entry played last, which avoids a repeat. A single entry is
// returned even if it was the last one.
InGameCharacterAnimator::AnimationConfig InGameCharacterAnimator::PickByWeight(
    std::vector<AnimationConfig> entries) const {
  if (entries.size() == 1) return entries.front();
  std::erase_if(entries, [this](const AnimationConfig& entry) {
    return entry.animationTriggerName == _lastPlayedAnimation;
  });
  int totalWeight = 0;
  for (const AnimationConfig& entry : entries) totalWeight += entry.animationWeight;
  // The draw falls through the weights in order. With weights 30 and 70, a draw of 45 becomes 15
  // and then -55, which picks the second.
  int draw = Random::Cosmetic().Range(0, totalWeight);
  for (const AnimationConfig& entry : entries) {
    draw -= entry.animationWeight;
    if (draw <= 0) return entry;
  }
  return {};
}

bool InGameCharacterAnimator::PlayEntry(const AnimationConfig& entry, bool resetIdleClock) {
  if (isAnimationLocked || entry.animationTriggerName.empty()) return false;
  Begin(entry);
  tween::DelayedCall(this, entry.animationEffectDelay, [this] { SpawnCurrentEffect(); }).Unscaled();
  // The stay-alive tic leaves this clock running, since its own timing counts from the scene's
  // loading.
  if (resetIdleClock) timeSinceLastAnimation = 0;
  return true;
}

void InGameCharacterAnimator::Begin(const AnimationConfig& entry) {
  _currentAnimationConfig = entry;
  _lastPlayedAnimation = entry.animationTriggerName;
  isAnimating = true;
  _characterAnimator->SetTrigger(entry.animationTriggerName);
  tween::DelayedCall(this, entry.animationAudioDelay, [this] {
    AudioManager::Play(_currentAnimationConfig.animationAudioKey);
  }).Unscaled();
}

void InGameCharacterAnimator::SpawnCurrentEffect() {
  const Ref<SceneObject> effect = _currentAnimationConfig.animationEffectParticleSystem;
  if (!effect || !Match3Manager::IsInstanceValid()) return;
  const auto copy =
      Instantiate(effect, transform->Position(), kNoRotation, Match3Manager::Instance()->fxPool);
  // The copy takes the character's layer, so it is drawn together with the model.
  copy->SetLayerRecursively(sceneObject->Layer());
  Destroy(copy, 2 * copy->GetComponent<ParticleSystem>()->duration);
}

void InGameCharacterAnimator::ResetTriggers() {
  for (const auto& [animationType, entries] : _animationsByType) {
    // The trigger that returns to idle is left set.
    if (animationType == AnimationType::ResetToIdle) continue;
    for (const auto& entry : entries) _characterAnimator->ResetTrigger(entry.animationTriggerName);
  }
}

// Does not ask whether something is playing or locked. The table must hold a power-up entry, since
// `at` throws without one.
void InGameCharacterAnimator::PlayPowerUpAnimation() {
  ResetTriggers();
  isAnimationLocked = false;
  isInPowerUpFlow = true;
  timeSinceLastAnimation = 0;
  Begin(_animationsByType[AnimationType::PowerUpTrigger].at(0));
}

void InGameCharacterAnimator::HandleOnPowerUpAnimationComplete() {
  const auto system = CharacterSystem::Current();
  // The meter may have filled again during the clip. The clip then restarts and the completion
  // event waits for the last round.
  if (system && system->IsPowerUpReadyToFire() &&
      system->selectedCharacter->isPowerupAutoTriggered) {
    return PlayPowerUpAnimation();
  }
  // Cleared before the event, so its listeners can start an animation at once.
  isInPowerUpFlow = isAnimating = false;
  PowerUpAnimationComplete();
}

void InGameCharacterAnimator::UpdateTicAnimation(bool isNervous) {
  // A tic would cut the other clip short, and with it the events that the level waits for.
  if (isAnimating || isInPowerUpFlow) return;
  // Both tics below use this clock, and either one resets it. Nervous tics every 5 seconds
  // therefore keep an idle tic with a cooldown of 12 from coming up.
  const float idleTime = timeSinceLastAnimation;
  if (isNervous && SetupTicAnimation(AnimationType::NervousTic, _nervousCooldown, idleTime, true)) {
    return;
  }
  if (SetupTicAnimation(AnimationType::IdleTic, _idleTicCooldown, idleTime, true)) return;
  const float now = Time::SinceSceneLoad();
  if (SetupTicAnimation(AnimationType::StayAliveTic, _stayAliveTicCooldown, now, false)) {
    // `SetupTicAnimation` stored a length of time, and adding the present makes it a moment: at 60
    // seconds a draw of 20 sets the next tic for 80.
    _stayAliveTicCooldown += now;
  }
}

bool InGameCharacterAnimator::SetupTicAnimation(AnimationType type, float& cooldown, float time,
                                                bool resetIdleClock) {
  if (time < cooldown || _animationsByType[type].empty()) return false;
  const AnimationConfig entry = PickByWeight(_animationsByType[type]);
  // Drawn before the attempt, so a refused tic also waits for a new cooldown instead of trying
  // each frame.
  cooldown = Random::Cosmetic().Range(entry.animationCooldown.x, entry.animationCooldown.y);
  if (!PlayEntry(entry, resetIdleClock)) return false;
  isAnimating = false;  // A tic gives way to anything.
  return true;
}

}  // namespace quillmoor
