/*
 * Waits a limited time for the audio manager and calls Init on it if there is one. OnComplete
 * follows either way, so start-up goes on without audio.
 */
#include "game/audio/AudioManager.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

namespace {

constexpr float kTimeout = 5;

}  // namespace

/// Initialises the audio manager.
QUILLMOOR_START_UP_STEP(InitActionAudio, "InitActionAssetLoader")

Routine InitActionAudio::Perform() {
  co_await WaitAtMost(kTimeout, "the audio manager", [] { return bool(AudioManager::Instance()); });
  if (const auto audio = AudioManager::Instance()) audio->Init();
  OnComplete();
}

}  // namespace quillmoor
