/*
 * Polls one animator layer and raises OnStateChange when the current state's hash changes to that
 * of a listed state. Awake normally builds the hash table, which Update then consults. A missing
 * animator or an invalid layer logs a warning and disables the component.
 */
#include "game/presentation/animators/AnimatorObserver.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AnimatorObserver) { ENGINE_FIELDS(animator, layerIndex, states, OnStateChange); }

void AnimatorObserver::Awake() {
  if (!animator) return GiveUp("animator == null");
  Initialize();
}

void AnimatorObserver::Initialize() {
  _stateHashes.clear();
  for (const std::string& state : states) _stateHashes[Animator::StringToHash(state)] = state;
  // With no hash stored, the first state seen counts as a change.
  _currentStateHash.reset();
  _currentState.clear();
  _initialized = true;
}

void AnimatorObserver::Update() {
  if (!animator) return GiveUp("Animator == NULL");
  if (layerIndex < 0 || layerIndex >= animator->LayerCount()) return GiveUp("Invalid Layer Index");
  if (!_initialized) Initialize();

  const int hash = animator->GetCurrentStateInfo(layerIndex).fullPathHash;
  // The new hash is stored even for an unlisted state, so leaving a listed state and coming back
  // reports it again.
  if (std::exchange(_currentStateHash, hash) == hash) return;
  if (const auto named = _stateHashes.find(hash); named != _stateHashes.end()) {
    _currentState = named->second;
    OnStateChange(_currentState);
  }
}

void AnimatorObserver::GiveUp(std::string_view reason) {
  Log::Warning("[AnimatorObserver] {}", reason);
  SetEnabled(false);
}

}  // namespace quillmoor
