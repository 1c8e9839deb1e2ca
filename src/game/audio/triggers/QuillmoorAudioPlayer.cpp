/*
 * Gives animation clips and buttons a method that plays a sound by its key, beside a silent
 * component that older bindings can still name.
 */
#include "game/audio/triggers/QuillmoorAudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuillmoorAudioPlayer) { ENGINE_METHODS(PlayAudioClip); }

void QuillmoorAudioPlayer::PlayAudioClip(const std::string& audioClipName) {
  // Without a WindowManager nothing counts as loading, and the sound plays.
  if (WindowManager::IsInstanceValid() && WindowManager::Instance()->isGameCurrentlyLoading) return;
  AudioManager::Play(audioClipName);
}

ENGINE_DESCRIBE(SoundPlayer) {
  ENGINE_FIELDS(beepSound);
  ENGINE_METHODS(PlaySound);
}

}  // namespace quillmoor
