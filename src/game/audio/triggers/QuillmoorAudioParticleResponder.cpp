/*
 * Counts the bursts of the neighbouring particle system and plays a sound after a set number of
 * them. Awake turns the wanted interval into that number, Start may play once ahead, and Update
 * does the counting.
 */
#include "game/audio/triggers/QuillmoorAudioParticleResponder.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuillmoorAudioParticleResponder) {
  ENGINE_FIELDS(_particleEffectSFX, timeBetweenPlaying, playParticleSFXOnStart);
}

void QuillmoorAudioParticleResponder::Awake() {
  _particleSystem = GetComponent<ParticleSystem>();
  _canPlaySound = _particleSystem && _particleSystem->duration > 0;
  if (!_canPlaySound) return;
  // With 45 seconds, a duration of 2 gives 22 bursts; a duration of 60 gives 0, raised to 1, which
  // is a sound for each burst.
  _particleCountsBeforePlaying =
      std::max(TruncateToInt(timeBetweenPlaying / _particleSystem->duration), 1);
}

void QuillmoorAudioParticleResponder::Start() {
  if (!playParticleSFXOnStart || !_canPlaySound || _particleCountsBeforePlaying == 1) return;
  AudioManager::Play(_particleEffectSFX);
  // The first burst only brings this to 0, since the sound just played stands for it.
  _particleCurrentCount = -1;
}

void QuillmoorAudioParticleResponder::Update() {
  if (!_canPlaySound || !_particleSystem) return;
  const int alive = _particleSystem->ParticleCount();
  if (alive == 0) _particleSystemFiring = false;
  if (alive != 1 || _particleSystemFiring) return;

  // Stays set until no particle is alive, so a burst counts once.
  _particleSystemFiring = true;
  if (++_particleCurrentCount != _particleCountsBeforePlaying) return;
  AudioManager::Play(_particleEffectSFX);
  _particleCurrentCount = 0;
}

}  // namespace quillmoor
