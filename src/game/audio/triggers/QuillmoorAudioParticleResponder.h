#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Sounds every so many bursts of the particle system beside it. A burst begins when exactly one
/// particle is alive after none were.
class QuillmoorAudioParticleResponder final : public Component {
  ENGINE_TYPE(QuillmoorAudioParticleResponder, Component)

 public:
  float timeBetweenPlaying = 45;  ///< Seconds of particle time for each sound.
  bool playParticleSFXOnStart = true;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::string _particleEffectSFX;
  Ref<ParticleSystem> _particleSystem;
  bool _canPlaySound = false;
  bool _particleSystemFiring = false;
  int _particleCountsBeforePlaying = 1;
  int _particleCurrentCount = 0;
};

}  // namespace quillmoor
