/*
 * Switches the window manager's listener off in Awake and on again in OnDestroy. The reference
 * kept between the two stays empty if there was no window manager, and then OnDestroy changes
 * nothing.
 */
#include "game/audio/ambience/AudioListenerOverride.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(AudioListenerOverride) {}

void AudioListenerOverride::Awake() {
  if (!WindowManager::IsInstanceValid()) return;
  _windowManagerAudioListener = WindowManager::Instance()->windowManagerAudioListener;
  if (_windowManagerAudioListener) _windowManagerAudioListener->SetEnabled(false);
}

void AudioListenerOverride::OnDestroy() {
  if (_windowManagerAudioListener) _windowManagerAudioListener->SetEnabled(true);
}

}  // namespace quillmoor
