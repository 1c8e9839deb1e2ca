#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Silences the window manager's listener for as long as a scene with its own is loaded.
class AudioListenerOverride final : public Component {
  ENGINE_TYPE(AudioListenerOverride, Component)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<AudioListener> _windowManagerAudioListener;
};

}  // namespace quillmoor
