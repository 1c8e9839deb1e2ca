#pragma once

#include "game/audio/AudioLibrary.h"

namespace quillmoor {

/// Lets clips and buttons play a key: `[0.2, "PlayAudioClip", "UI_Pop"]`.
class QuillmoorAudioPlayer final : public Component {
  ENGINE_TYPE(QuillmoorAudioPlayer, Component)

 public:
  /// Silent while a game scene is loading.
  void PlayAudioClip(const std::string& audioClipName);
};

/// Keeps older bindings valid, and makes no sound.
class SoundPlayer final : public Component {
  ENGINE_TYPE(SoundPlayer, Component)

 public:
  Shared<AudioClip> beepSound;

  void PlaySound() {}
};

}  // namespace quillmoor
